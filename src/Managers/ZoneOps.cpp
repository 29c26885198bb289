// The zone's state as the driver dumps it, and its operations reachable by name.
#include "Managers/Game.h"
#include "Managers/Operations.h"
#include "Managers/PlantDatabase.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/ZoneManager.h"
#include "engine/Log.h"
#include "plants/plant_resource.h"

namespace orvik {

nlohmann::json ZoneManager::dump_zone() const {
    nlohmann::ordered_json z;
    SaveLoadManager::dump_zone_fields(*this, z);  // the saved ones, from the save file's table
    z["travel_flag"] = travel_flag;
    z["quest_here"] = quest_here;
    z["plots"] = nlohmann::ordered_json::array();
    for (const auto& p : farm_plots) z["plots"].push_back(p.getData());
    z["factory_slots"] = nlohmann::ordered_json::array();
    for (const auto& s : factory_slots) z["factory_slots"].push_back(s.getData());
    return nlohmann::json::parse(z.dump());
}

void ZoneManager::dump(nlohmann::json& out) const {
    if (!out.contains("zones") || !out["zones"].is_object()) out["zones"] = nlohmann::json::object();
    out["zones"][facts().word] = dump_zone();
}

namespace {

int arg_id(const Operations::Args& args, std::size_t i) {
    long long v = arg_int(args, i);
    if (v < -1'000'000 || v > 1'000'000) throw std::invalid_argument("plot number out of range");
    return static_cast<int>(v);
}

}  // namespace

void ZoneManager::register_operations(Operations& ops) {
    const std::string me = manager_name() + ".";
    ops.add(me + "add_compost", [this](const Operations::Args&) { return add_compost(); });
    ops.add(me + "take_compost", [this](const Operations::Args& a) { return take_compost(arg_id(a, 0)); });
    ops.add(me + "upgrade_compost", [this](const Operations::Args&) {
        upgrade_compost();
        return nlohmann::json(compost_level);
    });
    ops.add(me + "compost_timer", [this](const Operations::Args&) {
        compost_timer();
        return nlohmann::json(compost_timer_worker);
    });
    ops.add(me + "plant_crop", [this](const Operations::Args& a) {
        // Arguments: crop identifier, plot number.
        std::string crop_id = arg_text(a, 0);
        const plant_resource* crop = game_.PlantDatabase->get_plant_by_id(crop_id);
        if (!crop) {
            engine::log_line(manager_name() + ": unknown crop " + crop_id);
            return nlohmann::json(false);
        }
        return nlohmann::json(plant_crop(*crop, arg_id(a, 1)));
    });
    ops.add(me + "add_compost_to_plot",
            [this](const Operations::Args& a) { return add_compost_to_plot(arg_id(a, 0)); });
    ops.add(me + "harvest_crop", [this](const Operations::Args& a) {
        int m = a.size() > 1 ? arg_id(a, 1) : 1;
        return harvest_crop(arg_id(a, 0), m);
    });
    ops.add(me + "sell_crop", [this](const Operations::Args& a) {
        int id = arg_id(a, 0);
        const plant_resource* crop = game_.PlantDatabase->get_plant_by_id(get_plant_ID_by_plot_ID(id));
        if (!crop) {
            engine::log_line(manager_name() + ": plot " + std::to_string(id) +
                             " has no known crop to dig up");
            return nlohmann::json(false);
        }
        return nlohmann::json(sell_crop(*crop, id));
    });
    ops.add(me + "buy_plot_with_ID", [this](const Operations::Args& a) {
        return buy_plot_with_ID(arg_id(a, 0), arg_int(a, 1), arg_int(a, 2), arg_int(a, 3));
    });
    // The buy button's way: the plot object's own prices.
    ops.add(me + "buy_plot", [this](const Operations::Args& a) {
        int id = arg_id(a, 0);
        PlotObject* node = get_plot_node_by_ID(id);
        if (!node) {
            engine::log_line(manager_name() + ": no plot " + std::to_string(id));
            return nlohmann::json(false);
        }
        return nlohmann::json(buy_plot_with_ID(id, node->silver_cost, node->gold_cost, node->gems_cost));
    });
    ops.add(me + "upgrade_plot_by_ID",
            [this](const Operations::Args& a) { return upgrade_plot_by_ID(arg_id(a, 0)); });
    ops.add(me + "check_build_timers_on_token", [this](const Operations::Args&) {
        check_build_timers_on_token();
        return nlohmann::json(nullptr);
    });
    ops.add(me + "open_build_menu_for_each_plot", [this](const Operations::Args&) {
        open_build_menu_for_each_plot();
        return nlohmann::json(nullptr);
    });
    ops.add(me + "on_timer", [this](const Operations::Args&) {
        on_timer();
        return nlohmann::json(nullptr);
    });
    ops.add(me + "get_plot_data_by_ID", [this](const Operations::Args& a) {
        const plotData* p = get_plot_data_by_ID(arg_id(a, 0));
        return p ? nlohmann::json::parse(p->getData().dump()) : nlohmann::json(nullptr);
    });
    ops.add(me + "get_shop_level", [this](const Operations::Args&) { return get_shop_level(); });
    register_shop_operations(ops);
    register_factory_operations(ops);
}

}  // namespace orvik
