#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "Managers/FlagRecord.h"
#include "Managers/GlobalRecords.h"
#include "Managers/Manager.h"

namespace orvik {

class Game;
class Operations;

// Achievement counting and unlocking. Its rules come with the achievements; until then it
// keeps the hooks that the rest of the game calls, each doing nothing.
class AchievementManager : public Manager {
public:
    static constexpr const char* ACH_CROPS = "ach_crops";
    static constexpr const char* ACH_PRODUCTS = "ach_products";
    static constexpr const char* ACH_LEVEL = "ach_level";
    static constexpr const char* ACH_WORKERS = "ach_workers";
    static constexpr const char* ACH_SEEDS = "ach_seeds";

    explicit AchievementManager(Game& game) : game_(game) {}

    void dump(nlohmann::json& out) const override {
        out["achievements_unlocked"] = achievements_unlocked.to_json();
        out["achievements_progress"] = achievements_progress.to_json();
    }

    // Hooks; they count and unlock nothing yet.
    void increment_achievement(const std::string& /*type*/, int /*amount*/) {}
    void try_to_unlock_zone_ach(int /*level*/) {}
    void tru_to_unlock_all_plots_seeded_ach() {}

    // The game service's identifier of the first achievement: the player-data line of the
    // unlocked achievements is known by it.
    static constexpr const char* ID_achievementFirstCrop = "achievementFirstCrop";
    // Saved with the player data. Keyed by service identifier in the order of the rules; the
    // configured identifiers replace these names when the achievement rules come in.
    FlagRecord achievements_unlocked{
        {ID_achievementFirstCrop,       "achievement50Crops",           "achievement200Crops",
         "achievement500Crops",         "achievement1500Crops",         "achievementSeasonedFarmer",
         "achievementAllTheSunTouches", "achievementKingUnderTheHill",  "achievementThisIsYourKingdom",
         "achievementFirstDollar",      "achievement50Products",        "achievement200Products",
         "achievement500Products",      "achievement1500Products",      "achievementFieldsMaster",
         "achievementExtraPairOfHands", "achievementTheMoreTheMarrier", "achievementNoMoreTaps",
         "achievementCanIPetThem",      "achievementInTooDeep",         "achievementKnowledgeIsPower",
         "achievement15Levels",         "achievement30Levels",          "achievement60Level",
         "achievementGiveMeNewSeeds",   "achievementSomeVariety",       "achievementMasterOfSeeds",
         "achievementMasterFarmer"},
        false};
    CounterRecord achievements_progress{{ACH_CROPS, ACH_PRODUCTS, ACH_LEVEL, ACH_WORKERS, ACH_SEEDS}, 0};

private:
    [[maybe_unused]] Game& game_;
};

}  // namespace orvik
