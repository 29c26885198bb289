/*
 * Stateless drawing helpers, placed by the rectangle or centre they are given. Later calls cover
 * earlier ones, so house lays down shadow, walls, roof and door in that order before handing back
 * the walls.
 */
#include "Plot_nodes/Art.h"

#include <algorithm>

namespace orvik::art {

void shadow(engine::Canvas& c, engine::Rect r) {
    c.fill_rounded_rect({r.x + 6, r.y + r.h - 14, r.w - 12, 22}, 11, {0, 0, 0, 60});
}

void roof(engine::Canvas& c, engine::Rect r, engine::Color colour) {
    constexpr int BANDS = 8;
    const float band = r.h / BANDS;
    for (int i = 0; i < BANDS; ++i) {
        // Widths grow evenly: the top band is 0.28 + 0.72 / 8 = 0.37 of the roof, the last one all
        // of it.
        const float w = r.w * (0.28f + 0.72f * static_cast<float>(i + 1) / BANDS);
        c.fill_rect({r.x + (r.w - w) / 2, r.y + i * band, w, band + 1}, colour);
    }
    // A darker eave line gives the roof an edge.
    c.fill_rect({r.x, r.y + r.h - 5, r.w, 5}, {0, 0, 0, 50});
}

engine::Rect house(engine::Canvas& c, engine::Rect r, const ZoneLook& look) {
    shadow(c, r);
    const float roof_h = r.h * 0.38f;
    // The walls begin 4 units above the roof's foot, and the roof, painted later, hides the joint.
    engine::Rect walls{r.x + 10, r.y + roof_h - 4, r.w - 20, r.h - roof_h - 6};
    c.fill_rect(walls, look.wall);
    c.stroke_rect(walls, 3, look.trim);
    roof(c, {r.x, r.y, r.w, roof_h}, look.roof);
    // The door, centred at the bottom of the walls.
    const float dw = std::min(40.0f, walls.w * 0.22f), dh = walls.h * 0.55f;
    c.fill_rounded_rect({walls.x + (walls.w - dw) / 2, walls.y + walls.h - dh, dw, dh}, 6, look.trim);
    return walls;
}

void name_tag(engine::Canvas& c, engine::Rect b, const std::string& text, const ZoneLook& look) {
    // The building's width wins over the minimum of 96: a box 100 wide gets a tag of 80.
    const float w = std::min(b.w - 20, std::max(96.0f, c.measure_text(text, 24).x + 28));
    engine::Rect tag{b.x + (b.w - w) / 2, b.y + b.h - NAME_TAG_H, w, NAME_TAG_H};
    c.fill_rounded_rect(tag, 16, look.tag_fill);
    c.text(text, tag, 24, look.tag_text);
}

void badge(engine::Canvas& c, engine::Vec2 centre, float radius, const std::string& text, engine::Color fill,
           engine::Color text_colour) {
    // Painted first and 3 units larger, so a pale ring stays around the fill.
    c.fill_circle(centre, radius + 3, {255, 255, 255, 230});
    c.fill_circle(centre, radius, fill);
    c.text(text, {centre.x - radius, centre.y - radius, radius * 2, radius * 2},
           std::max(20.0f, radius * 1.1f), text_colour);
}

}  // namespace orvik::art
