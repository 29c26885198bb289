/*
 * Shows the workshop and, while chest_shown is set, a gift hopping at its door. Summoning or
 * hiding the chest flips that flag and marks the tree dirty; process then moves phase_ on and asks
 * for the next frame, and draw turns phase_ into the height of the hop.
 */
#include "Buildings/build_building.h"

#include <cmath>

#include "Plot_nodes/Art.h"

namespace orvik::Buildings {

build_building::build_building(Zone zone, engine::Rect b)
    : RestingBuilding("build_menu", zone, b, "🔨", "Menu") {
    add_to_group("buil_building");
}

void build_building::summon_chest() {
    chest_shown = true;
    if (tree()) tree()->mark_dirty();
}

void build_building::hide_chest() {
    chest_shown = false;
    if (tree()) tree()->mark_dirty();
}

void build_building::process(double dt) {
    // Without a chest no frame is requested here, so an idle building causes no redraws.
    if (!chest_shown) return;
    phase_ = std::fmod(phase_ + dt, 1000.0);
    if (tree()) tree()->request_animation_frame();
}

void build_building::draw(engine::Canvas& c) {
    const ZoneLook& look = zone_facts(zone_ID).look;
    const engine::Rect r = box.translated(global_position());
    engine::Rect walls = art::house(c, {r.x + 6, r.y + 4, r.w - 12, r.h - 36}, look);
    // A tool board on the wall says what the workshop is for.
    c.fill_rounded_rect({walls.x + 8, walls.y + 8, 46, 40}, 6, {250, 240, 214, 255});
    c.glyph("🔨", {walls.x + 12, walls.y + 10, 36, 36});
    c.fill_rounded_rect({walls.x + walls.w - 54, walls.y + 8, 46, 40}, 6, {250, 240, 214, 255});
    c.glyph("🛠️", {walls.x + walls.w - 50, walls.y + 10, 36, 36});
    // The absolute sine lifts the gift by 0 to 8 and never below its rest; one hop takes a third
    // of pi, about 1.05 seconds.
    if (chest_shown) {
        // At the door, between the two boards, so neither is covered.
        const float hop = static_cast<float>(std::fabs(std::sin(phase_ * 3.0)) * 8.0);
        constexpr float SIDE = 56;
        c.glyph("🎁", {walls.x + (walls.w - SIDE) / 2, walls.y + walls.h - SIDE + 8 - hop, SIDE, SIDE});
    }
    art::name_tag(c, r, "Menu", look);
}

}  // namespace orvik::Buildings
