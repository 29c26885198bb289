#pragma once
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "Managers/Achievements.h"
#include "Managers/FlagRecord.h"
#include "Managers/GlobalRecords.h"
#include "Managers/Manager.h"
#include "engine/Receiver.h"

namespace orvik {

class Game;
class Operations;

// Holds which achievements are unlocked and the five progress counters, decides the unlocks,
// shows the pop-up and reports each unlock to the game service.
class AchievementManager : public Manager, public engine::Receiver {
    // First, so the records can be keyed by the identifiers.
    Game& game_;
    std::array<std::string, ACHIEVEMENT_COUNT> ids_;

public:
    static constexpr const char* ACH_CROPS = "ach_crops";
    static constexpr const char* ACH_PRODUCTS = "ach_products";
    static constexpr const char* ACH_LEVEL = "ach_level";
    static constexpr const char* ACH_WORKERS = "ach_workers";
    static constexpr const char* ACH_SEEDS = "ach_seeds";

    // The levels that open the plane and the cave, and their achievements.
    static constexpr int PLANE_LEVEL = 13;
    static constexpr int CAVE_LEVEL = 28;

    // Reads the service identifiers from the game's service settings, so that the records
    // are keyed by them before the player data is loaded.
    explicit AchievementManager(Game& game);

    void dump(nlohmann::json& out) const override;
    void register_operations(Operations& ops) override;

    // The service identifier of an achievement, and the achievement of an identifier.
    const std::string& id(Achievement a) const { return ids_[static_cast<std::size_t>(a)]; }
    std::optional<Achievement> achievement_of(std::string_view ach_ID) const;
    bool is_unlocked(Achievement a) const { return achievements_unlocked.get(id(a)); }

    // True when the achievement was newly unlocked: pop-up, report, master check, save.
    bool unlock_achievement_on_signal(const std::string& ach_ID);
    bool unlock(Achievement a) { return unlock_achievement_on_signal(id(a)); }
    void increment_achievement(const std::string& type_ID, long long quant);
    // At most one achievement of the type's series unlocks per call.
    void check_for_incremental_achievement(const std::string& type_ID);
    void check_for_master_achievement();
    // False when every achievement of the type's series is unlocked.
    bool should_incremental_signal_be_connected(const std::string& type) const;
    void try_to_unlock_zone_ach(int level);
    void tru_to_unlock_all_plots_seeded_ach();
    void try_to_unlock_all_farms_all_plots_achievement();
    void unlock_achievement_GP(const std::string& ach_ID);
    // Every unlocked achievement reported again: the game service signed in, and unlocks made
    // while signed out reach it now.
    void try_to_unlock_completed_achievements();
    void show_ach_popup(const std::string& ach_id);
    AchievementManager& get_ach_man_node() { return *this; }

    // Saved with the player data: keyed by service identifier in the order of the rules.
    FlagRecord achievements_unlocked;
    CounterRecord achievements_progress;
};

}  // namespace orvik
