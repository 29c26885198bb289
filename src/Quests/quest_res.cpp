/*
 * Converts quests between JSON and quest_res and answers what a quest still wants. Reading rejects
 * the whole record for a bad level, reward or item list, but drops a single bad good and keeps the
 * rest.
 */
#include "Quests/quest_res.h"

#include "engine/Log.h"
#include "engine/SafeJson.h"

namespace orvik {

namespace sj = engine::safe_json;

namespace {
constexpr std::size_t MAX_ID = 128;
constexpr std::size_t MAX_ITEMS = 32;
}  // namespace

bool quest_res::is_met() const {
    for (const auto& [id, amount] : items_needed)
        if (amount > 0) return false;
    return true;
}

std::optional<int> quest_res::wanted(const std::string& item_id) const {
    // A good already delivered in full gives 0, which is not the same as nullopt for a good the
    // quest never wanted.
    for (const auto& [id, amount] : items_needed)
        if (id == item_id) return amount;
    return std::nullopt;
}

std::optional<quest_res> quest_from_json(const nlohmann::json& record, const std::string& context,
                                         std::string& error) {
    if (!record.is_object()) {
        error = "not a record";
        return std::nullopt;
    }
    sj::FieldReader r(record, context);
    quest_res q;
    // A record without the key keeps the default level 3; only a value that is present and bad
    // rejects it.
    if (r.has("level_needed") && !r.integer("level_needed", q.level_needed, 1, 1000)) {
        error = "\"level_needed\" is not a level";
        return std::nullopt;
    }
    if (!r.text("reward", q.reward, MAX_ID) || q.reward.empty()) {
        error = "no \"reward\"";
        return std::nullopt;
    }
    const nlohmann::json* items = r.find("items_needed");
    if (items && !items->is_object()) {
        error = "\"items_needed\" is not a record";
        return std::nullopt;
    }
    // Without a list the quest wants nothing, so is_met() is true from the start.
    if (items) {
        if (items->size() > MAX_ITEMS) {
            error = "\"items_needed\" lists too many goods";
            return std::nullopt;
        }
        for (const auto& [id, amount] : items->items()) {
            auto n = sj::to_integer(amount, 0, MAX_QUEST_AMOUNT);
            if (id.empty() || id.size() > MAX_ID || !n) {
                engine::log_line(context + ": wanted good \"" + id.substr(0, MAX_ID) + "\" skipped");
                continue;
            }
            q.items_needed.emplace_back(id, static_cast<int>(*n));
        }
    }
    // The result is not checked, so a bad xp_reward does not reject the record.
    r.integer("xp_reward", q.xp_reward, 0, 1000000000);
    return q;
}

nlohmann::ordered_json quest_to_json(const quest_res& q) {
    nlohmann::ordered_json items = nlohmann::ordered_json::object();
    for (const auto& [id, amount] : q.items_needed) items[id] = amount;
    // Each inner pair begins with a string, so nlohmann builds an object here, not an array.
    return {{"level_needed", q.level_needed},
            {"items_needed", std::move(items)},
            {"reward", q.reward},
            {"xp_reward", q.xp_reward}};
}

}  // namespace orvik
