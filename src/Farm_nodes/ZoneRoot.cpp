#include "Farm_nodes/ZoneRoot.h"

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/ZoneManager.h"

namespace orvik {

ZoneRoot::ZoneRoot(Zone zone) : Node(zone_facts(zone).root), zone_(zone) {}

void ZoneRoot::ready() {
    if (!game_) return;
    // After a cloud load the farm's workers wait for the next start.
    if (zone_facts(zone_).workers_wait_after_cloud_load && game_->Global->flag_cloud_load) return;
    game_->zone_manager(zone_).check_workers_on_command();
}

}  // namespace orvik
