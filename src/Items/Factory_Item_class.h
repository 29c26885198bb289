#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "Zones/Zone.h"

namespace orvik {

// One recipe of a zone's factory: one unit of the ingredient becomes one unit of the
// product (whose item ID is the recipe's ID) after production_time seconds. Filled from one
// file of Items/Factory_resources/ and never changed afterwards.
struct Factory_Item_class {
    std::string ID;
    Zone zone = Zone::FARM;  // the zone whose factory makes it
    std::string ingredient_ID;
    int level_needed = 1;  // carried, read by no rule
    int production_time = 1;
    // The quest whose completion offers this recipe in the chooser; empty: always offered.
    std::string quest_needed;
    std::string button_up_texture, button_down_texture, button_disabled_texture;
    std::string factory_icon;
    std::string product_sprite;
};

// Reads one record. A missing or bad required field (ID, zone, ingredient_ID, production_time,
// product_sprite) gives nullopt with the reason in `error`; a bad optional field is logged under
// `context` and keeps its default (a missing picture falls back to product_sprite).
std::optional<Factory_Item_class> recipe_from_json(const nlohmann::json& record, const std::string& context,
                                                   std::string& error);
nlohmann::json recipe_to_json(const Factory_Item_class& recipe);

}  // namespace orvik
