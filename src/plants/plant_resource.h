#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Zones/Zone.h"

namespace orvik {

// One crop that can grow on a plot. Filled from one file of plants/resources/ and never
// changed afterwards: plots keep pointers to the catalogue's own record.
struct plant_resource {
    std::string plant_ID;
    Zone zone_ID = Zone::FARM;
    int level_needed = 1;
    int stage_growtime = 15;
    int max_stage = 4;
    int base_cost_silver = 5;
    int base_cost_gold = 0;
    int base_cost_gems = 0;
    std::string product_ID;
    int product_quantity_min = 1;
    int product_quantity_max = 1;
    int exp_for_planting = 5;
    int exp_for_fertilizing = 5;
    int exp_for_gather = 15;
    // One animation per growth stage, named by the stage number ("1", "2", ...), each a list of glyph frames.
    std::map<std::string, std::vector<std::string>> plant_frames;
    std::string product_sprite;
    std::string UI_button_sprite_up;
    std::string UI_button_sprite_down;
    std::string UI_button_sprite_locked;

    // The first frame of the animation of `stage`; the nearest lower stage stands in for a
    // missing one, and the product picture when there is none at all.
    const std::string& frame_for_stage(int stage) const;
};

// Reads one record. A required field (plant_ID, zone_ID, product_ID, product_sprite) that is
// missing or bad gives nullopt with the reason in `error`; an optional field of the wrong type or
// range is logged under `context` and keeps its default.
std::optional<plant_resource> plant_from_json(const nlohmann::json& record, const std::string& context,
                                              std::string& error);
nlohmann::json plant_to_json(const plant_resource& plant);

}  // namespace orvik
