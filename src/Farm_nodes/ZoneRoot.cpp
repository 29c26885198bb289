#include "Farm_nodes/ZoneRoot.h"

#include "Game.h"
#include "Managers/ZoneLinks.h"
#include "Managers/ZoneManager.h"

namespace orvik {

ZoneRoot::ZoneRoot(std::string name, std::string zone_id) : Node(std::move(name)), zone_id_(std::move(zone_id)) {}

void ZoneRoot::ready() {
    if (!game_) return;
    ZoneManager* m = game_->zone_manager(zone_id_);
    if (!m) return;
    // After a cloud load the farm's workers wait for the next start.
    if (zone_id_ == "farm" && zone_links::cloud_load_flag(*game_)) return;
    m->check_workers_on_command();
}

namespace {

constexpr float W = engine::LOGICAL_WIDTH;
constexpr float H = engine::LOGICAL_HEIGHT;

void draw_farm(engine::Canvas& c) {
    c.fill_rect({0, 0, W, H}, {118, 176, 78, 255});
    // Field strips of two greens, with a dirt path down the middle.
    for (int i = 0; i < 16; ++i)
        if (i % 2 == 0) c.fill_rect({0, i * 80.0f, W, 40}, {128, 186, 86, 255});
    c.fill_rect({226, 0, 28, H}, {190, 160, 110, 255});
    c.fill_rect({466, 0, 28, H}, {190, 160, 110, 255});
}

void draw_plane(engine::Canvas& c) {
    // Sky above, meadow below, a few clouds.
    c.fill_rect({0, 0, W, H}, {142, 200, 92, 255});
    c.fill_rect({0, 0, W, 330}, {150, 205, 245, 255});
    c.fill_rect({0, 300, W, 40}, {120, 180, 80, 255});
    c.fill_circle({120, 150}, 40, {255, 255, 255, 230});
    c.fill_circle({165, 140}, 50, {255, 255, 255, 230});
    c.fill_circle({560, 210}, 36, {255, 255, 255, 230});
    c.fill_circle({600, 200}, 44, {255, 255, 255, 230});
    for (int i = 0; i < 24; ++i)
        c.fill_circle({(i * 97 % 700) + 10.0f, 380 + (i * 131 % 850) * 1.0f}, 4, {250, 230, 90, 255});
}

void draw_cave(engine::Canvas& c) {
    c.fill_rect({0, 0, W, H}, {48, 44, 54, 255});
    // Stone blocks in staggered rows.
    for (int row = 0; row < 20; ++row)
        for (int col = 0; col < 7; ++col) {
            float x = col * 120.0f - (row % 2) * 60.0f;
            c.fill_rounded_rect({x + 4, row * 66.0f + 4, 112, 58}, 10, {60, 56, 68, 255});
        }
    for (int i = 0; i < 14; ++i)
        c.fill_circle({(i * 151 % 690) + 15.0f, (i * 211 % 1220) + 30.0f}, 6, {120, 200, 220, 200});
}

}  // namespace

void ZoneRoot::draw(engine::Canvas& canvas) {
    if (zone_id_ == "cave") draw_cave(canvas);
    else if (zone_id_ == "plane") draw_plane(canvas);
    else draw_farm(canvas);
}

}  // namespace orvik
