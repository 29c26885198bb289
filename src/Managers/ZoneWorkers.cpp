// The workers at a zone's posts: putting them on and taking them off, the sweep that lets
// every plot worker act, and the figures' clock.
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/InventoryManager.h"
#include "Managers/PlantDatabase.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/WorkersManager.h"
#include "Managers/ZoneManager.h"
#include "engine/Log.h"
#include "plants/plant_resource.h"

namespace orvik {

namespace {

// The heap worker's counter limit by level: an addition every 9, 6, 3 and 2 seconds.
int compost_limit(int level) {
    if (level <= 1) return ZoneManager::COMPOST_TIMER_SLOW;
    if (level == 2) return ZoneManager::COMPOST_TIMER_MED;
    if (level == 3) return ZoneManager::COMPOST_TIMER_FAST;
    return ZoneManager::COMPOST_TIMER_SUPERFAST;
}

// The factory worker's extra progress per second by level.
int factory_bonus(int level) {
    if (level <= 1) return 2;
    if (level == 2) return 3;
    if (level == 3) return 4;
    return 6;
}

bool owned(PLOT_STATE s) {
    return s != PLOT_STATE::LOCKED && s != PLOT_STATE::CAN_BUY;
}

}  // namespace

int ZoneManager::worker_multiplier(int worker_level, bool double_production) {
    const int m = worker_level >= 4 ? 2 : 1;
    return double_production ? m * 2 : m;
}

int ZoneManager::roster_level(int worker_ID) const {
    return game_.WorkersManager->worker_level(zone_, worker_ID);
}

std::optional<int> ZoneManager::get_plot_id_for_worker(int wrkrid) const {
    if (wrkrid == 0) return std::nullopt;
    if (worker_assigned_to_compost == wrkrid) return Global::PLOT_COMPOST;
    if (worker_assigned_to_factory == wrkrid) return Global::PLOT_FACTORY;
    for (const plotData& p : farm_plots)
        if (p.worker_assigned_id == wrkrid) return p.ID;
    return std::nullopt;
}

bool ZoneManager::assign_worker_to_plot(int worker_ID, int plot_ID) {
    const c_worker* w = game_.WorkersManager->get_worker_by_id(zone_, worker_ID);
    if (!w || !w->available) {
        engine::log_line(manager_name() + ": worker " + std::to_string(worker_ID) + " is not hired here");
        return false;
    }
    if (plot_ID == Global::PLOT_COMPOST) {
        remove_worker_from_compost();
        remove_worker_from_plot(Global::PLOT_COMPOST);
        remove_worker_from_other_plots(worker_ID);
        worker_assigned_to_compost = worker_ID;
        compost_worker_assigned.emit(worker_ID);
        compost_current_worker_timer = compost_limit(w->level);
        game_.SaveLoadManager->Save_player_data();
        return true;
    }
    if (plot_ID == Global::PLOT_FACTORY) {
        // The factory takes a worker once it stands: before that nothing there runs.
        if (factory_level < 0) {
            engine::log_line(manager_name() + ": the factory is not built; no worker for it");
            return false;
        }
        remove_worker_from_factory();
        remove_worker_from_plot(Global::PLOT_FACTORY);
        remove_worker_from_other_plots(worker_ID);
        worker_assigned_to_factory = worker_ID;
        factory_worker_assigned.emit(worker_ID);
        worker_timer_bonus_to_factory = factory_bonus(w->level);
        game_.SaveLoadManager->Save_player_data();
        return true;
    }
    plotData* p = get_plot_data_by_ID(plot_ID);
    if (!p || !owned(p->plot_state)) {
        engine::log_line(manager_name() + ": no plot " + std::to_string(plot_ID) +
                         " of the player's to post " + std::to_string(worker_ID) + " on");
        return false;
    }
    if (p->worker_assigned_id) remove_worker_from_plot(plot_ID);
    remove_worker_from_other_plots(worker_ID);
    p->worker_assigned_id = worker_ID;
    if (PlotObject* node = get_plot_node_by_ID(plot_ID)) node->check_if_worker_is_on_a_plot();
    check_workers_on_command();
    save_plots();
    return true;
}

void ZoneManager::remove_worker_figures(int plot_ID) {
    for (engine::Node* n : game_.tree().get_nodes_in_group(WorkerFigure::WORKERS_GROUP)) {
        auto* figure = dynamic_cast<WorkerFigure*>(n);
        if (figure && figure->zone_ID == zone_ && figure->plot_ID == plot_ID) n->queue_free();
    }
}

void ZoneManager::remove_worker_from_plot(int plot_ID) {
    if (plot_ID == Global::PLOT_COMPOST) {
        compost_worker_removed.emit();
    } else if (plot_ID == Global::PLOT_FACTORY) {
        factory_worker_removed.emit();
    } else if (PlotObject* node = get_plot_node_by_ID(plot_ID)) {
        node->remove_worker();
    } else if (plotData* p = get_plot_data_by_ID(plot_ID)) {
        // A plot without its object (none in the world yet): the record alone.
        p->worker_assigned_id.reset();
        save_plots();
    }
    remove_worker_figures(plot_ID);
}

void ZoneManager::remove_worker_from_other_plots(int worker_ID) {
    if (worker_ID == worker_assigned_to_compost) {
        remove_worker_from_compost();
        remove_worker_from_plot(Global::PLOT_COMPOST);
    } else if (worker_ID == worker_assigned_to_factory) {
        remove_worker_from_factory();
        remove_worker_from_plot(Global::PLOT_FACTORY);
    }
    for (plotData& p : farm_plots) {
        if (p.worker_assigned_id != worker_ID) continue;
        p.worker_assigned_id.reset();
        remove_worker_from_plot(p.ID);
    }
}

void ZoneManager::remove_worker_from_compost() {
    compost_current_worker_timer = COMPOST_TIMER_SLOW;
    worker_assigned_to_compost = 0;
}

void ZoneManager::remove_worker_from_factory() {
    worker_timer_bonus_to_factory = 0;
    worker_assigned_to_factory = 0;
}

// The heap's period and the factory's bonus are not saved: every start rebuilds them from the
// saved post, the posted worker's level or, for an empty post (or one naming nobody of the
// roster), what a removal leaves. A start thus finds the pace the game had when it closed.
void ZoneManager::check_for_worker_on_compost() {
    if (worker_assigned_to_compost == 0 ||
        !assign_worker_to_plot(worker_assigned_to_compost, Global::PLOT_COMPOST))
        remove_worker_from_compost();
}

void ZoneManager::check_for_worker_on_factory() {
    if (worker_assigned_to_factory == 0 ||
        !assign_worker_to_plot(worker_assigned_to_factory, Global::PLOT_FACTORY))
        remove_worker_from_factory();
}

void ZoneManager::open_assign_menu_for_each_plot(int worker_ID) {
    for (PlotObject* node : plot_nodes) node->open_assign_menu(worker_ID);
    open_compost_assign_worker.emit(worker_ID);
    open_factory_assign_worker.emit(worker_ID);
    show_darken_BG.emit();
}

bool ZoneManager::shop_takes(const plotData& p) const {
    const plant_resource* crop = game_.PlantDatabase->get_plant_by_id(p.plant_ID);
    return crop && !game_.InventoryManager->check_if_shop_and_item_filled(zone_, crop->product_ID);
}

void ZoneManager::check_workers_on_command() {
    // Index loop: a harvest starts a sweep of its own, which touches records but never the list.
    for (std::size_t i = 0; i < farm_plots.size(); ++i) {
        plotData& p = farm_plots[i];
        if (!p.has_crop() || !p.worker_assigned_id) continue;
        const int id = p.ID;
        const int level = roster_level(*p.worker_assigned_id);
        if (p.plot_state == PLOT_STATE::HARVESTABLE) {
            if (level >= 2) {
                if (shop_takes(p)) {
                    // The harvest's own sweep fertilises the plot again; this call then finds it
                    // fertilised and takes no second unit for the same stage.
                    harvest_crop(id, worker_multiplier(level, double_production_active()));
                    add_compost_to_plot(id);
                } else {
                    show_shop_full_sign();
                }
            }
        } else if (p.plot_state == PLOT_STATE::PLANTED && p.build_time <= 0) {
            add_compost_to_plot(id);
        }
    }
    // The harvest and the fertilising redraw their plot and write the plot file themselves, so
    // a sweep that found nothing to do writes nothing.
}

void ZoneManager::workers_timer() {
    for (engine::Node* n : game_.tree().get_nodes_in_group(WorkerFigure::WORKERS_GROUP)) {
        if (n->is_queued_for_deletion()) continue;
        if (auto* figure = dynamic_cast<WorkerFigure*>(n)) figure->on_timer();
    }
}

}  // namespace orvik
