// Durations, the upgrade price tables, the building-upgrade countdowns and the countdown text.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/ZoneManager.h"
#include "engine/Log.h"

namespace orvik {

// Picks durations and prices from the booster state and the zone table, and keeps the building
// countdowns in building_time_buildings. start_building_upgrade takes its length from
// get_building_time and stores it through set_building_upgrade_timers; each call of
// decrease_building_upgrade_timers then takes one off. Setting, reading and decreasing all go
// through building_timer_key, whose empty result means the building type has no countdown.
int Global::get_building_time() const {
    return check_if_token_active(TOKEN_BUILDING_SPEED) ? BUILDING_TIME_BOOSTED : BUILDING_TIME;
}

// Not const, because the choice is kept: get_current_travel_timer_max goes on returning this
// length even if the booster ends later.
int Global::get_travel_time() {
    player_data.travel_timer_max =
        check_if_token_active(TOKEN_TRAVEL_TIME) ? TRAVEL_TIME_BOOSTED : TRAVEL_TIME;
    return player_data.travel_timer_max;
}

Price Global::factory_build_cost(Zone zone_ID) {
    return zone_facts(zone_ID).prices.factory_build_cost;
}

// Returns a view and not a copy, so the table has to outlive it.
std::span<const Price> Global::upgrade_cost_table(std::string_view building, Zone zone_ID) {
    const ZonePrices& p = zone_facts(zone_ID).prices;
    if (building == "plot") return p.plot_upgr_cost;
    if (building == BUILDING_SHOP) return p.shop_upgr_cost;
    if (building == BUILDING_COMPOST) return p.compost_upgr_cost;
    if (building == BUILDING_FACTORY) return p.factory_upgr_cost;
    return {};
}

std::optional<Price> Global::upgrade_cost(std::string_view building, Zone zone_ID, int level) {
    const std::span<const Price> table = upgrade_cost_table(building, zone_ID);
    // Entry i is the price of the step from level i to i + 1, so a table of n entries covers
    // levels 0 to n - 1. Level -1, a factory not yet built, gives nothing here; factory_build_cost
    // has that price.
    if (level < 0 || static_cast<std::size_t>(level) >= table.size()) return std::nullopt;
    return table[static_cast<std::size_t>(level)];
}

std::string Global::building_timer_key(std::string_view building_type, Zone zone_ID) {
    // "plot" has prices but fails here, since plots have no countdown in this record.
    const bool type_ok = building_type == BUILDING_FACTORY || building_type == BUILDING_SHOP ||
                         building_type == BUILDING_COMPOST;
    if (!type_ok) return {};
    return "bt_" + std::string(zone_word(zone_ID)) + "_" + std::string(building_type);
}

bool Global::start_building_upgrade(std::string_view building_type, Zone zone_ID) {
    return set_building_upgrade_timers(building_type, zone_ID, get_building_time());
}

bool Global::set_building_upgrade_timers(std::string_view building_type, Zone zone_ID, long long timer) {
    const std::string key = building_timer_key(building_type, zone_ID);
    // A timer of 0 is accepted and means at rest; refusing negatives keeps this method from
    // storing one.
    if (key.empty() || timer < 0) {
        engine::log_line("no building countdown for " + std::string(building_type) + " in " +
                         zone_word(zone_ID));
        return false;
    }
    return building_time_buildings.set(key, timer);
}

std::optional<long long> Global::get_building_upgrade_timers(std::string_view building_type,
                                                             Zone zone_ID) const {
    const std::string key = building_timer_key(building_type, zone_ID);
    if (key.empty()) return std::nullopt;
    return building_time_buildings.get(key);
}

std::optional<long long> Global::decrease_building_upgrade_timers(std::string_view building_type,
                                                                  Zone zone_ID) {
    const std::string key = building_timer_key(building_type, zone_ID);
    // The pointer leads into the record itself, so the decrement below needs no set.
    long long* timer = key.empty() ? nullptr : building_time_buildings.find(key);
    if (!timer) {
        engine::log_line("no building countdown for " + std::string(building_type) + " in " +
                         zone_word(zone_ID));
        return std::nullopt;
    }
    // Never below 0: a countdown at rest stays at rest.
    if (*timer > 0) *timer -= 1;
    // Both the step from 1 to 0 and a countdown already at rest return 0.
    return *timer;
}

int Global::get_shop_level_by_id(Zone zoneID) const {
    return game_.zone_manager(zoneID).get_shop_level();
}

bool Global::toggle_autosell() {
    player_data.autosell = !player_data.autosell;
    return player_data.autosell;
}

std::string Global::form_timer_string(double seconds) {
    if (!(seconds > 0)) return {};  // also NaN
    // Beyond a few thousand years the text would only grow; such a countdown cannot occur.
    const double whole = std::floor(std::min(seconds, 1e12));
    // The cap keeps this conversion within the range of long long. Fractions are already dropped,
    // so 0.5 gives "00:00", not empty text.
    const long long total = static_cast<long long>(whole);
    char buf[32];
    // Minutes are not carried into hours: 3725 seconds gives "62:05".
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", total / 60, total % 60);
    return buf;
}

}  // namespace orvik
