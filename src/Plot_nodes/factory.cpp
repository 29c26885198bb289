/*
 * Keeps one zone's factory in step with state held elsewhere: the level and assigned worker in the
 * zone manager, the countdown in Global, and the running state in the factory manager. The
 * constructor makes the lot, building site and tutorial pointer as children; ready then hands the
 * node to its manager, connects the signals and chooses between the building and finished looks.
 * Later calls refresh the visibility flags, animation fields and label from that same state. Taps,
 * menus and worker figures check the level or countdown first, because an unbuilt or busy factory
 * answers differently.
 */
#include "Plot_nodes/factory.h"

#include "Managers/FactoryManager.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/SoundManager.h"
#include "Managers/Tutorial.h"
#include "Managers/WorkersManager.h"
#include "Managers/ZoneManager.h"
#include "Plot_nodes/Art.h"
#include "Plot_nodes/FactoryLooks.h"
#include "Plot_nodes/flying_item.h"
#include "Plot_nodes/worker_post.h"
#include "UI/Layers.h"
#include "UI/ScreenOpeners.h"
#include "UI/TapHint.h"
#include "UI/UI_darken_BG.h"
#include "UI/compost_without_worker.h"
#include "engine/controls/Picture.h"

namespace orvik::Plot_nodes {

factory::factory(Game& game, Zone zone, engine::Rect b)
    : RestingBuilding("factory", zone, b, "🏭", "Factory"), game_(game) {
    add_to_group("factory");
    make_child<FactoryLot>(zone_ID, box);
    build = make_child<BuildSite>(zone_ID, box);
    // Hidden until building_in_progress shows it; ready makes the first choice.
    build->set_visible(false);
    auto* pointer = make_child<engine::Picture>("tut_factory", "👇", engine::Vec2{72, 72});
    pointer->position = {box.w / 2 - 36, -64};
    // It points the way in build mode: over the darkened zone, with the factory's menu.
    pointer->set_layer(UI::layers::ZONE_MENUS);
    pointer->set_visible(false);
    tut_factory = pointer;
}

factory::~factory() {
    // The counterpart of get_factory_node in ready. It goes through game_, so the Game and its
    // zone managers must outlive this node.
    manager()->forget_factory_node(this);
}

ZoneManager* factory::manager() const {
    return &game_.zone_manager(zone_ID);
}

long long factory::countdown() const {
    // No timer counts as 0, the same as one that has run out, so callers need only test for more
    // than zero.
    return game_.Global->get_building_upgrade_timers(Global::BUILDING_FACTORY, zone_ID).value_or(0);
}

bool factory::under_construction() const {
    return countdown() > 0;
}

void factory::ready() {
    ZoneManager* m = manager();
    if (!m) return;
    m->get_factory_node(this);
    m->connect_factory_menu_signal(*this);
    // The flag has to be set before the check, which returns early while worker_assigned is false.
    m->factory_worker_assigned.connect(*this, "check_if_worker_on_a_factory", [this](int id) {
        add_worker_to_factory(zone_ID);
        check_if_worker_on_a_factory(zone_ID, id);
    });
    m->factory_worker_removed.connect(*this, "remove_worker_from_factory",
                                      [this] { remove_worker_from_factory(zone_ID); });
    // The saved factory worker took its post before the world was up: its figure comes now.
    if (m->worker_assigned_to_factory != 0) {
        add_worker_to_factory(zone_ID);
        check_if_worker_on_a_factory(zone_ID, m->worker_assigned_to_factory);
    }
    game_.Global->factory_timer.connect(*this, "on_Timer", [this] { on_Timer(); });
    if (countdown() > 0)
        building_in_progress();
    else
        building_complete();
    // Comes last because building_complete settles only part of the look; the lot, animation name
    // and smoke are decided here.
    update_sprite();
}

void factory::process(double /*dt*/) {
    // Takes the pointer away once the zone's mode closes; the parent is tested before it is
    // dereferenced.
    if (tut_factory->visible() && parent() && !UI::zone_mode_open(*parent())) tut_factory->set_visible(false);
}

void factory::open_plot_menu() {
    // The tutorial points at the factory to build once build mode shows its menu.
    if (game_.Global->tutorial.shows(TutorialMark::FactoryPointer)) tut_factory->set_visible(true);
    // The pointer is handled above this line, so it can appear even when no menu opens.
    if (countdown() > 0) return;  // no menu while the build or upgrade runs
    UI::open_upgrade_menu(game_, *this, Global::PLOT_FACTORY, zone_ID, {box.w, box.h});
}

void factory::open_assign_menu(int workerID) {
    // An unbuilt factory takes no worker.
    const ZoneManager* m = manager();
    if (!m || m->factory_level < 0) return;
    worker_post::add_assign_button(game_, *this, Global::PLOT_FACTORY, zone_ID, workerID, {box.w, box.h});
}

void factory::add_worker_to_factory(Zone z_ID) {
    // Another zone's worker leaves this factory's flag alone.
    if (z_ID == zone_ID) worker_assigned = true;
}

void factory::remove_worker_from_factory(Zone z_ID) {
    if (z_ID == zone_ID) worker_assigned = false;
}

void factory::check_if_worker_on_a_factory(Zone z_ID, int worker_id) {
    const ZoneManager* m = manager();
    // The manager's record has the last word: an id that is no longer the assigned worker adds no
    // figure.
    if (z_ID != zone_ID || !worker_assigned || !m || m->worker_assigned_to_factory != worker_id) return;
    // Keeps to one live figure. One already queued for deletion is not counted, so its replacement
    // can be added before it is gone.
    for (const auto& child : children())
        if (dynamic_cast<WorkerFigure*>(child.get()) && !child->is_queued_for_deletion()) return;
    // Along the factory's left side, clear of its name tag.
    constexpr float FIGURE = 64;
    const float y = box.y + box.h - FIGURE - 24;
    worker_post::add_worker_figure(game_, *this, worker_action, worker_id, Global::PLOT_FACTORY, zone_ID,
                                   game_.WorkersManager->worker_level(zone_ID, worker_id), {box.x - 56, y},
                                   {box.x + 24, y});
}

void factory::update_sprite() {
    const ZoneManager* m = manager();
    // Levels start at 0 for a standing factory; -1 stands for unbuilt and also for no manager.
    const int level = m ? m->factory_level : -1;
    const bool building = countdown() > 0;
    // At level -1 with no countdown the lot shows; at level 2 with 30 left neither lot nor factory
    // does, and the building site, switched elsewhere, takes their place. The lookup may find
    // nothing, since building_in_progress frees the lot.
    if (auto* lot = find_child(FactoryLot::name_for(zone_ID))) lot->set_visible(level < 0 && !building);
    sprite_visible = level >= 0 && !building;
    if (level >= 0) {
        // Level 2 on the farm gives "farm2".
        animation = zone_word(zone_ID) + std::to_string(level);
        playing = game_.FactoryManager->check_if_factory_is_running(zone_ID);
        // Back to the first frame, so the smoke starts from its lowest step when work resumes.
        if (!playing) frame = 0;
    } else {
        playing = false;
        frame = 0;
    }
    if (tree()) tree()->mark_dirty();
}

void factory::on_Timer() {
    // A resting factory neither advances its frame nor asks for a redraw.
    if (!playing) return;
    frame = (frame + 1) % FRAMES;
    if (tree()) tree()->mark_dirty();
}

void factory::update_timer_label() {
    timer_label = Global::form_timer_string(static_cast<double>(countdown()));
    // The site's label holds its own text, so it changes only when this method runs; on_Timer
    // moves the smoke alone.
    if (auto* site = dynamic_cast<BuildSite*>(build)) site->set_countdown(timer_label);
    if (tree()) tree()->mark_dirty();
}

void factory::building_in_progress() {
    sprite_visible = false;
    build->set_visible(true);
    // The lot gives way to the site for good: a built factory never shows it again.
    if (auto* lot = find_child(FactoryLot::name_for(zone_ID))) lot->queue_free();
    update_timer_label();
    // Sets the pointer both ways, so it also hides when the tutorial no longer asks for it.
    tut_factory->set_visible(game_.Global->tutorial.shows(TutorialMark::FactoryPointer));
}

void factory::building_complete() {
    const ZoneManager* m = manager();
    // ready also comes here for a factory never built, so the end of a countdown alone does not
    // prove there is one to show.
    sprite_visible = m && m->factory_level >= 0;
    build->set_visible(false);
    timer_label.clear();
    if (tree()) tree()->mark_dirty();
}

void factory::launch_products(const std::string& sprite, int quant) {
    emit_action_signal_for_worker();
    const ZoneManager* m = manager();
    const engine::Vec2 shop = m ? m->shop_coords : engine::Vec2{};
    // Centres the item, whose halo lies 26 units in from its corner: a box 200 wide starts it at
    // 74. This replaces the position set by the item's constructor.
    const engine::Vec2 start{box.w / 2 - 26, 20};
    auto launch = [&](int direction) {
        auto* item = make_child<Items::flying_item>(sprite, direction, shop);
        item->position = start;
    };
    // The number of items is only a hint of the amount: 2 or 5 products send one left and one
    // right, a single product goes straight up.
    if (quant >= 2) {
        launch(1);
        launch(2);
    } else {
        launch(0);
    }
}

bool factory::tap_factory() {
    if (!is_visible_in_tree()) return false;
    const ZoneManager* m = manager();
    // True comes back although nothing opens; only a hidden factory returns false.
    if (!m || countdown() > 0) return true;
    if (m->factory_level < 0) {
        // As on a plot for sale: the lot is built in build mode.
        UI::TapHint::show(*this, "Build it in Build mode:\nMenu, then Build", box.w);
        return true;
    }
    game_.SoundManager->play_click_sound();
    UI::open_factory(game_, zone_ID);
    return true;
}

}  // namespace orvik::Plot_nodes
