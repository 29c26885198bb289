#pragma once
#include <nlohmann/json.hpp>

#include "Managers/Manager.h"
#include "Zones/Zone.h"

namespace engine {
class Node;
}

namespace orvik {

class Game;
class Operations;

// Which of the three zones the player looks at. All three keep ticking; switching only shows
// one zone root and hides the other two.
class LevelChanger : public Manager {
public:
    static constexpr Zone LEVEL_FARM = Zone::FARM;
    static constexpr Zone LEVEL_PLANE = Zone::PLANE;
    static constexpr Zone LEVEL_CAVE = Zone::CAVE;

    explicit LevelChanger(Game& game) : game_(game) {}

    // Wave two: every start opens on the farm.
    void start() override;
    // "current_zone".
    void dump(nlohmann::json& out) const override;
    void register_operations(Operations& ops) override;

    // Not saved: every start opens on the farm.
    Zone current_zone = LEVEL_FARM;

    void goto_farm() { goto_zone(LEVEL_FARM); }
    void goto_plane() { goto_zone(LEVEL_PLANE); }
    void goto_cave() { goto_zone(LEVEL_CAVE); }
    void pause_farm() { pause_zone(LEVEL_FARM); }
    void pause_plane() { pause_zone(LEVEL_PLANE); }
    void pause_cave() { pause_zone(LEVEL_CAVE); }
    // Hides the other two zone roots, in table order, then shows this one.
    void goto_zone(Zone zone);
    void pause_zone(Zone zone);

private:
    void set_root_visible(Zone zone, bool visible);

    Game& game_;
};

}  // namespace orvik
