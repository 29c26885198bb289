#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Zones/Zone.h"

namespace orvik {

// One good that can lie in a shop. Filled from one file of Items/Resources/ and never changed
// afterwards, so stacks and screens may keep pointers to the catalogue's own record.
struct Item_class {
    std::string ID;
    Zone zone = Zone::FARM;  // the zone whose shop holds this good
    int max_stack_size = 10;
    int cost_silver = 0;
    int cost_gold = 0;
    int cost_gems = 0;
    std::string sprite;                     // glyph picture of the good
    std::vector<std::string> shop_sprites;  // frame quantity - 1 shows a stack of that many
    bool stackable = true;

    // Most units one stack of this good may hold.
    int stack_limit() const { return stackable ? max_stack_size : 1; }
    // The shop picture of a stack of `quantity` units; the last frame (or the plain sprite)
    // stands in for quantities the frames do not cover.
    const std::string& shop_sprite_for(int quantity) const;
};

// Reads one record. A required field (ID, zone, sprite) that is missing or bad gives nullopt with
// the reason in `error`; an optional field of the wrong type or range is logged under `context`
// and keeps its default.
std::optional<Item_class> item_from_json(const nlohmann::json& record, const std::string& context,
                                         std::string& error);
nlohmann::json item_to_json(const Item_class& item);
// The first good of the catalogue with that ID, or nullptr.
const Item_class* find_item(const std::vector<Item_class>& catalogue, std::string_view item_id);

}  // namespace orvik
