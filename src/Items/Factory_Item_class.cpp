/*
 * Converts factory recipes between JSON records and Factory_Item_class. Reading stops at the first
 * required field that is missing or bad and reports it; the optional fields come last, because the
 * pictures among them fall back on a required one. Writing uses the field names that reading
 * expects for the texts and numbers.
 */
#include "Items/Factory_Item_class.h"

#include "Zones/ZoneField.h"
#include "engine/SafeJson.h"

namespace orvik {

namespace {

// A day per product is far beyond any recipe; a longer time is a typing error in the data.
constexpr int MAX_PRODUCTION_TIME = 86400;

}  // namespace

std::optional<Factory_Item_class> recipe_from_json(const nlohmann::json& record, const std::string& context,
                                                   std::string& error) {
    if (!record.is_object()) {
        error = "not a record";
        return std::nullopt;
    }
    engine::safe_json::FieldReader r(record, context);
    Factory_Item_class rec;
    // An empty text can be read successfully, so it is tested separately and counts as missing,
    // here and for the other required texts.
    if (!r.text("ID", rec.ID, 128) || rec.ID.empty()) {
        error = "no \"ID\"";
        return std::nullopt;
    }
    const auto zone = read_zone_field(r, error);
    if (!zone) return std::nullopt;
    rec.zone = *zone;
    if (!r.text("ingredient_ID", rec.ingredient_ID, 128) || rec.ingredient_ID.empty()) {
        error = "no \"ingredient_ID\"";
        return std::nullopt;
    }
    // A time of 0 would deliver on every tick without counting; 1 is the least.
    if (!r.integer("production_time", rec.production_time, 1, MAX_PRODUCTION_TIME)) {
        error = "no \"production_time\" of 1 to 86400 seconds";
        return std::nullopt;
    }
    if (!r.text("product_sprite", rec.product_sprite, 64) || rec.product_sprite.empty()) {
        error = "no \"product_sprite\"";
        return std::nullopt;
    }
    // The results of these two reads are ignored on purpose: a recipe without them is still usable
    // with its defaults.
    r.integer("level_needed", rec.level_needed, 0, 1000);
    r.text("quest_needed", rec.quest_needed, 16);
    // Handles the four optional pictures alike through pointers into rec. With product_sprite
    // "cheese" and no factory_icon, the icon becomes "cheese" too; an empty name is replaced the
    // same way.
    for (auto [key, out] : {std::pair{"button_up_texture", &rec.button_up_texture},
                            std::pair{"button_down_texture", &rec.button_down_texture},
                            std::pair{"button_disabled_texture", &rec.button_disabled_texture},
                            std::pair{"factory_icon", &rec.factory_icon}})
        if (!r.text(key, *out, 64) || out->empty()) *out = rec.product_sprite;
    return rec;
}

// Writes the zone as its word, not as the enum's number. Pictures that were filled in from
// product_sprite are written out by name, so the output can hold fields the source record lacked.
nlohmann::json recipe_to_json(const Factory_Item_class& rec) {
    return {{"ID", rec.ID},
            {"zone", zone_word(rec.zone)},
            {"ingredient_ID", rec.ingredient_ID},
            {"level_needed", rec.level_needed},
            {"production_time", rec.production_time},
            {"quest_needed", rec.quest_needed},
            {"button_up_texture", rec.button_up_texture},
            {"button_down_texture", rec.button_down_texture},
            {"button_disabled_texture", rec.button_disabled_texture},
            {"factory_icon", rec.factory_icon},
            {"product_sprite", rec.product_sprite}};
}

}  // namespace orvik
