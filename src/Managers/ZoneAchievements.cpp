// The zone's part of the achievements: every plot bought, every plot planted. The records are
// the plots' truth, one per plot object of the zone.
#include "Managers/AchievementManager.h"
#include "Managers/Game.h"
#include "Managers/ZoneManager.h"

namespace orvik {

namespace {
bool locked_or_for_sale(const plotData& p) {
    return p.plot_state == PLOT_STATE::LOCKED || p.plot_state == PLOT_STATE::CAN_BUY;
}
}  // namespace

void ZoneManager::check_if_all_plots_achievement_should_fire() {
    for (const plotData& p : farm_plots)
        if (locked_or_for_sale(p)) return;
    AchievementManager& ach = *game_.AchievementManager;
    ach.unlock(all_plots_achievement(facts()));
    ach.try_to_unlock_all_farms_all_plots_achievement();
}

bool ZoneManager::check_if_all_plots_are_planted_achievement_should_fire() const {
    for (const plotData& p : farm_plots)
        if (!p.has_crop()) return false;
    return true;
}

}  // namespace orvik
