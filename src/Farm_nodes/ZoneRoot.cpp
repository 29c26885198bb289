#include "Farm_nodes/ZoneRoot.h"

#include "Game.h"
#include "Managers/ZoneLinks.h"
#include "Managers/ZoneManager.h"

namespace orvik {

ZoneRoot::ZoneRoot(std::string name, std::string zone_id)
    : Node(std::move(name)), zone_id_(std::move(zone_id)) {}

void ZoneRoot::ready() {
    if (!game_) return;
    ZoneManager* m = game_->zone_manager(zone_id_);
    if (!m) return;
    // After a cloud load the farm's workers wait for the next start.
    if (zone_id_ == "farm" && zone_links::cloud_load_flag(*game_)) return;
    m->check_workers_on_command();
}

}  // namespace orvik
