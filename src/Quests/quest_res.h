#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvik {

// One quest of the chain, read from one file of Quests/resources/. The current quest is a copy
// whose amounts go down as goods are counted; the catalogue's records stay as read.
struct quest_res {
    int level_needed = 3;
    // Item identifier and the amount still wanted, in the record's order.
    std::vector<std::pair<std::string, int>> items_needed;
    std::string reward;  // the crop that completing the quest makes plantable
    int xp_reward = 0;   // carried in the record; no rule pays it

    // The quest's key in quests_complete: its level as text.
    std::string key() const { return std::to_string(level_needed); }
    // Every remaining amount is 0 or less (a quest that wants nothing is met at once).
    bool is_met() const;
    // The remaining amount of an item, or nothing when the quest does not want it.
    std::optional<int> wanted(const std::string& item_id) const;
};

// Most units a quest may ask for of one good; a bigger number is a broken record.
inline constexpr int MAX_QUEST_AMOUNT = 100000;

// Reads one catalogue record. A missing or bad level, reward or item list gives nullopt with the
// reason in `error`; a bad amount skips that item with a line under `context`.
std::optional<quest_res> quest_from_json(const nlohmann::json& record, const std::string& context,
                                         std::string& error);
// The whole record, keys in the order the stored quest file carries them.
nlohmann::ordered_json quest_to_json(const quest_res& quest);

}  // namespace orvik
