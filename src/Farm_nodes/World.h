#pragma once
#include <array>
#include <functional>

#include "Zones/Zone.h"
#include "engine/Node.h"
#include "engine/Signal.h"
#include "engine/Timer.h"

namespace orvik {

class ZoneRoot;

// The scene that holds the three zone roots, the screen layer and the one-second clock.
class World : public engine::Node {
public:
    World();
    ~World() override;

    // Told when the World goes, before anything in it does.
    std::function<void()> on_gone;

    // Passed on from the clock timer once a second.
    engine::Signal<> timer_fired;

    // The root of a zone ("Farm", "Plane", "Cave"); the three in the order of zones().
    ZoneRoot* zone_root(Zone zone) const { return roots_[static_cast<std::size_t>(zone)]; }
    const std::array<ZoneRoot*, 3>& zone_roots() const { return roots_; }
    engine::Node* ui() const { return ui_; }
    engine::Timer* clock() const { return clock_; }

private:
    std::array<ZoneRoot*, 3> roots_{};
    engine::Node* ui_;
    engine::Timer* clock_;
};

}  // namespace orvik
