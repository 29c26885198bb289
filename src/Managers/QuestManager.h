#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "Managers/FlagRecord.h"

namespace orvik {

class Game;
class Operations;

// The quest givers' manager. Its rules come with the quests; until then it keeps the hooks
// that the rest of the game calls, each doing nothing.
class QuestManager {
public:
    explicit QuestManager(Game& game) : game_(game) {}

    // Wave two of the start-up, after Global.
    void start() {}
    void dump(nlohmann::json& out) const {
        out["quests_complete"] = quests_complete.to_json();
        // No quest is open until the quests come in.
        out["current_quest"] = nullptr;
    }
    void register_operations(Operations& /*ops*/) {}

    // A level-up may open the next quest. Does nothing until quests exist.
    void get_next_quest() {}
    // Goods handed in toward the current quest. Does nothing until quests exist.
    void submit_to_quest(const std::string& /*item_id*/, int /*quantity*/) {}

    // Which quests are handed in, by quest level; saved with the player data.
    FlagRecord quests_complete{
        {"3", "6", "9", "12", "15", "18", "21", "24", "27", "30", "33", "36", "39", "42", "45"}, false};

    // Whether the quest of that level has been handed in (false for a level without a quest).
    bool is_quest_complete(const std::string& quest_id) const { return quests_complete.get(quest_id); }

private:
    [[maybe_unused]] Game& game_;
};

}  // namespace orvik
