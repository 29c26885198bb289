// Buying plots, fence upgrades, the construction countdown and the build mode of a zone.
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/ZoneManager.h"
#include "engine/Log.h"

namespace orvik {

namespace {

// The states of a plot that is the player's and not under construction. BUILDED is left out, so a
// running construction cannot be started again.
bool owned(PLOT_STATE s) {
    return s == PLOT_STATE::CAN_PLANT || s == PLOT_STATE::PLANTED || s == PLOT_STATE::FERTILIZED ||
           s == PLOT_STATE::HARVESTABLE;
}

}  // namespace

// Checks the price, then the plot, then the money, so a refused purchase has changed no record.
bool ZoneManager::buy_plot_with_ID(int id, long long c_silver, long long c_gold, long long c_gems) {
    // With a negative part the sum below could mislead: 5 silver and -5 gold add up to 0 and would
    // pass for a free plot.
    if (c_silver < 0 || c_gold < 0 || c_gems < 0) {
        engine::log_line(manager_name() + ": a price below zero is refused");
        return false;
    }
    plotData* p = nullptr;
    for (auto& r : farm_plots)
        if (r.ID == id && r.plot_state == PLOT_STATE::CAN_BUY) {
            p = &r;
            break;
        }
    if (!p) {
        engine::log_line(manager_name() + ": plot " + std::to_string(id) + " is not for sale");
        return false;
    }
    if (!game_.Global->take_money(c_silver, c_gold, c_gems)) {
        engine::log_line("not enough money");
        return false;
    }
    // May be null when the plot has no object in the world; the record is changed all the same.
    PlotObject* node = get_plot_node_by_ID(id);
    // Keeps the end of this construction from raising the fence.
    p->upgrade_needed = false;
    // A paid plot becomes a building site that turns into CAN_PLANT when its countdown ends; a
    // free one can be planted at once.
    if (c_silver + c_gold + c_gems != 0) {
        p->prev_state = PLOT_STATE::CAN_PLANT;
        p->plot_state = PLOT_STATE::BUILDED;
        p->build_time = building_time();
        if (node) node->update_building_timer(p->build_time);
        // Must follow the change of state: a plot under construction counts as bought, one still
        // for sale does not.
        check_if_all_plots_achievement_should_fire();
    } else {
        p->plot_state = PLOT_STATE::CAN_PLANT;
    }
    save_plots();
    game_.screens().open_build_menu_for_each_plot();
    if (node) node->change_appearence_on_state_change();
    return true;
}

// Starts the construction only; the fence is raised when the countdown ends. No money is taken
// here.
bool ZoneManager::upgrade_plot_by_ID(int id) {
    bool upgraded = false;
    for (auto& p : farm_plots) {
        if (p.ID != id) continue;
        if (p.fence_type >= 2) {
            engine::log_line("plot maxed out");
            continue;
        }
        // A plot not owned, or one already being built, would come back from this
        // construction to a state it cannot leave.
        if (!owned(p.plot_state)) {
            engine::log_line(manager_name() + ": plot " + std::to_string(id) + " cannot be fenced while " +
                             plot_state_name(p.plot_state));
            continue;
        }
        p.upgrade_needed = true;
        // Remembers what to go back to: a PLANTED plot with fence 1 is BUILDED for the countdown,
        // then PLANTED again with fence 2.
        p.prev_state = p.plot_state;
        p.plot_state = PLOT_STATE::BUILDED;
        p.build_time = building_time();
        if (PlotObject* node = get_plot_node_by_ID(id)) {
            node->change_appearence_on_state_change();
            node->update_building_timer(p.build_time);
        }
        save_plots();
        upgraded = true;
    }
    if (!upgraded) engine::log_line("plot not found");
    return upgraded;
}

void ZoneManager::building_on_timer(plotData& p) {
    // Leaves plots without a countdown alone. With build_time 2, the first tick leaves 1 and the
    // second reaches 0 and finishes the construction.
    if (p.build_time <= 0) return;
    p.build_time -= 1;
    if (PlotObject* node = get_plot_node_by_ID(p.ID)) node->update_building_timer(p.build_time);
    if (p.build_time <= 0) upgrade_plot_by_node(p);
}

// Ends a construction, whether of a purchase or a fence. The result is false only when a wanted
// fence was already at 2; the plot leaves the building state even then.
bool ZoneManager::upgrade_plot_by_node(plotData& p) {
    // A record whose way back is itself (a damaged save) would stay a building site for good.
    if (p.prev_state == PLOT_STATE::BUILDED || p.prev_state == PLOT_STATE::LOCKED ||
        p.prev_state == PLOT_STATE::CAN_BUY) {
        engine::log_line(manager_name() + ": plot " + std::to_string(p.ID) + " had no state to return to");
        p.prev_state = p.has_crop() ? PLOT_STATE::PLANTED : PLOT_STATE::CAN_PLANT;
    }
    bool raised = true;
    if (p.upgrade_needed) {
        if (p.fence_type < 2) {
            p.fence_type += 1;
        } else {
            engine::log_line("plot maxed out");
            engine::log_line("plot not found");
            raised = false;
        }
    }
    // The record is complete before the redraw and the save, so both work from the finished plot.
    p.plot_state = p.prev_state;
    p.upgrade_needed = false;
    p.build_time = 0;
    redraw(p.ID);
    save_plots();
    return raised;
}

void ZoneManager::check_build_timers_on_token() {
    // Shortens running countdowns to the present building time and lengthens none: with a limit of
    // 30, a plot at 50 drops to 30 and one at 20 stays.
    int limit = building_time();
    for (auto& p : farm_plots)
        if (p.build_time > limit) p.build_time = limit;
}

void ZoneManager::open_build_menu_for_each_plot() {
    // Plots are called directly, while the compost, factory and shop menus and the dark background
    // are asked for by signal.
    for (PlotObject* n : plot_nodes) n->open_plot_menu();
    open_compost_menu.emit();
    open_factory_menu.emit();
    open_shop_menu.emit();
    show_darken_BG.emit();
}

}  // namespace orvik
