#include "Farm_nodes/World.h"

#include "Farm_nodes/ZoneRoot.h"

namespace orvik {

World::World() : Node("World") {
    farm_ = make_child<ZoneRoot>("Farm", "farm");
    plane_ = make_child<ZoneRoot>("Plane", "plane");
    cave_ = make_child<ZoneRoot>("Cave", "cave");
    ui_ = make_child<Node>("UI");
    clock_ = make_child<engine::Timer>("Timer", 1.0);
    clock_->timeout.connect(*this, "timer_fired", [this] { timer_fired.emit(); });
}

}  // namespace orvik
