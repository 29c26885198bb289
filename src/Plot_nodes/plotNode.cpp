/*
 * Keeps one plot on screen in step with its record in the zone manager. The record is looked up
 * afresh by ID, and change_appearence_on_state_change turns it into the look fields for drawing,
 * the growth bar, the ripe sign and the open menu. Bar and sign hang on the plot's signals, so an
 * emit updates or removes them without a stored pointer. Taps go the other way, through tap_plot
 * to the manager. A changed state needs the redraw after it, as in try_to_unlock_plot.
 */
#include "Plot_nodes/plotNode.h"

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/InventoryManager.h"
#include "Managers/PlantDatabase.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/SoundManager.h"
#include "Managers/Tutorial.h"
#include "Managers/WorkersManager.h"
#include "Managers/ZoneManager.h"
#include "Plot_nodes/Building_for_plots.h"
#include "Plot_nodes/Plot_Progress_Bar.h"
#include "Plot_nodes/flying_item.h"
#include "Plot_nodes/warnings/crop_ready.h"
#include "Plot_nodes/worker_post.h"
#include "engine/Log.h"
#include "engine/controls/Picture.h"
#include "plants/plant_resource.h"

namespace orvik {

namespace {
constexpr float GATHER_POINTER = 52;
// Over a worker figure at the post, under the plot's menus.
constexpr int GATHER_POINTER_Z = 6;
}  // namespace

PlotNode::PlotNode(Game& game, const PlotPlacement& placement)
    : Node("plot_" + std::to_string(placement.plot_ID)), game_(game) {
    plot_ID = placement.plot_ID;
    level_needed = placement.level_needed;
    silver_cost = placement.silver_cost;
    gold_cost = placement.gold_cost;
    gems_cost = placement.gems_cost;
    zone_ID = placement.zone_ID;
    position = placement.position;
    add_to_group("farm_plots");
    building_ = make_child<Plot_nodes::Building_for_plots>(*this);
    building_->size = SIZE;
    building_->set_visible(false);
    sign_place_ = make_child<engine::Node>("Sign_place");
    sign_place_->position = {SIZE - 50, -22};
    tut_gather = make_child<engine::Picture>("tut_gather", "👆", engine::Vec2{GATHER_POINTER, GATHER_POINTER});
    tut_gather->position = {SIZE - GATHER_POINTER - 4, SIZE - GATHER_POINTER};
    tut_gather->z_index = GATHER_POINTER_Z;
    tut_gather->set_visible(false);
    // The stage is read after the plots at the start, and moves on without a redraw of theirs.
    game_.Global->tutorial.stage_shown.connect(*this, "show_gather_pointer",
                                               [this] { show_gather_pointer(); });
}

// Works out shown or hidden from scratch, so the tutorial signal and the redraw can both call it
// in any state.
void PlotNode::show_gather_pointer() {
    const plotData* p = record();
    tut_gather->set_visible(p && p->plot_state == PLOT_STATE::HARVESTABLE && zone_facts(zone_ID).tutorial &&
                            game_.Global->tutorial.shows(TutorialMark::GatherPointer));
}

PlotNode::~PlotNode() {
    // The world goes (a cloud load, the end of the game): its manager keeps no pointer to it.
    manager()->forget_plot_node(this);
}

ZoneManager* PlotNode::manager() const {
    return &game_.zone_manager(zone_ID);
}

const plotData* PlotNode::record() const {
    ZoneManager* m = manager();
    return m ? m->get_plot_data_by_ID(plot_ID) : nullptr;
}

void PlotNode::ready() {
    take_crop_record();
    check_if_worker_is_on_a_plot();
    try_to_unlock_plot();
    building_->init(zone_ID, plot_ID);
}

void PlotNode::take_crop_record() {
    const plotData* p = record();
    plant_data = p && p->has_crop() ? game_.PlantDatabase->get_plant_by_id(p->plant_ID) : nullptr;
}

// Starts from the look of an owned plot, with fence and ground on and the rest off, and lets each
// state change what differs, so no ground or fence carries over from the former state. With no
// record the old look stays.
void PlotNode::change_appearence_on_state_change() {
    const plotData* p = record();
    if (!p) return;
    tut_gather->set_visible(false);
    dirt_ground_visible = false;
    fence_visible = true;
    ground_visible = true;
    building_->set_visible(false);
    fence_frame = p->fence_type;
    auto stop_plant = [this] {
        plant_visible = false;
        plant_playing = false;
    };
    auto show_plant = [this] {
        // The record may have changed under us: take the crop again before showing it.
        take_crop_record();
        const plotData* r = record();
        plant_visible = true;
        plant_playing = true;
        plant_animation = std::to_string(r ? r->plant_stage : 0);
        plant_glyph = plant_data ? plant_data->frame_for_stage(r ? r->plant_stage : 0) : std::string();
    };
    switch (p->plot_state) {
        case PLOT_STATE::LOCKED:
        case PLOT_STATE::CAN_BUY:
            destroy_crop_ready_sign.emit();
            fence_visible = false;
            stop_plant();
            // Drawing takes more than the ground from this number: 0 brings the lock and level, 1
            // the price sign, 2 and up dug soil.
            ground_frame = p->plot_state == PLOT_STATE::LOCKED ? 0 : 1;
            dirt_ground_visible = zone_facts(zone_ID).dirt_ground;
            break;
        case PLOT_STATE::CAN_PLANT:
            destroy_crop_ready_sign.emit();
            stop_plant();
            ground_frame = 2;
            break;
        case PLOT_STATE::PLANTED:
            destroy_progress_bar_signal.emit();
            destroy_crop_ready_sign.emit();
            show_plant();
            ground_frame = 3;
            break;
        case PLOT_STATE::FERTILIZED:
            destroy_crop_ready_sign.emit();
            show_plant();
            ground_frame = 4;
            // One bar at a time: a second redraw replaces the first.
            destroy_progress_bar_signal.emit();
            make_progress_bar(*p);
            break;
        case PLOT_STATE::HARVESTABLE:
            make_crop_ready_sign();
            destroy_progress_bar_signal.emit();
            show_plant();
            ground_frame = 3;
            show_gather_pointer();
            break;
        case PLOT_STATE::BUILDED:
            destroy_progress_bar_signal.emit();
            destroy_crop_ready_sign.emit();
            stop_plant();
            fence_visible = false;
            ground_visible = false;
            building_->set_visible(true);
            break;
    }
    refresh_plot_menu();
    if (tree()) tree()->mark_dirty();
}

void PlotNode::make_progress_bar(const plotData& p) {
    auto* bar = make_child<UI::Plot_Progress_Bar>();
    bar->position = {(SIZE - bar->width) / 2, SIZE - 26};
    // The bar must be connected before the emit below, which gives it its first values; later ones
    // come through show_growth on the same signal.
    set_progress_bar.connect(*bar, "set_val", [bar](double c, double m) { bar->set_val(c, m); });
    destroy_progress_bar_signal.connect(*bar, "destroy_self", [bar] { bar->destroy_self(); });
    set_progress_bar.emit(p.inner_timer, p.plant_growtime);
}

void PlotNode::make_crop_ready_sign() {
    // Must come before the connect below: here it removes the sign of an earlier redraw, while
    // emitted later it would take the new one too.
    destroy_crop_ready_sign.emit();
    auto* sign = sign_place_->make_child<Plot_nodes::warnings::crop_ready>();
    destroy_crop_ready_sign.connect(*sign, "destroy_self", [sign] { sign->destroy_self(); });
}

void PlotNode::open_assign_menu(int worker_ID) {
    const plotData* p = record();
    if (!p || p->plot_state == PLOT_STATE::LOCKED || p->plot_state == PLOT_STATE::CAN_BUY) return;
    worker_post::add_assign_button(game_, *this, plot_ID, zone_ID, worker_ID, {SIZE, SIZE});
}

void PlotNode::try_to_unlock_plot() {
    const plotData* p = record();
    if (!p || p->plot_state != PLOT_STATE::LOCKED) return;
    // With level_needed 5, a player of level 4 stops here and one of level 5 goes on. Plots past
    // LOCKED have already left above, so a repeated call cannot put a bought plot back on sale.
    if (game_.Global->get_player_data().level < level_needed) return;
    manager()->set_plot_state(plot_ID, PLOT_STATE::CAN_BUY);
    change_appearence_on_state_change();
}

void PlotNode::update_building_timer(int /*time_sec*/) {
    // The site reads the countdown from the record; it only has to be drawn again.
    if (tree()) tree()->mark_dirty();
}

int PlotNode::get_fence_level() const {
    const plotData* p = record();
    return p ? p->fence_type : 0;
}

void PlotNode::check_if_worker_is_on_a_plot() {
    const plotData* p = record();
    // worker_added keeps a second call from putting another figure on the plot; past this line the
    // optional worker ID is known to hold a value.
    if (!p || !p->worker_assigned_id || worker_added) return;
    assigned_worker_level = game_.WorkersManager->worker_level(zone_ID, *p->worker_assigned_id);
    // It walks along the plot's front edge, below the growth bar, clear of the row in front.
    constexpr float FIGURE = 64;
    // The figure overhangs by 12 at both ends: it starts at -12, and from the end point SIZE - 52
    // its width of 64 reaches SIZE + 12.
    worker_post::add_worker_figure(game_, *this, worker_action, *p->worker_assigned_id, plot_ID, zone_ID,
                                   assigned_worker_level, {-12, SIZE - 18}, {SIZE - FIGURE + 12, SIZE - 18});
    worker_added = true;
}

void PlotNode::emit_action_signal_for_worker() {
    worker_action.emit();
}

// Without clearing worker_added, check_if_worker_is_on_a_plot would skip the next worker. The save
// comes last, after the record has lost the old one.
void PlotNode::remove_worker() {
    ZoneManager* m = manager();
    if (plotData* p = m ? m->get_plot_data_by_ID(plot_ID) : nullptr) p->worker_assigned_id.reset();
    worker_added = false;
    assigned_worker_level = 0;
    game_.SaveLoadManager->Save_Data();
}

// At most two items fly, whatever the amount: quant 2 or 5 sends one each with direction 1 and 2,
// quant 1 a single item with direction 0.
void PlotNode::send_harvest_flying(int quant, engine::Vec2 destination) {
    // Read from the cached crop, not the record: a redraw to CAN_PLANT leaves plant_data alone, so
    // the picture is still at hand once the record has moved on.
    const std::string sprite = plant_data ? plant_data->product_sprite : std::string();
    if (quant >= 2) {
        make_child<Items::flying_item>(sprite, 1, destination);
        make_child<Items::flying_item>(sprite, 2, destination);
    } else {
        make_child<Items::flying_item>(sprite, 0, destination);
    }
}

void PlotNode::destroy_progress_bar() {
    destroy_progress_bar_signal.emit();
}

bool PlotNode::is_plot_have_seed_for_ach() const {
    const plotData* p = record();
    return p && p->has_crop();
}

bool PlotNode::is_plot_locked_for_ach() const {
    const plotData* p = record();
    return p && (p->plot_state == PLOT_STATE::LOCKED || p->plot_state == PLOT_STATE::CAN_BUY);
}

// False means the plot is hidden or has no record. Otherwise the tap counts as taken, even if it
// only brought up a hint.
bool PlotNode::tap_plot() {
    if (!is_visible_in_tree()) return false;
    const plotData* p = record();
    if (!p) return false;
    if (p->plot_state == PLOT_STATE::PLANTED) {
        if (zone_facts(zone_ID).tutorial) game_.Global->tutorial.on(TutorialEvent::PlantedPlotTapped);
        manager()->add_compost_to_plot(plot_ID);
        game_.SoundManager->play_shov_sound();
        // The record is read again because the compost call may have changed it: still PLANTED
        // means none went in. The sound plays in both cases.
        if (const plotData* still = record(); still && still->plot_state == PLOT_STATE::PLANTED)
            show_tap_hint(*still);  // the heap was empty
    } else if (p->plot_state == PLOT_STATE::HARVESTABLE) {
        harvest_tap(*p);
    } else {
        show_tap_hint(*p);
    }
    return true;
}

void PlotNode::harvest_tap(const plotData& p) {
    ZoneManager* m = manager();
    // The crop may not have been taken yet, so it is looked up once more before giving up; if that
    // fails too, the tap is logged and the plot left as it is.
    if (!plant_data) take_crop_record();
    if (!plant_data) {
        engine::log_line(m->manager_name() + ": unknown crop " + p.plant_ID + " on plot " +
                         std::to_string(plot_ID));
        return;
    }
    const std::string product = plant_data->product_ID;
    int multiplier = game_.Global->check_if_token_active(Global::TOKEN_DOUBLE_PRODUCTION) ? 2 : 1;
    if (!game_.InventoryManager->check_if_shop_and_item_filled(zone_ID, product)) {
        m->harvest_crop(plot_ID, multiplier);
        return;
    }
    // The shop has no room for this product, so the manager tries to sell first and the shop is
    // asked again. If it is still full, harvest_crop is not called and the crop waits for a later
    // tap.
    m->try_to_autosell();
    if (!game_.InventoryManager->check_if_shop_and_item_filled(zone_ID, product))
        m->harvest_crop(plot_ID, multiplier);
}

// The target is the plot's own SIZE square, so parts that stick out, such as the sign above it or
// a worker at the edge, do not widen it.
bool PlotNode::hit_test(engine::Vec2 global_point) const {
    engine::Vec2 g = global_position();
    return is_visible_in_tree() && engine::Rect{g.x, g.y, SIZE, SIZE}.contains(global_point);
}

bool PlotNode::on_tap(engine::Vec2 /*global_point*/) {
    return tap_plot();
}

std::string PlotNode::display_text() const {
    const plotData* p = record();
    if (!p) return {};
    std::string s = std::string(plot_state_name(p->plot_state));
    if (p->has_crop()) s += " " + p->plant_ID + " stage " + std::to_string(p->plant_stage);
    if (p->plot_state == PLOT_STATE::LOCKED) s += " lvl. " + std::to_string(level_needed);
    return s;
}

}  // namespace orvik
