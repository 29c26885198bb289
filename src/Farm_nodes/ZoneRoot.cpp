#include "Farm_nodes/ZoneRoot.h"

#include "Managers/Game.h"
#include "Managers/ZoneLinks.h"
#include "Managers/ZoneManager.h"

namespace orvik {

ZoneRoot::ZoneRoot(Zone zone) : Node(zone_facts(zone).root), zone_(zone) {}

void ZoneRoot::ready() {
    if (!game_) return;
    // After a cloud load the farm's workers wait for the next start.
    if (zone_facts(zone_).workers_wait_after_cloud_load && zone_links::cloud_load_flag(*game_)) return;
    game_->zone_manager(zone_).check_workers_on_command();
}

}  // namespace orvik
