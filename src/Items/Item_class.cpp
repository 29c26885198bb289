/*
 * Converts goods between JSON records and Item_class, finds a good by its ID and picks the picture
 * for a stack. Reading takes the required fields first and gives up at the first bad one, so the
 * error names a single cause; the optional fields follow and cannot fail the record.
 */
#include "Items/Item_class.h"

#include "Zones/ZoneField.h"
#include "engine/SafeJson.h"

namespace orvik {

namespace {

// Shop frames are a list of glyphs; anything that is not a text is left out.
std::vector<std::string> read_frames(const nlohmann::json& v) {
    // A value that is not an array gives an empty list, which makes shop_sprite_for fall back to
    // the plain sprite.
    std::vector<std::string> out;
    if (!v.is_array()) return out;
    for (const auto& f : v)
        if (auto s = engine::safe_json::to_text(f, 64)) out.push_back(*s);
    return out;
}

}  // namespace

// Compares IDs exactly, one by one. The pointer leads into the vector itself, so it holds only
// while the catalogue stays in place.
const Item_class* find_item(const std::vector<Item_class>& catalogue, std::string_view item_id) {
    for (const auto& item : catalogue)
        if (item.ID == item_id) return &item;
    return nullptr;
}

const std::string& Item_class::shop_sprite_for(int quantity) const {
    if (shop_sprites.empty()) return sprite;
    // Must come before the subtraction: for quantity 0 the cast of -1 would wrap to a huge index
    // and pick the last frame instead of the first.
    if (quantity < 1) return shop_sprites.front();
    // With three frames, quantity 1 takes index 0, quantity 3 takes index 2, and quantity 7 gets
    // the last frame.
    std::size_t i = static_cast<std::size_t>(quantity - 1);
    return i < shop_sprites.size() ? shop_sprites[i] : shop_sprites.back();
}

std::optional<Item_class> item_from_json(const nlohmann::json& record, const std::string& context,
                                         std::string& error) {
    if (!record.is_object()) {
        error = "not a record";
        return std::nullopt;
    }
    engine::safe_json::FieldReader r(record, context);
    Item_class item;
    if (!r.text("ID", item.ID, 128) || item.ID.empty()) {
        error = "no \"ID\"";
        return std::nullopt;
    }
    const auto known = read_zone_field(r, error);
    if (!known) return std::nullopt;
    item.zone = *known;
    if (!r.text("sprite", item.sprite, 64) || item.sprite.empty()) {
        error = "no \"sprite\"";
        return std::nullopt;
    }
    // A stack limit of 0 would make every addition loop without end, so 1 is the least.
    r.integer("max_stack_size", item.max_stack_size, 1, 1000);
    r.integer("cost_silver", item.cost_silver, 0, 1000000);
    r.integer("cost_gold", item.cost_gold, 0, 1000000);
    r.integer("cost_gems", item.cost_gems, 0, 1000000);
    r.boolean("stackable", item.stackable);
    if (const auto* frames = r.find("shop_sprites")) item.shop_sprites = read_frames(*frames);
    return item;
}

// The zone goes out as its word, not as the enum's number, so reordering the enum does not change
// the meaning of written records.
nlohmann::json item_to_json(const Item_class& item) {
    return {{"ID", item.ID},
            {"zone", zone_word(item.zone)},
            {"max_stack_size", item.max_stack_size},
            {"cost_silver", item.cost_silver},
            {"cost_gold", item.cost_gold},
            {"cost_gems", item.cost_gems},
            {"sprite", item.sprite},
            {"shop_sprites", item.shop_sprites},
            {"stackable", item.stackable}};
}

}  // namespace orvik
