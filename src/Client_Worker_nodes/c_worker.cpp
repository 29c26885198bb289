/*
 * Turns one JSON record of a worker into a c_worker and answers what that worker costs and looks
 * like at a level. ID and zone are read first and stop the load when bad; the fields after them
 * are optional and fall back. The bounds set while reading are what price() and look() rely on
 * later.
 */
#include "Client_Worker_nodes/c_worker.h"

#include <algorithm>

#include "Zones/ZoneField.h"
#include "engine/SafeJson.h"

namespace orvik {

namespace {
constexpr std::size_t MAX_GLYPH = 64;
constexpr long long MAX_PRICE = 1'000'000'000;
const char* const LOOK_KEYS[c_worker::MAX_LEVEL] = {"wrk_anim1", "wrk_anim2", "wrk_anim3", "wrk_anim4"};
}  // namespace

// With a base of 50 silver, level 3 and multiplier 2, the factor is 6 and the price 300. At the
// reading limits the largest result is 1,000,000,000 * 4 * 1000, which long long holds easily.
Price c_worker::price() const {
    const long long factor = static_cast<long long>(level) * cost_multiplier;
    return {c_silver * factor, c_gold * factor, c_gems * factor};
}

const std::string& c_worker::look(int at_level) const {
    return wrk_anim[static_cast<std::size_t>(std::clamp(at_level, 1, MAX_LEVEL) - 1)];
}

std::optional<c_worker> worker_from_json(const nlohmann::json& record, const std::string& context,
                                         std::string& error) {
    if (!record.is_object()) {
        error = "not a record";
        return std::nullopt;
    }
    engine::safe_json::FieldReader r(record, context);
    c_worker w;
    if (!r.integer("ID", w.ID, 1, c_worker::MAX_ID)) {
        error = "no \"ID\" from 1 to " + std::to_string(c_worker::MAX_ID);
        return std::nullopt;
    }
    const auto known = read_zone_field(r, error);
    if (!known) return std::nullopt;
    w.zone = *known;
    r.integer("level", w.level, 1, c_worker::MAX_LEVEL);
    r.boolean("available", w.available);
    r.integer("level_req", w.level_req, 1, 1000);
    r.integer("c_silver", w.c_silver, 0, MAX_PRICE);
    r.integer("c_gold", w.c_gold, 0, MAX_PRICE);
    r.integer("c_gems", w.c_gems, 0, MAX_PRICE);
    r.integer("cost_multiplier", w.cost_multiplier, 1, 1000);
    r.text("name", w.name, 64);
    // A level without its own look wears the one below it, the first level a plain worker.
    std::string previous = "🧑‍🌾";
    // Carries the last look forward: with only wrk_anim1 and wrk_anim3 given, level 2 wears the
    // first and level 4 the third.
    for (int i = 0; i < c_worker::MAX_LEVEL; ++i) {
        std::string look = previous;
        r.text(LOOK_KEYS[i], look, MAX_GLYPH);
        w.wrk_anim[static_cast<std::size_t>(i)] = previous = look;
    }
    return w;
}

}  // namespace orvik
