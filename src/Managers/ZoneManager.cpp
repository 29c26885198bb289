/*
 * Keeps a zone's plot records beside the plot nodes on screen, restores them from saved data and
 * drives the zone's clock. start() gathers the nodes and makes one blank record for each; loading
 * only fills records that exist, so it must come after. From then on the records hold the state
 * and the nodes are redrawn from calls here, the two being matched by plot ID. Each tick runs the
 * heap, factory, travel and workers before it builds and grows the plots.
 */
#include "Managers/ZoneManager.h"

#include <algorithm>

#include "Managers/AchievementManager.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/LevelChanger.h"
#include "Managers/PlantDatabase.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/SavedRecordChecks.h"
#include "engine/Log.h"

namespace orvik {

ZoneManager::ZoneManager(Game& game, Zone zone) : game_(game), zone_(zone) {
    // Slots exist from construction on, so get_slot_data works before start(); the plot lists stay
    // empty until then.
    init_factory_on_ready();
}

ZoneManager::~ZoneManager() = default;

// Nodes come before records, which are copied from them. Plots and factory slots are both reset to
// start values, so saved data loaded earlier is lost and must be loaded again.
void ZoneManager::start() {
    collect_plot_nodes();
    build_records();
    init_factory_on_ready();
    try_to_autosell();
    check_for_connecting_ach_signals();
}

void ZoneManager::check_for_connecting_ach_signals() {
    // The handlers below hold this manager by reference, so it must live as long as the
    // connections.
    AchievementManager& ach = game_.AchievementManager->get_ach_man_node();
    // The connections last for the run: connecting again at a cloud reload adds nothing.
    if (ach.should_incremental_signal_be_connected(AchievementManager::ACH_CROPS))
        ach_harvest_crop_for_achievement.connect(
            ach, "increment_achievement",
            [&ach](std::string type, int count) { ach.increment_achievement(type, count); });
    if (ach.should_incremental_signal_be_connected(AchievementManager::ACH_PRODUCTS))
        ach_factory_production_for_achievement.connect(
            ach, "increment_achievement",
            [&ach](std::string type, int count) { ach.increment_achievement(type, count); });
}

void ZoneManager::collect_plot_nodes() {
    plot_nodes.clear();
    for (engine::Node* n : game_.tree().get_nodes_in_group("farm_plots")) {
        auto* plot = dynamic_cast<PlotObject*>(n);
        // A node queued for deletion can still be in the group; keeping it would leave a dangling
        // pointer in plot_nodes once it is freed.
        if (plot && plot->zone_ID == zone_ && !n->is_queued_for_deletion()) plot_nodes.push_back(plot);
    }
}

void ZoneManager::build_records() {
    farm_plots.clear();
    for (PlotObject* node : plot_nodes) {
        plotData p;
        p.ID = node->plot_ID;
        p.zone_ID = facts().word;
        p.plot_type = node->plot_type;
        p.plot_state = node->plot_state;
        farm_plots.push_back(p);
    }
}

// Leaves blank records and empty slots; load_plots and load_factory have to follow to bring the
// saved ones in.
void ZoneManager::cloud_reload() {
    start();
}

bool ZoneManager::is_shown_zone() const {
    return game_.LevelChanger->current_zone == zone_;
}
bool ZoneManager::production_speed_active() const {
    return game_.Global->check_if_token_active(Global::TOKEN_PRODUCTION_SPEED);
}
bool ZoneManager::double_production_active() const {
    return game_.Global->check_if_token_active(Global::TOKEN_DOUBLE_PRODUCTION);
}
int ZoneManager::building_time() const {
    return game_.Global->get_building_time();
}
void ZoneManager::save_plots() {
    game_.SaveLoadManager->Save_Data();
}

void ZoneManager::redraw(int plot_ID) {
    if (PlotObject* node = get_plot_node_by_ID(plot_ID)) node->change_appearence_on_state_change();
}

// The pointer goes into the farm_plots vector, so do not keep it across build_records, which
// clears and refills the list. Null means no such plot.
plotData* ZoneManager::get_plot_data_by_ID(int id) {
    for (auto& p : farm_plots)
        if (p.ID == id) return &p;
    return nullptr;
}

const plotData* ZoneManager::get_plot_data_by_ID(int id) const {
    for (const auto& p : farm_plots)
        if (p.ID == id) return &p;
    return nullptr;
}

// plot_nodes holds bare pointers, so a node must be taken out before it goes, or the next redraw
// would touch a dead object. Its record stays and the crop grows on without it.
void ZoneManager::forget_plot_node(const PlotObject* node) {
    std::erase(plot_nodes, node);
}

PlotObject* ZoneManager::get_plot_node_by_ID(int id) const {
    for (PlotObject* n : plot_nodes)
        if (n->plot_ID == id) return n;
    return nullptr;
}

// An empty result means either no such plot or a plot without a crop; the caller cannot tell
// which.
std::string ZoneManager::get_plant_ID_by_plot_ID(int id) const {
    const plotData* p = get_plot_data_by_ID(id);
    return p ? p->plant_ID : std::string();
}

// Changes the record only: no redraw and no save, so both are left to the caller. An unknown ID is
// logged but changes nothing.
void ZoneManager::set_plot_state(int id, PLOT_STATE state) {
    engine::log_line(std::string("set state ") + plot_state_name(state) + " for plot " + std::to_string(id));
    for (auto& p : farm_plots)
        if (p.ID == id) p.plot_state = state;
}

void ZoneManager::load_plots() {
    game_.SaveLoadManager->note_refused(SaveLoadManager::SAVE_FILE_NAME,
                                        load_plots_from(game_.Global->plots_of(zone_)));
}

// Fits saved records to the plots built by start() and returns the number of refusals. For plots 1
// to 3, saved IDs 1, 2, 2, 9 fill plots 1 and 2, and the second 2 and the 9 are refused. Entries
// that are not objects are passed over uncounted.
int ZoneManager::load_plots_from(const std::vector<nlohmann::json>& saved) {
    int refused = 0;
    std::vector<int> taken;
    for (const auto& rec : saved) {
        if (!rec.is_object()) continue;
        auto id = rec.find("ID");
        if (id == rec.end() || !id->is_number()) {
            engine::log_line(manager_name() + ": saved plot without an ID skipped");
            ++refused;
            continue;
        }
        // Compared as a double, so a saved 3.0 finds plot 3, while 3.5 finds none instead of being
        // cut down to 3.
        double want = id->get<double>();
        bool found = false;
        for (auto& p : farm_plots) {
            if (static_cast<double>(p.ID) != want) continue;
            found = true;
            if (std::find(taken.begin(), taken.end(), p.ID) != taken.end()) {
                engine::log_line(manager_name() + ": plot " + std::to_string(p.ID) +
                                 " saved twice; the second skipped");
                ++refused;
                // found is already true, so a duplicate is not counted again as a missing plot.
                break;
            }
            taken.push_back(p.ID);
            // Start from a fresh record so that every field is the saved one or its start value.
            plotData fresh;
            fresh.ID = p.ID;
            fresh.zone_ID = p.zone_ID;
            const std::string where = manager_name() + ": saved plot " + std::to_string(p.ID);
            // A false result is counted but the record is still used, and the next check adds its
            // own count, so one record can add more than 1.
            if (!fresh.apply_saved(rec)) ++refused;
            refused += hold_plot_to_world(fresh, zone_, *game_.PlantDatabase, where);
            p = fresh;
        }
        if (!found) {
            engine::log_line(manager_name() + ": saved plot " + id->dump() + " is not in this zone; ignored");
            ++refused;
        }
    }
    change_node_appearence_on_load();
    return refused;
}

void ZoneManager::change_node_appearence_on_load() {
    for (PlotObject* n : plot_nodes) n->change_appearence_on_state_change();
}

void ZoneManager::on_timer() {
    compost_timer();
    factory_on_timer();
    travel_on_timer();
    // Only the shown zone runs its workers' clock, but crops grow in hidden zones too, and
    // end_stage lets workers harvest there.
    if (is_shown_zone()) workers_timer();
    bool speed = production_speed_active();
    // Index loop: a worker's harvest inside the loop touches records but never the list.
    for (std::size_t i = 0; i < farm_plots.size(); ++i) {
        // Runs before the growth test, which therefore reads build_time as this tick left it. A
        // plot still under construction does not grow.
        building_on_timer(farm_plots[i]);
        plotData& p = farm_plots[i];
        if (p.has_crop() && p.plot_state == PLOT_STATE::FERTILIZED && p.build_time <= 0)
            growth_step(p, speed);
    }
}

// Sets the level without saving or redrawing. A value outside 0 to 2 is logged and the old level
// stays; 2 is also where shop_upgrade_completed stops.
void ZoneManager::set_shop_level(int level) {
    if (level < 0 || level > 2) {
        engine::log_line(manager_name() + ": shop level " + std::to_string(level) + " out of range");
        return;
    }
    shop_level = level;
}

}  // namespace orvik
