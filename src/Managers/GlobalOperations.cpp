// Global's state for the driver's dump and its operations reachable by name.
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/Operations.h"

namespace orvik {

// Exposes one Global object in two ways: dump copies its six records into a plain JSON object, and
// register_operations makes its methods callable by names that begin with "Global.". The dump only
// reads, while many of the bound operations change the same records, so a later dump shows their
// effect. The registered names are strings separate from the method pointers, so renaming a method
// in C++ does not change the name callers use.
void Global::dump(nlohmann::json& out) const {
    // The records write ordered JSON; the dump is a plain object, so they pass through text.
    out["player_data"] = nlohmann::json::parse(to_json(player_data).dump());
    out["settings"] = nlohmann::json::parse(to_json(settings).dump());
    out["building_time_buildings"] = nlohmann::json::parse(building_time_buildings.to_json().dump());
    out["tokens_quant"] = nlohmann::json::parse(tokens_quant.to_json().dump());
    out["tokens_timers"] = nlohmann::json::parse(tokens_timers.to_json().dump());
    out["tokens_timers_max"] = nlohmann::json::parse(tokens_timers_max.to_json().dump());
}

void Global::register_operations(Operations& ops) {
    // The pointer type is deduced at each call, so methods with different arguments and results,
    // const or not, share this helper. An overloaded method could not be passed without a cast,
    // because its name alone does not pick one pointer.
    auto bind = [&](const char* name, auto method) {
        ops.bind(std::string("Global.") + name, method, *this);
    };
    bind("give_money", &Global::give_money);
    bind("take_money", &Global::take_money);
    bind("do_we_have_enough_money", &Global::do_we_have_enough_money);
    bind("add_exp", &Global::add_exp);
    bind("get_exp_to_next_level", &Global::get_exp_to_next_level);
    bind("plant_crop", &Global::plant_crop);
    bind("sell_crop", &Global::sell_crop);
    bind("check_if_plots_available_for_purchase", &Global::check_if_plots_available_for_purchase);
    bind("check_for_money_availability", &Global::check_for_money_availability);
    bind("sell_shop_items", &Global::sell_shop_items);
    bind("on_Timer", &Global::on_Timer);
    bind("cloud_reload", &Global::cloud_reload);

    bind("use_token", &Global::use_token);
    bind("take_one_token", &Global::take_one_token);
    bind("check_if_token_available", &Global::check_if_token_available);
    bind("check_if_token_active", &Global::check_if_token_active);
    bind("get_token_timer", &Global::get_token_timer);
    bind("token_timers_func", &Global::token_timers_func);
    bind("check_for_travel_timers_on_token", &Global::check_for_travel_timers_on_token);
    bind("check_for_building_timers_on_token", &Global::check_for_building_timers_on_token);

    bind("get_building_time", &Global::get_building_time);
    // More than a read: it also stores the chosen length in player_data.travel_timer_max, which
    // the next operation returns without choosing again.
    bind("get_travel_time", &Global::get_travel_time);
    bind("get_current_travel_timer_max", &Global::get_current_travel_timer_max);
    bind("start_building_upgrade", &Global::start_building_upgrade);
    bind("set_building_upgrade_timers", &Global::set_building_upgrade_timers);
    bind("get_building_upgrade_timers", &Global::get_building_upgrade_timers);
    bind("decrease_building_upgrade_timers", &Global::decrease_building_upgrade_timers);
    bind("get_shop_level_by_id", &Global::get_shop_level_by_id);
    bind("get_autosell", &Global::get_autosell);
    bind("toggle_autosell", &Global::toggle_autosell);
    // The static functions take no object, so they bypass the helper and spell out the full name,
    // prefix included.
    ops.bind("Global.form_timer_string", [](double seconds) { return form_timer_string(seconds); });
    ops.bind("Global.form_timer_string_leg", [](double seconds) { return form_timer_string_leg(seconds); });
    // The result is empty at the highest level as well as for an unknown building.
    ops.bind("Global.upgrade_cost", [](std::string_view building, Zone zone, int level) {
        return upgrade_cost(building, zone, level);
    });

    bind("refuse_rewarded", &Global::refuse_rewarded);
    bind("get_tutorial_stage", &Global::get_tutorial_stage);
    bind("set_tutorial_stage", &Global::set_tutorial_stage);
    bind("set_all_tut_invisible", &Global::set_all_tut_invisible);
}

}  // namespace orvik
