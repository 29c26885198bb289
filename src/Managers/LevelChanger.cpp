#include "Managers/LevelChanger.h"

#include "Farm_nodes/World.h"
#include "Game.h"
#include "Operations.h"
#include "engine/Log.h"

namespace orvik {

void LevelChanger::start() {
    current_zone = LEVEL_FARM;
    goto_farm();
}

void LevelChanger::dump(nlohmann::json& out) const {
    out["current_zone"] = current_zone;
}

engine::Node* LevelChanger::zone_root(std::string_view zone_id) const {
    World* world = game_.world();
    if (!world) return nullptr;
    if (zone_id == LEVEL_FARM) return world->farm();
    if (zone_id == LEVEL_PLANE) return world->plane();
    if (zone_id == LEVEL_CAVE) return world->cave();
    return nullptr;
}

void LevelChanger::set_root_visible(std::string_view zone_id, bool visible) {
    // Before the world is built there is nothing to show; current_zone still follows.
    if (engine::Node* root = zone_root(zone_id)) root->set_visible(visible);
}

void LevelChanger::pause_farm() {
    set_root_visible(LEVEL_FARM, false);
}
void LevelChanger::pause_plane() {
    set_root_visible(LEVEL_PLANE, false);
}
void LevelChanger::pause_cave() {
    set_root_visible(LEVEL_CAVE, false);
}

void LevelChanger::goto_farm() {
    pause_plane();
    pause_cave();
    current_zone = LEVEL_FARM;
    set_root_visible(LEVEL_FARM, true);
}

void LevelChanger::goto_plane() {
    pause_farm();
    pause_cave();
    current_zone = LEVEL_PLANE;
    set_root_visible(LEVEL_PLANE, true);
}

void LevelChanger::goto_cave() {
    pause_farm();
    pause_plane();
    current_zone = LEVEL_CAVE;
    set_root_visible(LEVEL_CAVE, true);
}

bool LevelChanger::goto_zone(std::string_view zone_id) {
    if (zone_id == LEVEL_FARM)
        goto_farm();
    else if (zone_id == LEVEL_PLANE)
        goto_plane();
    else if (zone_id == LEVEL_CAVE)
        goto_cave();
    else {
        engine::log_line("no zone named " + std::string(zone_id));
        return false;
    }
    return true;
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
    ops.add("LevelChanger.goto_zone",
            [this](const Operations::Args& a) { return nlohmann::json(goto_zone(arg_text(a, 0))); });
    ops.add("LevelChanger.current_zone",
            [this](const Operations::Args&) { return nlohmann::json(current_zone); });
}

}  // namespace orvik
