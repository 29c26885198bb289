/*
 * Decides when achievements unlock and passes each new unlock to the pop-up, the game service and
 * the save. Counter steps go through increment_achievement, which updates the saved count and then
 * looks for a reached threshold; events call their own try methods. Both ways end in
 * unlock_achievement_on_signal, which sets the flag before anything else and afterwards checks
 * whether the master achievement is due. The flags are keyed by service identifier, while the
 * rules speak in enum values, so id and achievement_of translate between the two.
 */
#include "Managers/AchievementManager.h"

#include <vector>

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/GpgManager.h"
#include "Managers/Operations.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/ServiceSettings.h"
#include "Managers/SoundManager.h"
#include "Managers/ZoneManager.h"
#include "engine/Log.h"

namespace orvik {

namespace {

std::vector<std::string> counter_keys() {
    std::vector<std::string> keys;
    for (const AchCounterRule& c : ach_counter_rules()) keys.emplace_back(c.key);
    return keys;
}

std::vector<std::string> as_keys(const std::array<std::string, ACHIEVEMENT_COUNT>& ids) {
    return {ids.begin(), ids.end()};
}

}  // namespace

// Members are initialised in the order of their declaration, not of this list: ids_ has to stay
// declared before achievements_unlocked, whose keys are copied from it. Flags start as false and
// counters at 0.
AchievementManager::AchievementManager(Game& game)
    : game_(game),
      ids_(read_service_settings(game.services().data_dir).achievement_ids),
      achievements_unlocked(as_keys(ids_), false),
      achievements_progress(counter_keys(), 0) {}

void AchievementManager::dump(nlohmann::json& out) const {
    out["achievements_unlocked"] = achievements_unlocked.to_json();
    out["achievements_progress"] = achievements_progress.to_json();
}

// The position in ids_ is the enum value, so the index converts straight back to the achievement.
std::optional<Achievement> AchievementManager::achievement_of(std::string_view ach_ID) const {
    for (std::size_t i = 0; i < ids_.size(); ++i)
        if (ids_[i] == ach_ID) return static_cast<Achievement>(i);
    return std::nullopt;
}

// --- unlocking ---

bool AchievementManager::unlock_achievement_on_signal(const std::string& ach_ID) {
    if (!achievement_of(ach_ID)) {
        engine::log_line("no achievement " + ach_ID);
        return false;
    }
    // Read before the flag is set, because it decides both the one-time pop-up and the return
    // value.
    const bool fresh = !achievements_unlocked.get(ach_ID);
    if (fresh) {
        // Set first, so that the master check below already counts this achievement, and so that
        // unlocking the master, which comes through here again, ends its own check at once.
        achievements_unlocked.set(ach_ID, true);
        show_ach_popup(ach_ID);
        unlock_achievement_GP(ach_ID);
    }
    // Also runs for an achievement that was unlocked earlier, so a master unlock that is still due
    // is made up for on a repeated signal.
    check_for_master_achievement();
    game_.SaveLoadManager->Save_player_data();
    return fresh;
}

void AchievementManager::unlock_achievement_GP(const std::string& ach_ID) {
    game_.GpgManager->GPG_unlock_achievement(ach_ID);
}

// Goes to the service directly and not through unlock, so nothing pops up and nothing is saved
// again.
void AchievementManager::try_to_unlock_completed_achievements() {
    for (const auto& [ach_ID, unlocked] : achievements_unlocked.entries())
        if (unlocked) unlock_achievement_GP(ach_ID);
}

void AchievementManager::check_for_master_achievement() {
    const Achievement master = Achievement::ID_achievementMasterFarmer;
    if (is_unlocked(master)) return;
    // The master's own rule is left out, since it is still locked here and would otherwise block
    // itself for good.
    for (const AchievementRule& rule : achievement_rules())
        if (rule.ach != master && !is_unlocked(rule.ach)) return;
    unlock(master);
}

// --- the counters ---

void AchievementManager::increment_achievement(const std::string& type_ID, long long quant) {
    // Points at the stored number, so the sum below lands in the saved record. That sum compares
    // the step with the room left: 5 below MAX_COUNT, a step of 3 is added as it is, while a step
    // of 9 gives MAX_COUNT.
    long long* counter = achievements_progress.find(type_ID);
    if (!counter) {
        engine::log_line("no achievement counter " + type_ID);
        return;
    }
    // Counters only grow, and stay far from overflowing.
    if (quant < 0) {
        engine::log_line("refused a negative step of " + type_ID);
        return;
    }
    *counter = quant > record_bounds::MAX_COUNT - *counter ? record_bounds::MAX_COUNT : *counter + quant;
    // Runs after the counter is updated, so a step that lands exactly on a threshold unlocks at
    // once.
    check_for_incremental_achievement(type_ID);
    game_.SaveLoadManager->Save_player_data();
}

void AchievementManager::check_for_incremental_achievement(const std::string& type_ID) {
    const auto counter = ach_counter_from_key(type_ID);
    if (!counter) return;
    const long long count = achievements_progress.get(type_ID).value_or(0);
    // The series in ascending thresholds; one unlock per check, even past several thresholds.
    for (const AchievementRule& rule : achievement_rules()) {
        // Rules without a counter never match, because counter holds a value here. With 200 crops
        // and nothing unlocked, the first call unlocks the threshold of 1, the next that of 50 and
        // a third that of 200.
        if (rule.counter != counter || is_unlocked(rule.ach) || count < rule.threshold) continue;
        unlock(rule.ach);
        unlock_achievement_GP(id(rule.ach));
        return;
    }
}

bool AchievementManager::should_incremental_signal_be_connected(const std::string& type) const {
    const auto counter = ach_counter_from_key(type);
    // The test of counter itself matters: an unknown type gives an empty one, which would compare
    // equal to the empty counter of every event rule.
    for (const AchievementRule& rule : achievement_rules())
        if (counter && rule.counter == counter && !is_unlocked(rule.ach)) return true;
    return false;
}

// --- the event achievements ---

void AchievementManager::try_to_unlock_zone_ach(int level) {
    // Compares for equality, so the call has to be made at the level itself: 14 unlocks nothing,
    // even if 13 was never passed in.
    if (level == PLANE_LEVEL) unlock(Achievement::ID_achievementCanIPetThem);
    if (level == CAVE_LEVEL) unlock(Achievement::ID_achievementInTooDeep);
}

void AchievementManager::tru_to_unlock_all_plots_seeded_ach() {
    for (ZoneManager* zone : game_.zone_managers())
        if (!zone->check_if_all_plots_are_planted_achievement_should_fire()) return;
    unlock(Achievement::ID_achievementFieldsMaster);
}

void AchievementManager::try_to_unlock_all_farms_all_plots_achievement() {
    // Looks at the flags of the zones' own achievements, not at the plots, so those have to be
    // unlocked before this is called.
    for (const ZoneFacts& zone : zones())
        if (!is_unlocked(all_plots_achievement(zone))) return;
    // unlock would check the master and save even for a known achievement; asking first spares
    // that.
    if (!is_unlocked(Achievement::ID_achievementThisIsYourKingdom))
        unlock(Achievement::ID_achievementThisIsYourKingdom);
}

void AchievementManager::show_ach_popup(const std::string& ach_id) {
    game_.SoundManager->play_ach_sound();
    game_.Global->open_achievement_popup(ach_id);
}

// --- the driver ---

void AchievementManager::register_operations(Operations& ops) {
    // The script names are written out as text, so renaming a method leaves its operation name as
    // it was. The bindings refer to this object, which must exist whenever they are called.
    const auto op = [&](const char* name, auto method) {
        ops.bind(std::string("AchievementManager.") + name, method, *this);
    };
    op("unlock_achievement_on_signal", &AchievementManager::unlock_achievement_on_signal);
    op("increment_achievement", &AchievementManager::increment_achievement);
    op("check_for_incremental_achievement", &AchievementManager::check_for_incremental_achievement);
    op("check_for_master_achievement", &AchievementManager::check_for_master_achievement);
    op("should_incremental_signal_be_connected", &AchievementManager::should_incremental_signal_be_connected);
    op("try_to_unlock_zone_ach", &AchievementManager::try_to_unlock_zone_ach);
    op("tru_to_unlock_all_plots_seeded_ach", &AchievementManager::tru_to_unlock_all_plots_seeded_ach);
    op("try_to_unlock_all_farms_all_plots_achievement",
       &AchievementManager::try_to_unlock_all_farms_all_plots_achievement);
    op("try_to_unlock_completed_achievements", &AchievementManager::try_to_unlock_completed_achievements);
    op("show_ach_popup", &AchievementManager::show_ach_popup);
    // The service identifier of an achievement constant, for scripts ("ID_achievementFirstCrop").
    ops.bind("AchievementManager.id", [this](const std::string& constant) -> std::optional<std::string> {
        // Goes from constant to enum value to configured identifier; a text that is no constant
        // gives nothing.
        const auto ach = achievement_by_constant(constant);
        if (!ach) return std::nullopt;
        return id(*ach);
    });
}

}  // namespace orvik
