#include "plants/plant_resource.h"

#include <algorithm>

#include "engine/SafeJson.h"

namespace orvik {

namespace {

constexpr std::size_t MAX_GLYPH = 64;
constexpr int MAX_STAGES = 32;

// {"1": ["🌱"], "2": ["🌿", "🌿"]}: stage names are the numbers 1 to MAX_STAGES.
std::map<std::string, std::vector<std::string>> read_plant_frames(const nlohmann::json& v) {
    std::map<std::string, std::vector<std::string>> out;
    if (!v.is_object()) return out;
    for (const auto& [name, frames] : v.items()) {
        int stage = 0;
        try {
            std::size_t used = 0;
            stage = std::stoi(name, &used);
            if (used != name.size()) continue;
        } catch (...) {
            continue;
        }
        if (stage < 1 || stage > MAX_STAGES || !frames.is_array()) continue;
        std::vector<std::string> list;
        for (const auto& f : frames)
            if (auto s = engine::safe_json::to_text(f, MAX_GLYPH)) list.push_back(*s);
        if (!list.empty()) out[std::to_string(stage)] = std::move(list);
    }
    return out;
}

}  // namespace

const std::string& plant_resource::frame_for_stage(int stage) const {
    for (int s = std::min(stage, MAX_STAGES); s >= 1; --s) {
        auto it = plant_frames.find(std::to_string(s));
        if (it != plant_frames.end() && !it->second.empty()) return it->second.front();
    }
    return product_sprite;
}

std::optional<plant_resource> plant_from_json(const nlohmann::json& record, const std::string& context,
                                              std::string& error) {
    if (!record.is_object()) {
        error = "not a record";
        return std::nullopt;
    }
    engine::safe_json::FieldReader r(record, context);
    plant_resource p;
    if (!r.text("plant_ID", p.plant_ID, 128) || p.plant_ID.empty()) {
        error = "no \"plant_ID\"";
        return std::nullopt;
    }
    std::string zone;
    const auto known = r.text("zone_ID", zone, 16) ? zone_from_word(zone) : std::nullopt;
    if (!known) {
        error = "no \"zone_ID\" of farm, plane or cave";
        return std::nullopt;
    }
    p.zone_ID = *known;
    if (!r.text("product_ID", p.product_ID, 128) || p.product_ID.empty()) {
        error = "no \"product_ID\"";
        return std::nullopt;
    }
    if (!r.text("product_sprite", p.product_sprite, MAX_GLYPH) || p.product_sprite.empty()) {
        error = "no \"product_sprite\"";
        return std::nullopt;
    }
    r.integer("level_needed", p.level_needed, 0, 1000);
    // A stage of 0 points would ripen a crop on the tick it is fertilised; 1 is the least.
    r.integer("stage_growtime", p.stage_growtime, 1, 1000000);
    r.integer("max_stage", p.max_stage, 1, MAX_STAGES);
    r.integer("base_cost_silver", p.base_cost_silver, 0, 1000000000);
    r.integer("base_cost_gold", p.base_cost_gold, 0, 1000000000);
    r.integer("base_cost_gems", p.base_cost_gems, 0, 1000000000);
    r.integer("product_quantity_min", p.product_quantity_min, 1, 1000);
    r.integer("product_quantity_max", p.product_quantity_max, 1, 1000);
    if (p.product_quantity_max < p.product_quantity_min) {
        error = "\"product_quantity_max\" below \"product_quantity_min\"";
        return std::nullopt;
    }
    r.integer("exp_for_planting", p.exp_for_planting, 0, 1000000);
    r.integer("exp_for_fertilizing", p.exp_for_fertilizing, 0, 1000000);
    r.integer("exp_for_gather", p.exp_for_gather, 0, 1000000);
    if (const auto* frames = r.find("plant_frames")) p.plant_frames = read_plant_frames(*frames);
    // The planting button shows the good unless the record names its own pictures.
    p.UI_button_sprite_up = p.product_sprite;
    r.text("UI_button_sprite_up", p.UI_button_sprite_up, MAX_GLYPH);
    p.UI_button_sprite_down = p.UI_button_sprite_up;
    p.UI_button_sprite_locked = p.UI_button_sprite_up;
    r.text("UI_button_sprite_down", p.UI_button_sprite_down, MAX_GLYPH);
    r.text("UI_button_sprite_locked", p.UI_button_sprite_locked, MAX_GLYPH);
    return p;
}

nlohmann::json plant_to_json(const plant_resource& p) {
    return {{"plant_ID", p.plant_ID},
            {"zone_ID", zone_word(p.zone_ID)},
            {"level_needed", p.level_needed},
            {"stage_growtime", p.stage_growtime},
            {"max_stage", p.max_stage},
            {"base_cost_silver", p.base_cost_silver},
            {"base_cost_gold", p.base_cost_gold},
            {"base_cost_gems", p.base_cost_gems},
            {"product_ID", p.product_ID},
            {"product_quantity_min", p.product_quantity_min},
            {"product_quantity_max", p.product_quantity_max},
            {"exp_for_planting", p.exp_for_planting},
            {"exp_for_fertilizing", p.exp_for_fertilizing},
            {"exp_for_gather", p.exp_for_gather},
            {"plant_frames", p.plant_frames},
            {"product_sprite", p.product_sprite},
            {"UI_button_sprite_up", p.UI_button_sprite_up},
            {"UI_button_sprite_down", p.UI_button_sprite_down},
            {"UI_button_sprite_locked", p.UI_button_sprite_locked}};
}

}  // namespace orvik
