/*
 * Switches which zone is seen: start() and the bound operations all go through goto_zone, which
 * hides the other roots before it records and shows the new one.
 */
#include "Managers/LevelChanger.h"

#include "Managers/Game.h"
#include "Managers/Operations.h"

namespace orvik {

void LevelChanger::start() {
    current_zone = LEVEL_FARM;
    goto_farm();
}

void LevelChanger::dump(nlohmann::json& out) const {
    out["current_zone"] = zone_word(current_zone);
}

void LevelChanger::set_root_visible(Zone zone, bool visible) {
    // Before the world is built there is nothing to show; current_zone still follows.
    game_.world_side().set_zone_shown(zone, visible);
}

// Only hides the root. current_zone stays as it was, so pausing the current zone leaves it
// recorded but out of sight.
void LevelChanger::pause_zone(Zone zone) {
    set_root_visible(zone, false);
}

void LevelChanger::goto_zone(Zone zone) {
    for (const ZoneFacts& other : zones())
        if (other.zone != zone) pause_zone(other.zone);
    current_zone = zone;
    set_root_visible(zone, true);
}

void LevelChanger::register_operations(Operations& ops) {
    auto bind = [&](const char* name, auto method) {
        ops.bind(std::string("LevelChanger.") + name, method, *this);
    };
    bind("goto_farm", &LevelChanger::goto_farm);
    bind("goto_plane", &LevelChanger::goto_plane);
    bind("goto_cave", &LevelChanger::goto_cave);
    // Answers true, whereas the goto operations bound above return void and so answer null.
    ops.bind("LevelChanger.goto_zone", [this](Zone zone) {
        goto_zone(zone);
        return true;
    });
    ops.bind("LevelChanger.current_zone", [this] { return current_zone; });
}

}  // namespace orvik
