// The ground of each zone: one full-screen picture under the zone's plots and buildings.
#include "Farm_nodes/ZoneRoot.h"

namespace orvik {

namespace {

constexpr float W = engine::LOGICAL_WIDTH;
constexpr float H = engine::LOGICAL_HEIGHT;
// The bands of the portrait view: the buildings' yard under the head-up display, the
// field of plots, the yard of the heap and the factory, and a border of scenery.
constexpr engine::Rect TOP_YARD{10, 146, W - 20, 178};
constexpr engine::Rect FIELD{16, 326, W - 32, 610};
constexpr engine::Rect LOW_YARD{16, 946, W - 32, 228};

void stripes(engine::Canvas& c, engine::Color a, engine::Color b) {
    for (int i = 0; i < 32; ++i) c.fill_rect({0, i * 40.0f, W, 40}, i % 2 ? a : b);
}

// The foot of the view: a hedge of overlapping bushes, even enough that the booster bars
// of the head-up display may stand on it anywhere.
void hedge(engine::Canvas& c, engine::Color dark, engine::Color light) {
    for (int i = 0; i < 16; ++i) c.fill_circle({i * 48.0f, 1236 + (i % 2) * 8.0f}, 40, dark);
    for (int i = 0; i < 16; ++i) c.fill_circle({24 + i * 48.0f, 1218 + (i % 2) * 6.0f}, 22, light);
}

void yards(engine::Canvas& c, const ZoneLook& look) {
    c.fill_rounded_rect(TOP_YARD, 28, look.path);
    c.fill_rounded_rect(LOW_YARD, 28, look.path);
    c.fill_rounded_rect(FIELD, 28, look.field);
    // The field's edge as a thin band along its foot, where no plot stands.
    c.fill_rounded_rect({FIELD.x + 28, FIELD.y + FIELD.h - 10, FIELD.w - 56, 5}, 2, look.field_edge);
}

void sky(engine::Canvas& c) {
    // A strip of sky at the top, behind the head-up display.
    c.fill_rect({0, 0, W, 150}, {150, 205, 245, 255});
    c.fill_circle({110, 120}, 40, {255, 255, 255, 230});
    c.fill_circle({160, 110}, 48, {255, 255, 255, 230});
    c.fill_circle({580, 126}, 42, {255, 255, 255, 230});
}

void stone(engine::Canvas& c, const ZoneLook& look) {
    c.fill_rect({0, 0, W, H}, look.ground);
    // Stone blocks in staggered rows.
    for (int row = 0; row < 20; ++row)
        for (int col = 0; col < 7; ++col) {
            float x = col * 120.0f - (row % 2) * 60.0f;
            c.fill_rounded_rect({x + 4, row * 66.0f + 4, 112, 58}, 10, look.ground_alt);
        }
    // Crystal light on the walls, under the yards.
    for (int i = 0; i < 14; ++i)
        c.fill_circle({(i * 151 % 690) + 15.0f, (i * 211 % 1220) + 30.0f}, 5, {120, 210, 220, 160});
}

}  // namespace

void ZoneRoot::draw(engine::Canvas& canvas) {
    const ZoneFacts& zone = zone_facts(zone_);
    const ZoneLook& look = zone.look;
    if (zone.ground == Ground::STONE) {
        stone(canvas, look);
    } else {
        stripes(canvas, look.ground, look.ground_alt);
        if (zone.ground == Ground::MEADOW_UNDER_SKY) sky(canvas);
    }
    yards(canvas, look);
    hedge(canvas, look.hedge_dark, look.hedge_light);
}

}  // namespace orvik
