/*
 * Keeps the fixed facts of the three zones in one compile-time table and offers three ways in: the
 * whole table, a row by its Zone, and a Zone by its word. The lookup by Zone is a plain array
 * index, so the rows must stand in the order of the enum's numbers, which the compiler checks
 * below. The lookup by word goes the other way and searches the rows, as words come from outside
 * the enum. The table is constant, so callers may hold on to what they get.
 */
#include "Zones/Zone.h"

namespace orvik {

namespace {

using C = engine::Color;

// Named fields must keep the order of ZoneFacts, and one left out becomes zero or null without an
// error. The colours in look have no names: the 22 values are matched to ZoneLook by position, so
// two swapped colours still compile and show up just on screen. Price rows are indexed by the
// level before the upgrade: the farm's factory_upgr_cost[1], {40000, 0, 0}, is the price of
// leaving factory level 1. The array length is part of the type, so a new zone needs its enum
// value, a larger length and its row together.
constexpr std::array<ZoneFacts, 3> TABLE{{
    {.zone = Zone::FARM,
     .word = "farm",
     .manager = "FarmManager",
     .root = "Farm",
     .cart_letter = 'f',
     .unlock_level = 1,
     .start_crop = "p_tomato",
     .compost_exp_factor = 1,
     .vehicle = "🎈",
     .vehicle_name = "airship",
     .departure_sound = "sfx_player_zepp_away",
     .cart_rails = false,
     .cart_away = {60, -260},
     .travel_button = "Farm_Button",
     .travel_title = "Farm",
     .travel_icon = "🌾",
     .unlock_label = "",
     .unlock_picture = "",
     .factory_rows = 2,
     .products_count_for_quests = false,
     .factory_lot = "🪧",
     .factory_lot_scattered = "🪵",
     .dirt_ground = false,
     .tutorial = true,
     .all_plots_achievement = "ID_achievementSeasonedFarmer",
     .workers_wait_after_cloud_load = true,
     .ground = Ground::MEADOW,
     .look = {C{112, 172, 74, 255},  C{124, 182, 82, 255}, C{196, 166, 112, 255}, C{84, 128, 60, 255},
              C{150, 188, 102, 255}, C{156, 108, 64, 255}, C{128, 86, 50, 255},   C{92, 60, 36, 255},
              C{104, 68, 40, 255},   C{128, 104, 78, 255}, C{176, 122, 62, 255},  C{238, 234, 220, 255},
              C{236, 214, 170, 255}, C{188, 62, 48, 255},  C{112, 74, 42, 255},   C{250, 240, 214, 240},
              C{58, 40, 24, 255},    C{104, 160, 68, 255}, C{80, 126, 52, 255},   C{176, 122, 62, 255},
              C{74, 128, 56, 255},   C{96, 150, 70, 255}},
     .prices = {.plot_upgr_cost = {{{700, 0, 0}, {1800, 50, 0}}},
                .shop_upgr_cost = {{{8000, 0, 0}, {20000, 1500, 0}}},
                .compost_upgr_cost = {{{7000, 0, 0}, {12000, 500, 0}}},
                .factory_upgr_cost = {{{9000, 0, 0}, {40000, 0, 0}, {60000, 800, 0}}},
                .factory_build_cost = {450, 0, 0}}},
    // The plains: a paler, sunnier meadow with straw-coloured soil and blue roofs.
    {.zone = Zone::PLANE,
     .word = "plane",
     .manager = "PlaneManager",
     .root = "Plane",
     .cart_letter = 'p',
     .unlock_level = 13,
     .start_crop = "p_chicken",
     .compost_exp_factor = 3,
     .vehicle = "🐎",
     .vehicle_name = "horse cart",
     .departure_sound = "sfx_player_horse",
     .cart_rails = false,
     .cart_away = {520, 0},
     .travel_button = "Plane_Button",
     .travel_title = "Plane",
     .travel_icon = "✈️",
     .unlock_label = "Planes Zone",
     .unlock_picture = "✈️",
     .factory_rows = 1,
     .products_count_for_quests = true,
     .factory_lot = "📦",
     .factory_lot_scattered = "🚧",
     .dirt_ground = false,
     .tutorial = false,
     .all_plots_achievement = "ID_achievementAllTheSunTouches",
     .workers_wait_after_cloud_load = false,
     .ground = Ground::MEADOW_UNDER_SKY,
     .look = {C{150, 196, 96, 255}, C{162, 204, 104, 255}, C{222, 200, 140, 255}, C{116, 156, 74, 255},
              C{184, 212, 128, 255}, C{190, 146, 88, 255}, C{164, 120, 70, 255}, C{120, 84, 48, 255},
              C{140, 100, 58, 255}, C{150, 128, 96, 255}, C{200, 150, 80, 255}, C{246, 246, 240, 255},
              C{244, 232, 200, 255}, C{64, 118, 180, 255}, C{120, 90, 56, 255}, C{250, 244, 224, 240},
              C{48, 44, 36, 255}, C{170, 200, 110, 255}, C{138, 168, 86, 255}, C{246, 246, 240, 255},
              // A bank of ripe wheat.
              C{196, 170, 96, 255}, C{222, 196, 120, 255}},
     .prices = {.plot_upgr_cost = {{{2900, 200, 0}, {4000, 500, 50}}},
                .shop_upgr_cost = {{{25000, 3000, 0}, {35000, 5000, 200}}},
                .compost_upgr_cost = {{{9000, 2000, 0}, {15000, 3000, 0}}},
                .factory_upgr_cost = {{{22000, 1000, 0}, {30000, 5000, 0}, {50000, 9000, 100}}},
                .factory_build_cost = {1600, 400, 0}}},
    // The cave: stone and violet soil, lit by teal crystals.
    {.zone = Zone::CAVE,
     .word = "cave",
     .manager = "CaveManager",
     .root = "Cave",
     .cart_letter = 'c',
     .unlock_level = 28,
     .start_crop = "c_brown_mush",
     .compost_exp_factor = 10,
     .vehicle = "🚃",
     .vehicle_name = "mine cart",
     .departure_sound = "sfx_player_minecart",
     .cart_rails = true,
     .cart_away = {520, 0},
     .travel_button = "mushroom",
     .travel_title = "Cave",
     .travel_icon = "🍄",
     .unlock_label = "Cave Zone",
     .unlock_picture = "⛏️",
     .factory_rows = 1,
     .products_count_for_quests = true,
     .factory_lot = "⛏️",
     .factory_lot_scattered = "🪨",
     .dirt_ground = true,
     .tutorial = false,
     .all_plots_achievement = "ID_achievementKingUnderTheHill",
     .workers_wait_after_cloud_load = false,
     .ground = Ground::STONE,
     .look = {C{52, 48, 60, 255}, C{60, 56, 70, 255}, C{84, 78, 92, 255}, C{44, 40, 52, 255},
              C{72, 68, 84, 255}, C{96, 78, 104, 255}, C{80, 62, 90, 255}, C{60, 44, 70, 255},
              C{66, 50, 76, 255}, C{110, 104, 118, 255}, C{130, 100, 70, 255}, C{120, 210, 220, 255},
              C{120, 112, 130, 255}, C{86, 70, 120, 255}, C{70, 60, 90, 255}, C{36, 34, 46, 235},
              C{220, 240, 245, 255}, C{58, 50, 68, 255}, C{40, 34, 48, 255}, C{110, 104, 118, 255},
              // Fallen rock.
              C{40, 36, 50, 255}, C{70, 64, 84, 255}},
     .prices = {.plot_upgr_cost = {{{6000, 6000, 100}, {8000, 15000, 500}}},
                .shop_upgr_cost = {{{60000, 20000, 1000}, {80000, 50000, 9000}}},
                .compost_upgr_cost = {{{60000, 5000, 1000}, {80000, 9000, 4000}}},
                .factory_upgr_cost = {{{30000, 15000, 1200}, {60000, 20000, 8000}, {80000, 30000, 20000}}},
                .factory_build_cost = {1500, 1200, 900}}},
}};

// zone_facts() indexes the table by the zone's number.
constexpr bool table_in_zone_order() {
    // Compares each row's own zone number with its index. With the PLANE and CAVE rows swapped,
    // index 1 would hold zone 2 and the result would be false.
    for (std::size_t i = 0; i < TABLE.size(); ++i)
        if (static_cast<std::size_t>(TABLE[i].zone) != i) return false;
    return true;
}
// Turns a wrong order into a failed build instead of wrong facts at run time. It also catches a
// length raised without a new row: the fourth entry would be zero-filled, claim zone 0 and fail at
// index 3.
static_assert(table_in_zone_order());

}  // namespace

// The span looks straight into the static table, so nothing is copied and it stays valid for the
// whole run. Iterating it visits the zones in enum order.
std::span<const ZoneFacts> zones() {
    return TABLE;
}

// There is no range check: zone must be one of the three enum values, since a number outside 0 to
// 2 cast to Zone would read past the table. The reference stays valid for the whole run.
const ZoneFacts& zone_facts(Zone zone) {
    return TABLE[static_cast<std::size_t>(zone)];
}

std::optional<Zone> zone_from_word(std::string_view word) {
    // The string_view on the left makes this a comparison of characters, not of pointers. It is
    // exact and case-sensitive: "plane" gives Zone::PLANE, while the title "Plane" matches no row.
    for (const ZoneFacts& z : TABLE)
        if (word == z.word) return z.zone;
    // An unknown or empty word ends here, so callers have to test the result before using it.
    return std::nullopt;
}

}  // namespace orvik
