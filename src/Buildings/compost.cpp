#include "Buildings/compost.h"

#include "Game.h"
#include "Managers/ZoneLinks.h"
#include "Managers/ZoneManager.h"

namespace orvik::Buildings {

compost::compost(Game& game, std::string zone, engine::Vec2 pos) : Node("compost"), zone_ID(std::move(zone)), game_(game) {
    position = pos;
    add_to_group("compost");
}

ZoneManager* compost::manager() const { return game_.zone_manager(zone_ID); }

void compost::ready() {
    ZoneManager* m = manager();
    if (!m) return;
    m->connect_compost_signal(*this);
    m->connect_compost_menu_signal(*this);
    animation = zone_ID;
    _change_compost_label();
    update_sprite();
}

void compost::update_sprite() {
    if (ZoneManager* m = manager()) frame = m->compost_level;
    if (tree()) tree()->mark_dirty();
}

void compost::_change_compost_label() {
    if (ZoneManager* m = manager()) badge_text = std::to_string(m->compost);
    if (tree()) tree()->mark_dirty();
}

void compost::add_compost_by_worker() {
    ZoneManager* m = manager();
    if (!m || m->compost >= ZoneManager::MAX_COMPOST) return;
    m->add_compost();
    m->check_workers_on_command();
    _bump_scale();
}

// The heap's upgrade menu comes with the building menus; until then nothing opens.
void compost::open_plot_menu() {}
// The worker-assignment button comes with the worker rules; until then nothing opens.
void compost::open_assign_menu(int /*workerID*/) {}

void compost::_bump_scale() {
    if (badge_scale_x < 1 + BUMP_SCALE) {
        badge_scale_x += BUMP_SCALE;
        badge_scale_y += BUMP_SCALE;
    }
}

bool compost::tap_heap() {
    if (!is_visible_in_tree()) return false;
    ZoneManager* m = manager();
    if (!m) return false;
    zone_links::play_shov_sound(game_);
    // The tutorial's compost step hooks in here once the tutorial is in.
    m->add_compost();
    m->check_workers_on_command();
    _bump_scale();
    return true;
}

void compost::process(double dt) {
    if (badge_scale_x > 1) {
        badge_scale_x -= static_cast<float>(3 * dt);
        badge_scale_y -= static_cast<float>(3 * dt);
        if (badge_scale_x < 1) {
            badge_scale_x = 1;
            badge_scale_y = 1;
        }
        if (tree()) tree()->request_animation_frame();
    }
}

bool compost::hit_test(engine::Vec2 p) const {
    engine::Vec2 g = global_position();
    return is_visible_in_tree() && engine::Rect{g.x, g.y, WIDTH, HEIGHT}.contains(p);
}

void compost::draw(engine::Canvas& canvas) {
    engine::Vec2 g = global_position();
    // The heap grows with its level; each zone has its own colours.
    static const engine::Color heap_farm{110, 78, 40, 255}, heap_plane{130, 100, 60, 255}, heap_cave{80, 70, 90, 255};
    engine::Color heap = zone_ID == "cave" ? heap_cave : zone_ID == "plane" ? heap_plane : heap_farm;
    canvas.fill_rounded_rect({g.x, g.y + 90, WIDTH, 56}, 12, {90, 64, 36, 255});
    float r = 44.0f + 10.0f * static_cast<float>(frame);
    canvas.fill_circle({g.x + WIDTH / 2, g.y + 108}, r, heap);
    canvas.glyph(frame >= 2 ? "🍂" : "🌿", {g.x + WIDTH / 2 - 30, g.y + 62, 60, 60});
    float bw = 64 * badge_scale_x, bh = 40 * badge_scale_y;
    engine::Rect badge{g.x + WIDTH - bw / 2 - 22, g.y + 10 - (bh - 40) / 2, bw, bh};
    canvas.fill_rounded_rect(badge, bh / 2, {250, 245, 230, 255});
    canvas.stroke_rect(badge, 2, {90, 64, 36, 255});
    canvas.text(badge_text, badge, 26 * badge_scale_y, {60, 40, 20, 255});
}

}  // namespace orvik::Buildings
