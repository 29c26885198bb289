#pragma once
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "Records/Price.h"
#include "engine/Geometry.h"

namespace orvik {

// The three zones of the world. Their facts are in one table (zones()); code looks a fact up
// or iterates the table, and only files, data and the driver spell a zone as its word.
enum class Zone : int { FARM = 0, PLANE = 1, CAVE = 2 };

// The colours of a zone, so its ground, plots and buildings look like one place.
struct ZoneLook {
    engine::Color ground, ground_alt, path;
    engine::Color wild, mown;                             // a locked patch, a patch for sale
    engine::Color soil, soil_planted, soil_rich, furrow;  // tilled, planted, fertilised
    engine::Color fence_low, fence_wood, fence_high;      // fence levels 0, 1, 2
    engine::Color wall, roof, trim;                       // buildings
    engine::Color tag_fill, tag_text;                     // name tags
    engine::Color field, field_shadow;                    // the field of plots, and a plot's shadow on it
    engine::Color field_edge;                             // the band along the foot of the field
    engine::Color hedge_dark, hedge_light;                // the border along the foot of the view
};

// How the zone root draws the ground under everything.
enum class Ground {
    MEADOW,            // mown stripes
    MEADOW_UNDER_SKY,  // mown stripes with a strip of sky behind the head-up display
    STONE,             // stone blocks lit by crystals
};

// The upgrade prices of a zone's plots and buildings, indexed by the current level.
struct ZonePrices {
    std::array<Price, 2> plot_upgr_cost;     // by fence_type
    std::array<Price, 2> shop_upgr_cost;     // by shop_level
    std::array<Price, 2> compost_upgr_cost;  // by compost_level
    std::array<Price, 3> factory_upgr_cost;  // by factory_level
    Price factory_build_cost;                // level -1 to 0, charged while the factory is not built
};

struct ZoneFacts {
    Zone zone;
    const char* word;        // "farm": the zone's identifier in the save files, the data and the driver
    const char* manager;     // "FarmManager": its zone manager's name
    const char* root;        // "Farm": its zone root under the World
    char cart_letter;        // 'f': the cart money keys of the player data ("f_m_silver")
    int unlock_level;        // the player level from which the build menu travels there
    const char* start_crop;  // the one crop plantable from the start
    int compost_exp_factor;  // experience of one compost addition: level * factor + 1
    // The shop's cart: an airship over the farm, a horse on the plane, a mine cart on rails.
    const char* vehicle;          // its glyph
    const char* vehicle_name;     // as the player reads it: "airship"
    const char* departure_sound;  // the sound player of its departure
    bool cart_rails;              // it runs on rails laid at the shop
    engine::Vec2 cart_away;       // where it goes when it leaves, from its place at the shop
    // The build menu's travel button.
    const char* travel_button;
    const char* travel_title;
    const char* travel_icon;
    // What the level-up screen announces at unlock_level (nothing for the farm).
    const char* unlock_label;
    const char* unlock_picture;
    // The factory: its rows of four slots (the farm's has two), whether its products count
    // toward the current quest, and what lies on its lot before it is built.
    int factory_rows;
    bool products_count_for_quests;
    const char* factory_lot;
    const char* factory_lot_scattered;
    bool dirt_ground;  // locked and for-sale plots stand on bare ground
    bool tutorial;     // its plots carry the tutorial's pointer and hooks
    // The achievement unlocked once no plot of the zone is locked or for sale: its constant.
    const char* all_plots_achievement;
    bool workers_wait_after_cloud_load;  // its root leaves the workers alone in a world rebuilt by a cloud
                                         // load
    Ground ground;
    ZoneLook look;
    ZonePrices prices;
};

// Every zone, in the order the rules visit them: farm, plane, cave.
std::span<const ZoneFacts> zones();
const ZoneFacts& zone_facts(Zone zone);
inline const char* zone_word(Zone zone) {
    return zone_facts(zone).word;
}
// The zone a word names; nothing for anything but "farm", "plane" and "cave".
std::optional<Zone> zone_from_word(std::string_view word);

}  // namespace orvik
