// Durations, the upgrade price tables, the building-upgrade countdowns and the countdown text.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Game.h"
#include "Managers/Global.h"
#include "Managers/ZoneManager.h"
#include "engine/Log.h"

namespace orvik {

int Global::get_building_time() const {
    return check_if_token_active(TOKEN_BUILDING_SPEED) ? BUILDING_TIME_BOOSTED : BUILDING_TIME;
}

int Global::get_travel_time() {
    player_data.travel_timer_max =
        check_if_token_active(TOKEN_TRAVEL_TIME) ? TRAVEL_TIME_BOOSTED : TRAVEL_TIME;
    return player_data.travel_timer_max;
}

void Global::init_prices() {
    // Filled once: a second call must not double the tables.
    if (!farm_plot_upgr_cost.empty()) return;
    farm_plot_upgr_cost = {{700, 0, 0}, {1800, 50, 0}};
    plane_plot_upgr_cost = {{2900, 200, 0}, {4000, 500, 50}};
    cave_plot_upgr_cost = {{6000, 6000, 100}, {8000, 15000, 500}};

    farm_shop_upgr_cost = {{8000, 0, 0}, {20000, 1500, 0}};
    plane_shop_upgr_cost = {{25000, 3000, 0}, {35000, 5000, 200}};
    cave_shop_upgr_cost = {{60000, 20000, 1000}, {80000, 50000, 9000}};

    farm_compost_upgr_cost = {{7000, 0, 0}, {12000, 500, 0}};
    plane_compost_upgr_cost = {{9000, 2000, 0}, {15000, 3000, 0}};
    cave_compost_upgr_cost = {{60000, 5000, 1000}, {80000, 9000, 4000}};

    farm_factory_upgr_cost = {{9000, 0, 0}, {40000, 0, 0}, {60000, 800, 0}};
    plane_factory_upgr_cost = {{22000, 1000, 0}, {30000, 5000, 0}, {50000, 9000, 100}};
    cave_factory_upgr_cost = {{30000, 15000, 1200}, {60000, 20000, 8000}, {80000, 30000, 20000}};
}

std::optional<Price> Global::factory_build_cost(std::string_view zone_ID) {
    if (zone_ID == LEVEL_FARM) return Price{450, 0, 0};
    if (zone_ID == LEVEL_PLANE) return Price{1600, 400, 0};
    if (zone_ID == LEVEL_CAVE) return Price{1500, 1200, 900};
    return std::nullopt;
}

const std::vector<Price>* Global::upgrade_cost_table(std::string_view building,
                                                     std::string_view zone_ID) const {
    struct Row {
        const char* building;
        const std::vector<Price>* farm;
        const std::vector<Price>* plane;
        const std::vector<Price>* cave;
    };
    const Row rows[] = {
        {"plot", &farm_plot_upgr_cost, &plane_plot_upgr_cost, &cave_plot_upgr_cost},
        {BUILDING_SHOP, &farm_shop_upgr_cost, &plane_shop_upgr_cost, &cave_shop_upgr_cost},
        {BUILDING_COMPOST, &farm_compost_upgr_cost, &plane_compost_upgr_cost, &cave_compost_upgr_cost},
        {BUILDING_FACTORY, &farm_factory_upgr_cost, &plane_factory_upgr_cost, &cave_factory_upgr_cost},
    };
    for (const Row& r : rows) {
        if (building != r.building) continue;
        if (zone_ID == LEVEL_FARM) return r.farm;
        if (zone_ID == LEVEL_PLANE) return r.plane;
        if (zone_ID == LEVEL_CAVE) return r.cave;
    }
    return nullptr;
}

std::optional<Price> Global::upgrade_cost(std::string_view building, std::string_view zone_ID,
                                          int level) const {
    const std::vector<Price>* table = upgrade_cost_table(building, zone_ID);
    if (!table || level < 0 || static_cast<std::size_t>(level) >= table->size()) return std::nullopt;
    return (*table)[static_cast<std::size_t>(level)];
}

std::string Global::building_timer_key(std::string_view building_type, std::string_view zone_ID) {
    const bool type_ok = building_type == BUILDING_FACTORY || building_type == BUILDING_SHOP ||
                         building_type == BUILDING_COMPOST;
    const bool zone_ok = zone_ID == LEVEL_FARM || zone_ID == LEVEL_PLANE || zone_ID == LEVEL_CAVE;
    if (!type_ok || !zone_ok) return {};
    return "bt_" + std::string(zone_ID) + "_" + std::string(building_type);
}

bool Global::start_building_upgrade(std::string_view building_type, std::string_view zone_ID) {
    return set_building_upgrade_timers(building_type, zone_ID, get_building_time());
}

bool Global::set_building_upgrade_timers(std::string_view building_type, std::string_view zone_ID,
                                         long long timer) {
    const std::string key = building_timer_key(building_type, zone_ID);
    if (key.empty() || timer < 0) {
        engine::log_line("no building countdown for " + std::string(building_type) + " in " +
                         std::string(zone_ID));
        return false;
    }
    return building_time_buildings.set(key, timer);
}

std::optional<long long> Global::get_building_upgrade_timers(std::string_view building_type,
                                                             std::string_view zone_ID) const {
    const std::string key = building_timer_key(building_type, zone_ID);
    if (key.empty()) return std::nullopt;
    return building_time_buildings.get(key);
}

std::optional<long long> Global::decrease_building_upgrade_timers(std::string_view building_type,
                                                                  std::string_view zone_ID) {
    const std::string key = building_timer_key(building_type, zone_ID);
    long long* timer = key.empty() ? nullptr : building_time_buildings.find(key);
    if (!timer) {
        engine::log_line("no building countdown for " + std::string(building_type) + " in " +
                         std::string(zone_ID));
        return std::nullopt;
    }
    // Never below 0: a countdown at rest stays at rest.
    if (*timer > 0) *timer -= 1;
    return *timer;
}

std::optional<int> Global::get_shop_level_by_id(std::string_view zoneID) const {
    const ZoneManager* zone = game_.zone_manager(zoneID);
    if (!zone) return std::nullopt;
    return zone->get_shop_level();
}

bool Global::toggle_autosell() {
    player_data.autosell = !player_data.autosell;
    return player_data.autosell;
}

std::string Global::form_timer_string(double seconds) {
    if (!(seconds > 0)) return {};  // also NaN
    // Beyond a few thousand years the text would only grow; such a countdown cannot occur.
    const double whole = std::floor(std::min(seconds, 1e12));
    const long long total = static_cast<long long>(whole);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", total / 60, total % 60);
    return buf;
}

}  // namespace orvik
