#include "Farm_nodes/World.h"

namespace orvik {

World::World() : Node("World") {
    farm_ = make_child<Node>("Farm");
    plane_ = make_child<Node>("Plane");
    cave_ = make_child<Node>("Cave");
    ui_ = make_child<Node>("UI");
    clock_ = make_child<engine::Timer>("Timer", 1.0);
    clock_->timeout.connect(*this, "timer_fired", [this] { timer_fired.emit(); });
}

}  // namespace orvik
