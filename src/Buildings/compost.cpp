/*
 * Stands between the player or worker and the zone's manager, which holds the stock, the level and
 * the worker's id; the node keeps copies for drawing in badge_text and frame. Taps and the
 * worker's work take the same path: add_compost, check_workers_on_command, then a bump of the
 * badge that process shrinks back. ready connects the signals first, then catches up with what the
 * manager already holds.
 */
#include "Buildings/compost.h"

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/SoundManager.h"
#include "Managers/Tutorial.h"
#include "Managers/WorkersManager.h"
#include "Managers/ZoneManager.h"
#include "Plot_nodes/Art.h"
#include "Plot_nodes/worker_post.h"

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
    // The flag goes up before the check, which returns early while worker_assigned is false.
    m->compost_worker_assigned.connect(*this, "check_if_worker_on_a_compost", [this](int id) {
        add_worker_to_compost(zone_ID);
        check_if_worker_on_a_compost(zone_ID, id);
    });
    m->compost_worker_removed.connect(*this, "remove_worker_from_compost",
                                      [this] { remove_worker_from_compost(zone_ID); });
    // The saved heap worker took its post before the world was up: its figure comes now.
    if (m->worker_assigned_to_compost != 0) {
        add_worker_to_compost(zone_ID);
        check_if_worker_on_a_compost(zone_ID, m->worker_assigned_to_compost);
    }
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

// A full stock ends the worker's turn before the badge moves, whereas tap_heap bumps it at any
// stock.
void compost::add_compost_by_worker() {
    ZoneManager* m = manager();
    if (!m || m->compost >= ZoneManager::MAX_COMPOST) return;
    m->add_compost();
    m->check_workers_on_command();
    _bump_scale();
}

void compost::open_assign_menu(int workerID) {
    // Over the heap and its stock, clear of its name tag.
    worker_post::add_assign_button(game_, *this, Global::PLOT_COMPOST, zone_ID, workerID,
                                   {WIDTH, HEIGHT - art::NAME_TAG_H});
}

void compost::add_worker_to_compost(Zone z_ID) {
    if (z_ID == zone_ID) worker_assigned = true;
}

void compost::remove_worker_from_compost(Zone z_ID) {
    if (z_ID == zone_ID) worker_assigned = false;
}

void compost::check_if_worker_on_a_compost(Zone z_ID, int worker_id) {
    ZoneManager* m = manager();
    // The id must still be the manager's current one, so a call for another worker makes no
    // figure.
    if (z_ID != zone_ID || !worker_assigned || !m || m->worker_assigned_to_compost != worker_id) return;
    // A figure already queued for deletion does not count, so the next worker's can be made while
    // the old one is on its way out.
    for (const auto& child : children())
        if (dynamic_cast<WorkerFigure*>(child.get()) && !child->is_queued_for_deletion()) return;
    // Beside the heap, on the side away from its name tag.
    constexpr float FIGURE = 64;
    worker_post::add_worker_figure(game_, *this, worker_action, worker_id, Global::PLOT_COMPOST, zone_ID,
                                   game_.WorkersManager->worker_level(zone_ID, worker_id),
                                   {WIDTH - FIGURE + 10, 62}, {WIDTH + 20, 62});
}

// Only a scale below 1.5 grows, which keeps quick taps under 2: 1 becomes 1.5, 1.4 becomes 1.9,
// and 1.5 stays.
void compost::_bump_scale() {
    if (badge_scale_x < 1 + BUMP_SCALE) {
        badge_scale_x += BUMP_SCALE;
        badge_scale_y += BUMP_SCALE;
    }
}

bool compost::tap_heap() {
    // A hidden heap refuses the tap before any sound, tutorial step or compost.
    if (!is_visible_in_tree()) return false;
    ZoneManager* m = manager();
    if (!m) return false;
    game_.SoundManager->play_shov_sound();
    game_.Global->tutorial.on(TutorialEvent::CompostTapped);
    m->add_compost();
    m->check_workers_on_command();
    _bump_scale();
    return true;
}

void compost::process(double dt) {
    // At 3 a second, a bump of 0.5 is gone in about 0.17 seconds. The frame is requested after the
    // clamp too, so the badge is drawn once more at exactly 1.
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
