#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace orvik {

// The game's 28 achievements, in the order of the rules (and of the saved record). The names are
// the game's constants; each one's identifier in the store's game service is configuration
// (data/settings/services.json), looked up through AchievementManager::id().
enum class Achievement : std::size_t {
    ID_achievementFirstCrop,
    ID_achievement50Crops,
    ID_achievement200Crops,
    ID_achievement500Crops,
    ID_achievement1500Crops,
    ID_achievementSeasonedFarmer,
    ID_achievementAllTheSunTouches,
    ID_achievementKingUnderTheHill,
    ID_achievementThisIsYourKingdom,
    ID_achievementFirstDollar,
    ID_achievement50Products,
    ID_achievement200Products,
    ID_achievement500Products,
    ID_achievement1500Products,
    ID_achievementFieldsMaster,
    ID_achievementExtraPairOfHands,
    ID_achievementTheMoreTheMarrier,
    ID_achievementNoMoreTaps,
    ID_achievementCanIPetThem,
    ID_achievementInTooDeep,
    ID_achievementKnowledgeIsPower,
    ID_achievement15Levels,
    ID_achievement30Levels,
    ID_achievement60Level,
    ID_achievementGiveMeNewSeeds,
    ID_achievementSomeVariety,
    ID_achievementMasterOfSeeds,
    ID_achievementMasterFarmer,
};
inline constexpr std::size_t ACHIEVEMENT_COUNT = 28;

// The five progress counters, in the order of the saved record.
enum class AchCounter : std::size_t { crops, products, level, workers, seeds };
inline constexpr std::size_t ACH_COUNTER_COUNT = 5;

struct AchievementRule {
    Achievement ach;
    const char* constant;  // "ID_achievementFirstCrop": the key of its identifier in the settings
    const char* title;     // as the pop-up shows it
    const char* picture;   // the pop-up's picture (t_achievementFirstCrop), a glyph
    // A counter achievement unlocks once its counter reaches the threshold; an event or the
    // master achievement has no counter.
    std::optional<AchCounter> counter;
    long long threshold;
};

struct AchCounterRule {
    AchCounter counter;
    const char* key;  // "ach_crops": the type constant and the saved key
};

// Every achievement, in enum order.
std::span<const AchievementRule> achievement_rules();
const AchievementRule& achievement_rule(Achievement a);
// The achievement a constant names ("ID_achievementSeasonedFarmer"); nothing for another text.
std::optional<Achievement> achievement_by_constant(std::string_view constant);
// The achievement of a zone's every-plot-bought rule (the zone table names it by its constant).
Achievement all_plots_achievement(const struct ZoneFacts& zone);
std::span<const AchCounterRule> ach_counter_rules();
// The counter a type constant names; nothing for any other text.
std::optional<AchCounter> ach_counter_from_key(std::string_view key);
const char* ach_counter_key(AchCounter c);

}  // namespace orvik
