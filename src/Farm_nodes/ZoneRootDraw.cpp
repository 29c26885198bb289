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
constexpr engine::Rect FIELD{16, 326, W - 32, 610};
constexpr engine::Rect LOW_YARD{16, 946, W - 32, 228};

struct Decoration {
    const char* glyph;
    float x, y, size;
};

// Mown stripes; each pixel is filled once, since a software renderer pays for every one.
void stripes(engine::Canvas& c, engine::Color a, engine::Color b) {
    for (int i = 0; i < 32; ++i) c.fill_rect({0, i * 40.0f, W, 40}, i % 2 ? a : b);
}

void decorate(engine::Canvas& c, const Decoration* d, std::size_t n, std::uint8_t alpha = 255) {
    for (std::size_t i = 0; i < n; ++i) c.glyph(d[i].glyph, {d[i].x, d[i].y, d[i].size, d[i].size}, alpha);
}

void yards(engine::Canvas& c, const art::ZoneLook& look, engine::Color field, engine::Color edge) {
    c.fill_rounded_rect(TOP_YARD, 28, look.path);
    c.fill_rounded_rect(LOW_YARD, 28, look.path);
    c.fill_rounded_rect(FIELD, 28, field);
    // The field's edge as a thin band along its foot, where no plot stands.
    c.fill_rounded_rect({FIELD.x + 28, FIELD.y + FIELD.h - 10, FIELD.w - 56, 5}, 2, edge);
}

void draw_farm(engine::Canvas& c) {
    const art::ZoneLook& look = art::zone_look("farm");
    stripes(c, look.ground, look.ground_alt);
    yards(c, look, {104, 160, 68, 255}, look.fence_wood);
    static const Decoration trees[] = {{"🌳", 8, 1178, 96},  {"🌲", 120, 1192, 84}, {"🌻", 232, 1212, 56},
                                       {"🌳", 300, 1182, 92}, {"🌷", 420, 1216, 50}, {"🌲", 490, 1188, 86},
                                       {"🌳", 600, 1176, 100}};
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
    static const Decoration meadow[] = {{"🌾", 12, 1188, 80},  {"🌼", 120, 1218, 50}, {"🌾", 190, 1182, 84},
                                        {"🐝", 300, 1208, 44}, {"🌾", 380, 1186, 82}, {"🌼", 488, 1216, 50},
                                        {"🌾", 560, 1182, 86}, {"🌻", 650, 1202, 60}};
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
    static const Decoration cave[] = {{"💎", 16, 1196, 60},  {"🍄", 110, 1188, 76}, {"🪨", 220, 1202, 70},
                                      {"💎", 330, 1212, 52}, {"🍄", 420, 1192, 72}, {"🪨", 520, 1198, 74},
                                      {"💎", 630, 1202, 60}};
    decorate(c, cave, std::size(cave), 235);
}

}  // namespace

void ZoneRoot::draw(engine::Canvas& canvas) {
    if (zone_id_ == "cave") draw_cave(canvas);
    else if (zone_id_ == "plane") draw_plane(canvas);
    else draw_farm(canvas);
}

}  // namespace orvik
