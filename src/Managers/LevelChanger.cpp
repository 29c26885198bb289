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
    ops.add("LevelChanger.goto_farm", [this](const Operations::Args&) {
        goto_farm();
        return nlohmann::json();
    });
    ops.add("LevelChanger.goto_plane", [this](const Operations::Args&) {
        goto_plane();
        return nlohmann::json();
    });
    ops.add("LevelChanger.goto_cave", [this](const Operations::Args&) {
        goto_cave();
        return nlohmann::json();
    });
    ops.add("LevelChanger.goto_zone", [this](const Operations::Args& a) {
        goto_zone(arg_zone(a, 0));
        return nlohmann::json(true);
    });
    ops.add("LevelChanger.current_zone",
            [this](const Operations::Args&) { return nlohmann::json(zone_word(current_zone)); });
}

}  // namespace orvik
