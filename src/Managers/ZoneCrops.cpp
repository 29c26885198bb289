// The crop cycle of a zone: planting, fertilising, growth, harvest and digging up.
#include "Managers/AchievementManager.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/InventoryManager.h"
#include "Managers/PlantDatabase.h"
#include "Managers/QuestManager.h"
#include "Managers/SoundManager.h"
#include "Managers/Tutorial.h"
#include "Managers/WorkersManager.h"
#include "Managers/ZoneManager.h"
#include "engine/Log.h"
#include "plants/plant_resource.h"

namespace orvik {

namespace {

// PLOT_STATE alone decides this, so an unfertilised plot counts too; sell_crop uses it to refuse
// plots with nothing standing.
bool bears_crop(PLOT_STATE s) {
    return s == PLOT_STATE::PLANTED || s == PLOT_STATE::FERTILIZED || s == PLOT_STATE::HARVESTABLE;
}

}  // namespace

// Every check comes before the first write, so a refusal leaves the plot as it was. Planting does
// not start growth: the plot waits as PLANTED until add_compost_to_plot makes it FERTILIZED, the
// state on_timer looks for. No price is taken here.
bool ZoneManager::plant_crop(const plant_resource& plant_data, int plot_ID) {
    plotData* p = get_plot_data_by_ID(plot_ID);
    if (!p) {
        engine::log_line(manager_name() + ": no plot " + std::to_string(plot_ID));
        return false;
    }
    if (p->plot_state != PLOT_STATE::CAN_PLANT) {
        engine::log_line(manager_name() + ": plot " + std::to_string(plot_ID) + " is not free for planting");
        return false;
    }
    if (plant_data.zone_ID != zone_) {
        engine::log_line(manager_name() + ": " + plant_data.plant_ID + " does not grow in the " +
                         facts().word + " zone");
        return false;
    }
    p->plot_state = PLOT_STATE::PLANTED;
    p->plant_ID = plant_data.plant_ID;
    p->plant_max_stage = plant_data.max_stage;
    p->plant_growtime = plant_data.stage_growtime;
    p->inner_timer = 0;
    // Stages count from 1, and the crop is ripe on reaching plant_max_stage. With a max_stage of 3
    // it goes through two timed runs, 1 to 2 and 2 to 3.
    p->plant_stage = 1;
    p->fertilized = false;
    if (PlotObject* node = get_plot_node_by_ID(plot_ID)) {
        // The node keeps the address, not a copy, so the resource passed in must outlive its use
        // by the node.
        node->plant_data = &plant_data;
        node->change_appearence_on_state_change();
    }
    check_workers_on_command();
    save_plots();
    return true;
}

bool ZoneManager::add_compost_to_plot(int plot_ID) {
    plotData* p = get_plot_data_by_ID(plot_ID);
    if (!p) {
        engine::log_line(manager_name() + ": no plot " + std::to_string(plot_ID));
        return false;
    }
    // Compost on anything but a planted crop would make an empty or ripe plot "fertilised".
    if (p->plot_state != PLOT_STATE::PLANTED) return false;
    // Compost is taken only after the plot has passed its checks, so a refused plot costs nothing.
    // With an empty heap this fails and the plot stays PLANTED.
    if (!take_compost(1)) return false;
    p->plot_state = PLOT_STATE::FERTILIZED;
    save_plots();
    // Redrawn in every zone, so a hidden zone shows the right look when the player comes back.
    redraw(plot_ID);
    return true;
}

// Adds one tick's points to the running stage, after drawing the bar with the count before them. A
// worker of level 3 or more gives 1.5 in place of the fence sum, and the booster adds 1 to either.
// With a growtime of 10, plain growth takes ten ticks, while 1.5 + 1 = 2.5 points take four.
void ZoneManager::growth_step(plotData& p, bool speed_booster) {
    PlotObject* node = get_plot_node_by_ID(p.ID);
    if (node) node->show_growth(p.inner_timer, p.plant_growtime);
    int worker_level = node ? node->assigned_worker_level : 0;
    double points = worker_level >= 3 ? 1.5 : 1.0 + p.fence_type;
    if (speed_booster) points += 1;
    p.inner_timer += points;
    if (p.inner_timer >= p.plant_growtime) end_stage(p);
}

// Moves the crop one stage on and lets the assigned worker act by level: from 1 it composts the
// next stage, from 2 it also harvests a ripe crop. Without a worker the level is 0 and the plot
// waits for the player.
void ZoneManager::end_stage(plotData& p) {
    const int id = p.ID;
    p.plant_stage += 1;
    int worker = p.worker_assigned_id ? roster_level(*p.worker_assigned_id) : 0;
    if (p.plant_stage >= p.plant_max_stage) {
        p.plot_state = PLOT_STATE::HARVESTABLE;
        if (worker >= 2) {
            const plant_resource* crop = game_.PlantDatabase->get_plant_by_id(p.plant_ID);
            std::string product = crop ? crop->product_ID : std::string();
            // harvest_crop does not ask whether the shop has room, so it is asked here. When the
            // item is full the crop stays HARVESTABLE and nothing is lost.
            if (!game_.InventoryManager->check_if_shop_and_item_filled(zone_, product)) {
                // The harvest must come first: it puts the plot back to PLANTED, the one state
                // add_compost_to_plot accepts.
                harvest_crop(id, worker_multiplier(worker, double_production_active()));
                add_compost_to_plot(id);
            } else {
                show_shop_full_sign();
                // A cart sent off makes room, so the workers look again, this crop's too.
                if (try_to_autosell()) check_workers_on_command();
            }
        }
    } else {
        // Back to PLANTED, so each stage needs its own compost. Points beyond the growtime are
        // dropped: 12.5 against 11 loses 1.5.
        p.plot_state = PLOT_STATE::PLANTED;
        p.inner_timer = 0;
        if (worker >= 1) add_compost_to_plot(id);
    }
    // Drawn after the worker's harvest or compost, so the node is asked to show the final state.
    if (PlotObject* node = get_plot_node_by_ID(id)) {
        node->change_appearence_on_state_change();
        node->emit_action_signal_for_worker();
    }
    save_plots();
}

// Turns a ripe crop into goods, quest progress and experience, then restarts the same crop at
// stage 1. It needs no node: a plot without one is harvested through the database, only without
// redraw or flight.
bool ZoneManager::harvest_crop(int plot_ID, int quant_multiplier) {
    plotData* p = get_plot_data_by_ID(plot_ID);
    if (!p) {
        engine::log_line(manager_name() + ": no plot " + std::to_string(plot_ID));
        return false;
    }
    // Only a ripe crop yields goods; anything else would hand out goods for nothing.
    if (p->plot_state != PLOT_STATE::HARVESTABLE) {
        engine::log_line(manager_name() + ": plot " + std::to_string(plot_ID) +
                         " has nothing ripe to harvest");
        return false;
    }
    // Refused before anything is paid or reset; a multiplier of 0 would otherwise clear the ripe
    // crop for no goods.
    if (quant_multiplier < 1 || quant_multiplier > 4) {
        engine::log_line(manager_name() + ": harvest multiplier " + std::to_string(quant_multiplier) +
                         " refused");
        return false;
    }
    PlotObject* node = get_plot_node_by_ID(plot_ID);
    // The record decides which crop stands here. The node's resource is used only if it has the
    // same plant_ID; otherwise the database is asked.
    const plant_resource* crop = node && node->plant_data && node->plant_data->plant_ID == p->plant_ID
                                     ? node->plant_data
                                     : game_.PlantDatabase->get_plant_by_id(p->plant_ID);
    if (!crop) {
        engine::log_line(manager_name() + ": unknown crop " + p->plant_ID + " on plot " +
                         std::to_string(plot_ID));
        return false;
    }
    // The achievement counts the multiplier, not the goods: a doubled harvest of 3 units adds 2
    // here but 6 to the inventory.
    ach_harvest_crop_for_achievement.emit(AchievementManager::ACH_CROPS, quant_multiplier);
    if (facts().tutorial) game_.Global->tutorial.on(TutorialEvent::FarmHarvested);
    int quantity =
        game_.InventoryManager->random_quant(crop->product_quantity_min, crop->product_quantity_max);
    int total = quantity * quant_multiplier;
    game_.InventoryManager->add_item_to_inventory(crop->product_ID, total, zone_);
    game_.QuestManager->submit_to_quest(crop->product_ID, total);
    // plant_ID, growtime and max stage are kept, so the crop regrows without new seed once it is
    // composted.
    p->plot_state = PLOT_STATE::PLANTED;
    p->inner_timer = 0;
    p->plant_stage = 1;
    p->fertilized = false;
    if (node) node->change_appearence_on_state_change();
    set_harvested_item_to_fly(node, quant_multiplier);
    game_.Global->add_exp(static_cast<long long>(crop->exp_for_gather) * quant_multiplier);
    check_workers_on_command();
    save_plots();
    return true;
}

// The old sign goes first, so repeated calls while the shop is full do not pile up signs.
void ZoneManager::show_shop_full_sign() {
    destroy_shop_full_sign();
    if (shop_node) shop_node->show_shop_full_sign();
}

// Sound and flight are for show only and are left out for a hidden zone; the goods are already in
// the inventory by then.
void ZoneManager::set_harvested_item_to_fly(PlotObject* plot_node, int quant) {
    if (!plot_node || !is_shown_zone()) return;
    game_.SoundManager->play_gather_sound();
    plot_node->send_harvest_flying(quant, shop_coords);
}

bool ZoneManager::sell_crop(const plant_resource& plant_data, int plot_ID) {
    plotData* p = get_plot_data_by_ID(plot_ID);
    if (!p) {
        engine::log_line(manager_name() + ": no plot " + std::to_string(plot_ID));
        return false;
    }
    // Only a standing crop can be dug up, and only its own seed price is paid back.
    if (!bears_crop(p->plot_state) || p->plant_ID != plant_data.plant_ID) {
        engine::log_line(manager_name() + ": plot " + std::to_string(plot_ID) + " has no " +
                         plant_data.plant_ID + " to dig up");
        return false;
    }
    // Emptying the record also guards the refund: a second call finds CAN_PLANT and is refused, so
    // one seed is paid back once. The fence and the assigned worker are not touched here.
    p->plot_state = PLOT_STATE::CAN_PLANT;
    p->plant_ID.clear();
    p->inner_timer = 0;
    p->plant_stage = 0;
    p->plant_growtime = 0;
    p->fertilized = false;
    PlotObject* node = get_plot_node_by_ID(plot_ID);
    if (node) node->destroy_progress_bar();
    game_.Global->give_money(plant_data.base_cost_silver, plant_data.base_cost_gold,
                             plant_data.base_cost_gems);
    if (node) {
        // Dropped before the redraw, so the node no longer points at the crop that was dug up.
        node->plant_data = nullptr;
        node->change_appearence_on_state_change();
    }
    save_plots();
    return true;
}

}  // namespace orvik
