// Global's state for the driver's dump and its operations reachable by name.
#include <limits>
#include <stdexcept>

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/Operations.h"

namespace orvik {

void Global::dump(nlohmann::json& out) const {
    // The records write ordered JSON; the dump is a plain object, so they pass through text.
    out["player_data"] = nlohmann::json::parse(to_json(player_data).dump());
    out["settings"] = nlohmann::json::parse(to_json(settings).dump());
    out["building_time_buildings"] = nlohmann::json::parse(building_time_buildings.to_json().dump());
    out["tokens_quant"] = nlohmann::json::parse(tokens_quant.to_json().dump());
    out["tokens_timers"] = nlohmann::json::parse(tokens_timers.to_json().dump());
    out["tokens_timers_max"] = nlohmann::json::parse(tokens_timers_max.to_json().dump());
}

namespace {
nlohmann::json none() {
    return nlohmann::json();
}

// Plot numbers, stages and levels are small; anything outside an int is a bad argument.
int int_arg(const Operations::Args& a, std::size_t i) {
    const long long v = arg_int(a, i);
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw std::invalid_argument("argument " + std::to_string(i + 1) + " is out of range");
    return static_cast<int>(v);
}

template <class T>
nlohmann::json opt(const std::optional<T>& v) {
    return v ? nlohmann::json(*v) : nlohmann::json();
}
}  // namespace

void Global::register_operations(Operations& ops) {
    using Args = Operations::Args;
    ops.add("Global.give_money", [this](const Args& a) {
        give_money(arg_int(a, 0), arg_int(a, 1), arg_int(a, 2));
        return none();
    });
    ops.add("Global.take_money", [this](const Args& a) {
        return nlohmann::json(take_money(arg_int(a, 0), arg_int(a, 1), arg_int(a, 2)));
    });
    ops.add("Global.do_we_have_enough_money", [this](const Args& a) {
        return nlohmann::json(do_we_have_enough_money(arg_int(a, 0), arg_int(a, 1), arg_int(a, 2)));
    });
    ops.add("Global.add_exp", [this](const Args& a) {
        add_exp(arg_int(a, 0));
        return none();
    });
    ops.add("Global.get_exp_to_next_level",
            [this](const Args&) { return nlohmann::json(get_exp_to_next_level()); });
    ops.add("Global.plant_crop", [this](const Args& a) {
        plant_crop(arg_zone(a, 0), int_arg(a, 1), arg_text(a, 2));
        return none();
    });
    ops.add("Global.sell_crop", [this](const Args& a) {
        sell_crop(arg_zone(a, 0), int_arg(a, 1));
        return none();
    });
    ops.add("Global.check_if_plots_available_for_purchase", [this](const Args&) {
        check_if_plots_available_for_purchase();
        return none();
    });
    ops.add("Global.check_for_money_availability", [this](const Args&) {
        check_for_money_availability();
        return none();
    });
    ops.add("Global.sell_shop_items", [this](const Args& a) {
        sell_shop_items(arg_zone(a, 0));
        return none();
    });
    ops.add("Global.on_Timer", [this](const Args&) {
        on_Timer();
        return none();
    });
    ops.add("Global.cloud_reload", [this](const Args&) {
        cloud_reload();
        return none();
    });

    ops.add("Global.use_token", [this](const Args& a) { return opt(use_token(arg_text(a, 0))); });
    ops.add("Global.take_one_token",
            [this](const Args& a) { return nlohmann::json(take_one_token(arg_text(a, 0))); });
    ops.add("Global.check_if_token_available",
            [this](const Args& a) { return nlohmann::json(check_if_token_available(arg_text(a, 0))); });
    ops.add("Global.check_if_token_active",
            [this](const Args& a) { return nlohmann::json(check_if_token_active(arg_text(a, 0))); });
    ops.add("Global.get_token_timer",
            [this](const Args& a) { return nlohmann::json(get_token_timer(arg_text(a, 0))); });
    ops.add("Global.token_timers_func", [this](const Args&) {
        token_timers_func();
        return none();
    });
    ops.add("Global.check_for_travel_timers_on_token", [this](const Args&) {
        check_for_travel_timers_on_token();
        return none();
    });
    ops.add("Global.check_for_building_timers_on_token", [this](const Args&) {
        check_for_building_timers_on_token();
        return none();
    });

    ops.add("Global.get_building_time", [this](const Args&) { return nlohmann::json(get_building_time()); });
    ops.add("Global.get_travel_time", [this](const Args&) { return nlohmann::json(get_travel_time()); });
    ops.add("Global.get_current_travel_timer_max",
            [this](const Args&) { return nlohmann::json(get_current_travel_timer_max()); });
    ops.add("Global.start_building_upgrade", [this](const Args& a) {
        return nlohmann::json(start_building_upgrade(arg_text(a, 0), arg_zone(a, 1)));
    });
    ops.add("Global.set_building_upgrade_timers", [this](const Args& a) {
        return nlohmann::json(set_building_upgrade_timers(arg_text(a, 0), arg_zone(a, 1), arg_int(a, 2)));
    });
    ops.add("Global.get_building_upgrade_timers", [this](const Args& a) {
        return opt(get_building_upgrade_timers(arg_text(a, 0), arg_zone(a, 1)));
    });
    ops.add("Global.decrease_building_upgrade_timers", [this](const Args& a) {
        return opt(decrease_building_upgrade_timers(arg_text(a, 0), arg_zone(a, 1)));
    });
    ops.add("Global.get_shop_level_by_id",
            [this](const Args& a) { return nlohmann::json(get_shop_level_by_id(arg_zone(a, 0))); });
    ops.add("Global.get_autosell", [this](const Args&) { return nlohmann::json(get_autosell()); });
    ops.add("Global.toggle_autosell", [this](const Args&) { return nlohmann::json(toggle_autosell()); });
    ops.add("Global.form_timer_string",
            [](const Args& a) { return nlohmann::json(form_timer_string(arg_number(a, 0))); });
    ops.add("Global.form_timer_string_leg",
            [](const Args& a) { return nlohmann::json(form_timer_string_leg(arg_number(a, 0))); });
    ops.add("Global.upgrade_cost", [this](const Args& a) {
        auto p = upgrade_cost(arg_text(a, 0), arg_zone(a, 1), int_arg(a, 2));
        return p ? nlohmann::json::parse(to_json(*p).dump()) : nlohmann::json();
    });

    ops.add("Global.refuse_rewarded", [this](const Args&) {
        refuse_rewarded();
        return none();
    });
    ops.add("Global.get_tutorial_stage",
            [this](const Args&) { return nlohmann::json(get_tutorial_stage()); });
    ops.add("Global.set_tutorial_stage", [this](const Args& a) {
        set_tutorial_stage(int_arg(a, 0));
        return none();
    });
}

}  // namespace orvik
