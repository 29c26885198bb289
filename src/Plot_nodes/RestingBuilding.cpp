/*
 * Places, draws and hit-tests a building from one local box, moved by the node's global position
 * both times so that the picture and the tap area agree.
 */
#include "Plot_nodes/RestingBuilding.h"

#include <algorithm>

namespace orvik::Buildings {

RestingBuilding::RestingBuilding(std::string name, Zone zone, engine::Rect b, std::string g, std::string t)
    : Node(std::move(name)), zone_ID(zone), box{0, 0, b.w, b.h}, glyph(std::move(g)), title(std::move(t)) {
    position = {b.x, b.y};
}

bool RestingBuilding::hit_test(engine::Vec2 p) const {
    return is_visible_in_tree() && box.translated(global_position()).contains(p);
}

void RestingBuilding::draw(engine::Canvas& canvas) {
    engine::Rect r = box.translated(global_position());
    canvas.fill_rounded_rect(r, 18, {245, 235, 210, 235});
    canvas.stroke_rect(r, 3, {120, 90, 60, 255});
    // The glyph's square ends at least 2 units above the title strip: a box 200 by 160 gives a
    // side of 110, from 8 to 118, with the title from 120.
    float side = std::min(r.w, r.h) - 50;
    canvas.glyph(glyph, {r.x + (r.w - side) / 2, r.y + 8, side, side});
    canvas.text(title, {r.x, r.y + r.h - 40, r.w, 36}, 24, {70, 50, 30, 255});
}

}  // namespace orvik::Buildings
