// How a plot looks: the ground by state, the fence by level, the crop by stage, and
// the hints over it. Drawing reads only what the last redraw chose.
#include <algorithm>

#include "Plot_nodes/Art.h"
#include "Plot_nodes/plotNode.h"
#include "UI/TapHint.h"

namespace orvik {

namespace {

constexpr float R = 18;  // corner radius of a patch

void tufts(engine::Canvas& c, engine::Rect b, engine::Color colour) {
    // A fixed scatter, so the patch does not flicker from frame to frame.
    static const float spots[][2] = {{0.18f, 0.22f}, {0.72f, 0.18f}, {0.42f, 0.5f}, {0.85f, 0.62f},
                                     {0.2f, 0.78f},  {0.6f, 0.84f},  {0.1f, 0.5f}};
    for (const auto& s : spots) {
        engine::Vec2 p{b.x + s[0] * b.w, b.y + s[1] * b.h};
        c.fill_circle(p, 7, colour);
        c.fill_circle({p.x + 8, p.y + 3}, 5, colour);
    }
}

void furrows(engine::Canvas& c, engine::Rect b, engine::Color colour) {
    for (int i = 0; i < 4; ++i)
        c.fill_rounded_rect({b.x + 14, b.y + 20 + i * 30.0f, b.w - 28, 12}, 6, colour);
}

void fence(engine::Canvas& c, engine::Rect b, int level, const ZoneLook& look) {
    if (level <= 0) {
        // A low edging of the same wood: the plot is owned, not yet fenced.
        c.stroke_rect({b.x + 2, b.y + 2, b.w - 4, b.h - 4}, 4, look.fence_low);
        return;
    }
    const engine::Color wood = level >= 2 ? look.fence_high : look.fence_wood;
    const engine::Color dark{0, 0, 0, 70};
    const float rail = level >= 2 ? 5.0f : 4.0f;
    // Two rails round the plot, then the posts over them.
    for (float inset : {4.0f, 14.0f}) {
        engine::Rect r{b.x + inset, b.y + inset, b.w - 2 * inset, b.h - 2 * inset};
        c.stroke_rect(r, rail, wood);
    }
    const int per_side = level >= 2 ? 6 : 3;
    const float step = (b.w - 12) / static_cast<float>(per_side - 1);
    const float pw = level >= 2 ? 9.0f : 11.0f, ph = level >= 2 ? 22.0f : 18.0f;
    for (int i = 0; i < per_side; ++i) {
        const float t = 6 + i * step;
        for (engine::Vec2 p : {engine::Vec2{b.x + t, b.y + 6}, engine::Vec2{b.x + t, b.y + b.h - 6},
                               engine::Vec2{b.x + 6, b.y + t}, engine::Vec2{b.x + b.w - 6, b.y + t}}) {
            c.fill_rounded_rect({p.x - pw / 2 + 1, p.y - ph / 2 + 2, pw, ph}, 3, dark);
            c.fill_rounded_rect({p.x - pw / 2, p.y - ph / 2, pw, ph}, 3, wood);
        }
    }
}

}  // namespace

void PlotNode::draw(engine::Canvas& canvas) {
    const ZoneLook& look = zone_facts(zone_ID).look;
    const engine::Vec2 g = global_position();
    const engine::Rect box{g.x, g.y, SIZE, SIZE};
    if (ground_visible) {
        // Opaque on the known field colour: a see-through shadow costs a software renderer dearly.
        canvas.fill_rounded_rect({box.x + 3, box.y + 6, box.w, box.h}, R, look.field_shadow);
        if (dirt_ground_visible) {
            // Bare cave floor: stone with loose pebbles, nothing dug yet.
            canvas.fill_rounded_rect(box, R, look.path);
            tufts(canvas, box, look.wild);
        } else if (ground_frame == 0) {
            canvas.fill_rounded_rect(box, R, look.wild);
            tufts(canvas, box, look.ground);
        } else if (ground_frame == 1) {
            canvas.fill_rounded_rect(box, R, look.mown);
            canvas.stroke_rect({box.x + 8, box.y + 8, box.w - 16, box.h - 16}, 2, {255, 255, 255, 120});
        } else {
            const engine::Color soil = ground_frame == 2   ? look.soil
                                       : ground_frame == 3 ? look.soil_planted
                                                           : look.soil_rich;
            canvas.fill_rounded_rect(box, R, soil);
            furrows(canvas, box, look.furrow);
            if (ground_frame == 4)
                // Fresh compost worked in.
                for (int i = 0; i < 12; ++i)
                    canvas.fill_circle(
                        {box.x + 20 + (i % 4) * 37.0f, box.y + 22 + (i / 4) * 30.0f + (i % 2) * 12}, 5,
                        {214, 186, 104, 230});
        }
        if (ground_frame == 0) {
            canvas.glyph("🔒", {g.x + SIZE / 2 - 26, g.y + 28, 52, 52}, 230);
            engine::Rect pill{g.x + 25, g.y + 92, SIZE - 50, 36};
            canvas.fill_rounded_rect(pill, 18, {40, 52, 36, 255});
            canvas.text("lvl." + std::to_string(level_needed), pill, 24, {255, 255, 255, 255});
        } else if (ground_frame == 1) {
            canvas.glyph("🪧", {g.x + SIZE / 2 - 28, g.y + 22, 56, 56});
            const bool free = silver_cost + gold_cost + gems_cost == 0;
            std::string price = free ? "FREE" : std::to_string(silver_cost);
            if (!free && silver_cost == 0) price = std::to_string(gold_cost > 0 ? gold_cost : gems_cost);
            const char* icon = free ? "" : silver_cost > 0 ? "🥈" : gold_cost > 0 ? "🥇" : "💎";
            // The whole amount, as the HUD shows money: the pill takes the width it needs.
            const float need = canvas.measure_text(price, 24).x + (*icon ? 44 : 20);
            const float pill_w = std::clamp(need, SIZE - 40, SIZE - 6);
            engine::Rect pill{g.x + (SIZE - pill_w) / 2, g.y + 92, pill_w, 36};
            canvas.fill_rounded_rect(pill, 18, {255, 248, 228, 255});
            if (*icon) {
                canvas.glyph(icon, {pill.x + 6, pill.y + 4, 28, 28});
                canvas.text(price, {pill.x + 30, pill.y, pill.w - 34, pill.h}, 24, {58, 40, 24, 255});
            } else {
                canvas.text(price, pill, 24, {40, 130, 40, 255});
            }
        }
    }
    if (fence_visible) fence(canvas, box, fence_frame, look);
    if (plant_visible) {
        const plotData* p = record();
        const float stage = p ? static_cast<float>(std::max(1, p->plant_stage)) : 1.0f;
        const float top = p ? static_cast<float>(std::max(1, p->plant_max_stage)) : 1.0f;
        // The crop grows on screen as it grows in the record.
        const float side = 54 + 46 * std::min(1.0f, stage / top);
        const engine::Rect crop{g.x + (SIZE - side) / 2, g.y + (SIZE - side) / 2 - 6, side, side};
        if (plant_glyph.empty())
            canvas.fill_circle(crop.center(), side / 3, {80, 170, 60, 255});
        else
            canvas.glyph(plant_glyph, crop);
    }
}

void PlotNode::show_tap_hint(const plotData& p) {
    std::string text;
    switch (p.plot_state) {
        case PLOT_STATE::LOCKED:
            text = "Opens at lvl." + std::to_string(level_needed);
            break;
        case PLOT_STATE::CAN_BUY:
            text = "Buy it in Build mode:\nMenu, then Build";
            break;
        case PLOT_STATE::CAN_PLANT:
            text = "Plant it in Build mode:\nMenu, then Build";
            break;
        case PLOT_STATE::PLANTED:
            text = "No compost yet:\ntap the heap below";
            break;
        case PLOT_STATE::FERTILIZED:
            text = "Growing: tap it when ripe";
            break;
        default:
            return;  // a construction shows its own countdown
    }
    UI::TapHint::show(*this, text, SIZE);
}

}  // namespace orvik
