#include "Buildings/compost.h"

#include "Managers/Game.h"
#include "Managers/SoundManager.h"
#include "Managers/ZoneManager.h"

namespace orvik::Buildings {

compost::compost(Game& game, Zone zone, engine::Vec2 pos) : Node("compost"), zone_ID(zone), game_(game) {
    position = pos;
    add_to_group("compost");
}

ZoneManager* compost::manager() const {
    return &game_.zone_manager(zone_ID);
}

void compost::ready() {
    ZoneManager* m = manager();
    if (!m) return;
    m->connect_compost_signal(*this);
    m->connect_compost_menu_signal(*this);
    animation = zone_word(zone_ID);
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
    game_.SoundManager->play_shov_sound();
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

}  // namespace orvik::Buildings
