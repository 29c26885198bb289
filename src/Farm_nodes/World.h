#pragma once
#include "engine/Node.h"
#include "engine/Signal.h"
#include "engine/Timer.h"

namespace orvik {

// The scene that holds the three zone roots, the screen layer and the one-second clock.
class World : public engine::Node {
public:
    World();

    // Passed on from the clock timer once a second.
    engine::Signal<> timer_fired;

    engine::Node* farm() const { return farm_; }
    engine::Node* plane() const { return plane_; }
    engine::Node* cave() const { return cave_; }
    engine::Node* ui() const { return ui_; }
    engine::Timer* clock() const { return clock_; }

private:
    engine::Node* farm_;
    engine::Node* plane_;
    engine::Node* cave_;
    engine::Node* ui_;
    engine::Timer* clock_;
};

}  // namespace orvik
