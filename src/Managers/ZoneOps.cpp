// The zone's state as the driver dumps it, and its operations reachable by name.
#include "Managers/Game.h"
#include "Managers/Operations.h"
#include "Managers/PlantDatabase.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/ZoneManager.h"
#include "engine/Log.h"
#include "plants/plant_resource.h"

namespace orvik {

// Fields go into an insertion-ordered object: the save table's first, then the ones that live only
// while the game runs, then one entry per plot record and factory slot in vector order.
nlohmann::json ZoneManager::dump_zone() const {
    nlohmann::ordered_json z;
    SaveLoadManager::dump_zone_fields(*this, z);  // the saved ones, from the save file's table
    z["travel_flag"] = travel_flag;
    z["quest_here"] = quest_here;
    // The posted workers' pace, rebuilt from their levels at every start.
    z["compost_timer_worker"] = compost_timer_worker;
    z["compost_current_worker_timer"] = compost_current_worker_timer;
    z["worker_timer_bonus_to_factory"] = worker_timer_bonus_to_factory;
    z["plots"] = nlohmann::ordered_json::array();
    for (const auto& p : farm_plots) z["plots"].push_back(p.getData());
    z["factory_slots"] = nlohmann::ordered_json::array();
    for (const auto& s : factory_slots) z["factory_slots"].push_back(s.getData());
    // The ordered and the plain JSON are different types, so the value crosses over as text.
    // Objects in the result have their keys sorted by name, while the arrays keep their order.
    return nlohmann::json::parse(z.dump());
}

void ZoneManager::dump(nlohmann::json& out) const {
    // The zones share one "zones" object, so it is created only when absent or not an object;
    // resetting it every time would drop what another zone's manager had already written.
    if (!out.contains("zones") || !out["zones"].is_object()) out["zones"] = nlohmann::json::object();
    out["zones"][facts().word] = dump_zone();
}

// The manager's name as prefix keeps the instances apart, as in "CaveManager.add_compost". The
// bound calls hold this manager, so it must outlive their use.
void ZoneManager::register_operations(Operations& ops) {
    const std::string me = manager_name() + ".";
    auto bind = [&](const char* name, auto method) { ops.bind(me + name, method, *this); };
    bind("add_compost", &ZoneManager::add_compost);
    bind("take_compost", &ZoneManager::take_compost);
    ops.bind(me + "upgrade_compost", [this] {
        upgrade_compost();
        return compost_level;
    });
    ops.bind(me + "compost_timer", [this] {
        compost_timer();
        return compost_timer_worker;
    });
    // The crop by its identifier, as a script names it.
    ops.bind(me + "plant_crop", [this](const std::string& crop_id, int plot_ID) {
        // plant_crop takes a reference, so the lookup's null has to be caught here.
        const plant_resource* crop = game_.PlantDatabase->get_plant_by_id(crop_id);
        if (!crop) {
            engine::log_line(manager_name() + ": unknown crop " + crop_id);
            return false;
        }
        return plant_crop(*crop, plot_ID);
    });
    bind("add_compost_to_plot", &ZoneManager::add_compost_to_plot);
    // Without a multiplier the harvest counts once. The worker sweep passes its own: level 4 with
    // double production gives 2 * 2 = 4.
    ops.bind(me + "harvest_crop", [this](int plot_ID, std::optional<int> multiplier) {
        return harvest_crop(plot_ID, multiplier.value_or(1));
    });
    ops.bind(me + "sell_crop", [this](int plot_ID) {
        // The caller names only the plot; the crop comes from its record.
        const plant_resource* crop = game_.PlantDatabase->get_plant_by_id(get_plant_ID_by_plot_ID(plot_ID));
        if (!crop) {
            engine::log_line(manager_name() + ": plot " + std::to_string(plot_ID) +
                             " has no known crop to dig up");
            return false;
        }
        return sell_crop(*crop, plot_ID);
    });
    bind("buy_plot_with_ID", &ZoneManager::buy_plot_with_ID);
    // The buy button's way: the plot object's own prices.
    ops.bind(me + "buy_plot", [this](int plot_ID) {
        // The prices sit on the world object, so a record alone is not enough to buy this way.
        const PlotObject* node = get_plot_node_by_ID(plot_ID);
        if (!node) {
            engine::log_line(manager_name() + ": no plot " + std::to_string(plot_ID));
            return false;
        }
        return buy_plot_with_ID(plot_ID, node->silver_cost, node->gold_cost, node->gems_cost);
    });
    bind("upgrade_plot_by_ID", &ZoneManager::upgrade_plot_by_ID);
    bind("check_build_timers_on_token", &ZoneManager::check_build_timers_on_token);
    bind("open_build_menu_for_each_plot", &ZoneManager::open_build_menu_for_each_plot);
    bind("on_timer", &ZoneManager::on_timer);
    // The answer is a copy, so changing it leaves the record alone; an unknown plot gives JSON
    // null.
    ops.bind(me + "get_plot_data_by_ID", [this](int plot_ID) {
        const plotData* p = get_plot_data_by_ID(plot_ID);
        return p ? nlohmann::json::parse(p->getData().dump()) : nlohmann::json(nullptr);
    });
    bind("get_shop_level", &ZoneManager::get_shop_level);
    // Among these, "travel_on_timer" answers with the counter after its step: 0 once the cart is
    // home.
    register_shop_operations(ops);
    register_factory_operations(ops);
}

}  // namespace orvik
