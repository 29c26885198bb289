// The ground of each zone: one full-screen picture under the zone's plots and buildings.
#include "Buildings/Art.h"
#include "Farm_nodes/ZoneRoot.h"

namespace orvik {

namespace {

constexpr float W = engine::LOGICAL_WIDTH;
constexpr float H = engine::LOGICAL_HEIGHT;
// The bands of the portrait view: the buildings' yard under the head-up display, the
// field of plots, the yard of the heap and the factory, and a border of scenery.
constexpr engine::Rect TOP_YARD{10, 146, W - 20, 178};
constexpr engine::Rect FIELD{16, 326, W - 32, 590};
constexpr engine::Rect LOW_YARD{16, 924, W - 32, 230};

struct Decoration {
    const char* glyph;
    float x, y, size;
};

void stripes(engine::Canvas& c, engine::Color a, engine::Color b) {
    c.fill_rect({0, 0, W, H}, a);
    for (int i = 0; i < 16; i += 2) c.fill_rect({0, i * 80.0f, W, 40}, b);
}

void decorate(engine::Canvas& c, const Decoration* d, std::size_t n, std::uint8_t alpha = 255) {
    for (std::size_t i = 0; i < n; ++i) c.glyph(d[i].glyph, {d[i].x, d[i].y, d[i].size, d[i].size}, alpha);
}

void yards(engine::Canvas& c, const art::ZoneLook& look, engine::Color field, engine::Color edge) {
    c.fill_rounded_rect(TOP_YARD, 28, look.path);
    c.fill_rounded_rect(LOW_YARD, 28, look.path);
    c.fill_rounded_rect(FIELD, 28, edge);
    c.fill_rounded_rect({FIELD.x + 6, FIELD.y + 6, FIELD.w - 12, FIELD.h - 12}, 24, field);
}

void draw_farm(engine::Canvas& c) {
    const art::ZoneLook& look = art::zone_look("farm");
    stripes(c, look.ground, look.ground_alt);
    yards(c, look, {104, 160, 68, 255}, look.fence_wood);
    static const Decoration trees[] = {{"🌳", 8, 1166, 96},  {"🌲", 120, 1180, 84}, {"🌻", 232, 1200, 56},
                                       {"🌳", 300, 1170, 92}, {"🌷", 420, 1204, 50}, {"🌲", 490, 1176, 86},
                                       {"🌳", 600, 1164, 100}};
    decorate(c, trees, std::size(trees));
}

void draw_plane(engine::Canvas& c) {
    const art::ZoneLook& look = art::zone_look("plane");
    stripes(c, look.ground, look.ground_alt);
    // A strip of sky at the top, behind the head-up display.
    c.fill_rect({0, 0, W, 150}, {150, 205, 245, 255});
    c.fill_circle({110, 120}, 40, {255, 255, 255, 230});
    c.fill_circle({160, 110}, 48, {255, 255, 255, 230});
    c.fill_circle({580, 126}, 42, {255, 255, 255, 230});
    yards(c, look, {170, 200, 110, 255}, look.fence_high);
    static const Decoration meadow[] = {{"🌾", 12, 1176, 80},  {"🌼", 120, 1206, 50}, {"🌾", 190, 1170, 84},
                                        {"🐝", 300, 1196, 44}, {"🌾", 380, 1174, 82}, {"🌼", 488, 1204, 50},
                                        {"🌾", 560, 1170, 86}, {"🌻", 650, 1190, 60}};
    decorate(c, meadow, std::size(meadow));
}

void draw_cave(engine::Canvas& c) {
    const art::ZoneLook& look = art::zone_look("cave");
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
    yards(c, look, {58, 50, 68, 255}, look.fence_low);
    static const Decoration cave[] = {{"💎", 16, 1184, 60},  {"🍄", 110, 1176, 76}, {"🪨", 220, 1190, 70},
                                      {"💎", 330, 1200, 52}, {"🍄", 420, 1180, 72}, {"🪨", 520, 1186, 74},
                                      {"💎", 630, 1190, 60}};
    decorate(c, cave, std::size(cave), 235);
}

}  // namespace

void ZoneRoot::draw(engine::Canvas& canvas) {
    if (zone_id_ == "cave") draw_cave(canvas);
    else if (zone_id_ == "plane") draw_plane(canvas);
    else draw_farm(canvas);
}

}  // namespace orvik
