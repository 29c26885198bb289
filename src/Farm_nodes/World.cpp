/*
 * Builds the zone roots, storing each at the index of its zone so that zone_root() finds it
 * without a search, and passes the clock's timeout on as timer_fired.
 */
#include "Farm_nodes/World.h"

#include "Farm_nodes/ZoneRoot.h"

namespace orvik {

World::World() : Node("World") {
    for (const ZoneFacts& z : zones())
        roots_[static_cast<std::size_t>(z.zone)] = make_child<ZoneRoot>(z.zone);
    ui_ = make_child<Node>("UI");
    clock_ = make_child<engine::Timer>("Timer", 1.0);
    clock_->timeout.connect(*this, "timer_fired", [this] { timer_fired.emit(); });
}

World::~World() {
    if (on_gone) on_gone();
}

}  // namespace orvik
