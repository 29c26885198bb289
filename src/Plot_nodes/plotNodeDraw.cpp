// How a plot looks: the ground by state, the fence by level, the crop and its hints.
#include "Plot_nodes/plotNode.h"

namespace orvik {

namespace {

engine::Color ground_colour(int frame) {
    switch (frame) {
        case 0: return {96, 112, 84, 255};    // locked: overgrown
        case 1: return {150, 170, 110, 255};  // for sale: mown
        case 2: return {150, 104, 62, 255};   // tilled, empty
        case 3: return {122, 82, 48, 255};    // planted
        default: return {92, 60, 34, 255};    // fertilised: dark and rich
    }
}

}  // namespace

void PlotNode::draw(engine::Canvas& canvas) {
    const engine::Vec2 g = global_position();
    const engine::Rect box{g.x, g.y, SIZE, SIZE};
    if (ground_visible) {
        canvas.fill_rounded_rect(box, 16, ground_colour(ground_frame));
        if (dirt_ground_visible) canvas.fill_rounded_rect(box, 16, {70, 66, 72, 255});
        if (ground_frame >= 2) {
            // Furrows.
            for (int i = 1; i < 4; ++i)
                canvas.line({g.x + 14, g.y + i * SIZE / 4}, {g.x + SIZE - 14, g.y + i * SIZE / 4}, 3,
                            {70, 46, 26, 160});
        }
        if (ground_frame == 4)
            for (int i = 0; i < 6; ++i)
                canvas.fill_circle({g.x + 22 + i * 21.0f, g.y + 20 + (i % 2) * 100.0f}, 5, {60, 40, 20, 255});
    }
    if (ground_visible && ground_frame == 0) {
        canvas.glyph("🔒", {g.x + 45, g.y + 22, 60, 60});
        canvas.text("lvl. " + std::to_string(level_needed), {g.x, g.y + 90, SIZE, 40}, 28, {255, 255, 255, 255});
    } else if (ground_visible && ground_frame == 1) {
        canvas.glyph("🪧", {g.x + 45, g.y + 18, 60, 60});
        std::string price = silver_cost + gold_cost + gems_cost == 0 ? "FREE" : std::to_string(silver_cost);
        if (gold_cost > 0) price += " +" + std::to_string(gold_cost) + "g";
        if (gems_cost > 0) price += " +" + std::to_string(gems_cost) + "💎";
        canvas.text(price, {g.x, g.y + 90, SIZE, 40}, 26, {40, 40, 20, 255});
    }
    if (fence_visible) {
        static const engine::Color fence[] = {{200, 190, 160, 255}, {170, 120, 60, 255}, {120, 120, 130, 255}};
        int f = fence_frame < 0 ? 0 : fence_frame > 2 ? 2 : fence_frame;
        canvas.stroke_rect(box, 3.0f + 3.0f * f, fence[f]);
    }
    if (plant_visible) {
        if (plant_glyph.empty()) canvas.fill_circle({g.x + SIZE / 2, g.y + SIZE / 2}, 20, {80, 170, 60, 255});
        else canvas.glyph(plant_glyph, {g.x + 30, g.y + 25, 90, 90});
    }
    if (tut_gather_visible) canvas.glyph("👆", {g.x + SIZE - 50, g.y + SIZE - 40, 50, 50});
}

}  // namespace orvik
