/*
 * Holds the fixed tables of achievements and progress counters and the lookups over them. Both
 * tables are laid out in enum order, so going from an enum value to its row is a plain index,
 * while going from a text to an enum value is a search. A compile-time check guards that order.
 * The accessors return views of or references into the constant tables, which last as long as the
 * program.
 */
#include "Managers/Achievements.h"

#include "Zones/Zone.h"

namespace orvik {

namespace {

using A = Achievement;
using C = AchCounter;

// Each row must sit at the place of its enum value. Within one counter the thresholds must also
// rise from row to row, because check_for_incremental_achievement unlocks the first locked row
// that is reached. An empty counter marks an event achievement or the master, and its threshold of
// 0 is never compared. The level rows trigger one below the number in their title: 15 Levels at a
// count of 14, and ID_achievement60Level, titled 55 Levels, at 54.
constexpr std::array<AchievementRule, ACHIEVEMENT_COUNT> RULES{{
    {A::ID_achievementFirstCrop, "ID_achievementFirstCrop", "First crop", "🌱", C::crops, 1},
    {A::ID_achievement50Crops, "ID_achievement50Crops", "50 crops", "🥕", C::crops, 50},
    {A::ID_achievement200Crops, "ID_achievement200Crops", "200 crops", "🌽", C::crops, 200},
    {A::ID_achievement500Crops, "ID_achievement500Crops", "500 crops", "🍓", C::crops, 500},
    {A::ID_achievement1500Crops, "ID_achievement1500Crops", "1500 crops", "🧺", C::crops, 1500},
    {A::ID_achievementSeasonedFarmer, "ID_achievementSeasonedFarmer", "Seasoned Farmer", "🚜", {}, 0},
    {A::ID_achievementAllTheSunTouches,
     "ID_achievementAllTheSunTouches",
     "All the sun touches",
     "☀️",
     {},
     0},
    {A::ID_achievementKingUnderTheHill,
     "ID_achievementKingUnderTheHill",
     "King Under The Hill",
     "⛏️",
     {},
     0},
    {A::ID_achievementThisIsYourKingdom,
     "ID_achievementThisIsYourKingdom",
     "This Is Your Kingdom",
     "👑",
     {},
     0},
    {A::ID_achievementFirstDollar, "ID_achievementFirstDollar", "This is just the beginning", "💰",
     C::products, 1},
    {A::ID_achievement50Products, "ID_achievement50Products", "50 Products", "🍯", C::products, 50},
    {A::ID_achievement200Products, "ID_achievement200Products", "200 Products", "🧀", C::products, 200},
    {A::ID_achievement500Products, "ID_achievement500Products", "500 Products", "🏭", C::products, 500},
    {A::ID_achievement1500Products, "ID_achievement1500Products", "1500 Products", "📦", C::products, 1500},
    {A::ID_achievementFieldsMaster, "ID_achievementFieldsMaster", "Fields Master", "🌾", {}, 0},
    {A::ID_achievementExtraPairOfHands, "ID_achievementExtraPairOfHands", "Extra Pair Of Hands", "🤝",
     C::workers, 1},
    {A::ID_achievementTheMoreTheMarrier, "ID_achievementTheMoreTheMarrier", "The More The Marrier", "👥",
     C::workers, 15},
    {A::ID_achievementNoMoreTaps, "ID_achievementNoMoreTaps", "No More Taps", "🙌", C::workers, 27},
    {A::ID_achievementCanIPetThem, "ID_achievementCanIPetThem", "Can I Pet Them", "🐄", {}, 0},
    {A::ID_achievementInTooDeep, "ID_achievementInTooDeep", "In Too Deep", "🍄", {}, 0},
    {A::ID_achievementKnowledgeIsPower, "ID_achievementKnowledgeIsPower", "Knowledge Is Power", "📚", C::level,
     4},
    {A::ID_achievement15Levels, "ID_achievement15Levels", "15 Levels", "⭐", C::level, 14},
    {A::ID_achievement30Levels, "ID_achievement30Levels", "30 Levels", "🌟", C::level, 29},
    {A::ID_achievement60Level, "ID_achievement60Level", "55 Levels", "🏅", C::level, 54},
    {A::ID_achievementGiveMeNewSeeds, "ID_achievementGiveMeNewSeeds", "Give Me New Seeds", "🌰", C::seeds, 1},
    {A::ID_achievementSomeVariety, "ID_achievementSomeVariety", "Some Variety", "🌻", C::seeds, 8},
    {A::ID_achievementMasterOfSeeds, "ID_achievementMasterOfSeeds", "Master Of Seeds", "🌳", C::seeds, 15},
    {A::ID_achievementMasterFarmer, "ID_achievementMasterFarmer", "Master Farmer", "🏆", {}, 0},
}};

// These keys name the counters in the saved record and are spelled again as the ACH_ constants of
// AchievementManager. The two must agree, or increment_achievement would find no counter for its
// type.
constexpr std::array<AchCounterRule, ACH_COUNTER_COUNT> COUNTERS{{
    {C::crops, "ach_crops"},
    {C::products, "ach_products"},
    {C::level, "ach_level"},
    {C::workers, "ach_workers"},
    {C::seeds, "ach_seeds"},
}};

// The table is indexed by the enum: a row out of place would give a title or a threshold to
// the wrong achievement.
constexpr bool rows_in_order() {
    // A forgotten row is caught too: the array would be filled up with a zeroed last row whose ach
    // is 0, which does not match its index of 27.
    for (std::size_t i = 0; i < RULES.size(); ++i)
        if (static_cast<std::size_t>(RULES[i].ach) != i) return false;
    for (std::size_t i = 0; i < COUNTERS.size(); ++i)
        if (static_cast<std::size_t>(COUNTERS[i].counter) != i) return false;
    return true;
}
// Makes a misplaced row a build error, so the indexing below needs no check while the game runs.
static_assert(rows_in_order());

}  // namespace

std::span<const AchievementRule> achievement_rules() {
    return RULES;
}

// The index is not checked, so the argument must be one of the named enum values.
const AchievementRule& achievement_rule(Achievement a) {
    return RULES[static_cast<std::size_t>(a)];
}

// Compares the characters, not the pointers, and needs an exact match including case. The constant
// is also separate from the title: This is just the beginning is found as
// ID_achievementFirstDollar.
std::optional<Achievement> achievement_by_constant(std::string_view constant) {
    for (const AchievementRule& rule : RULES)
        if (constant == rule.constant) return rule.ach;
    return std::nullopt;
}

// Always gives an achievement: a constant that no rule has falls back to Seasoned Farmer, so
// callers have no empty case to handle.
Achievement all_plots_achievement(const ZoneFacts& zone) {
    // The zone table is checked against the rules by the achievement tests.
    return achievement_by_constant(zone.all_plots_achievement)
        .value_or(Achievement::ID_achievementSeasonedFarmer);
}

std::span<const AchCounterRule> ach_counter_rules() {
    return COUNTERS;
}

// The empty result for an unknown key is what AchievementManager tests before it compares counters
// with the rules.
std::optional<AchCounter> ach_counter_from_key(std::string_view key) {
    for (const AchCounterRule& c : COUNTERS)
        if (key == c.key) return c.counter;
    return std::nullopt;
}

// The reverse of ach_counter_from_key: crops has the value 0 and so gives ach_crops from the first
// row.
const char* ach_counter_key(AchCounter c) {
    return COUNTERS[static_cast<std::size_t>(c)].key;
}

}  // namespace orvik
