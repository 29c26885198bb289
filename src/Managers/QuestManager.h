#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Managers/FlagRecord.h"
#include "Managers/Manager.h"
#include "Quests/quest_res.h"
#include "engine/Receiver.h"
#include "engine/Signal.h"

namespace orvik {

class Game;
class Operations;

// The chain of fifteen quests and the one that is current for the whole game. Goods count
// toward it as they are made; a tap on any shop hands it in once it is met.
class QuestManager : public engine::Receiver, public Manager {
public:
    // The stored progress of the current quest, beside the save files in the per-user directory.
    static constexpr const char* CURRENT_QUEST_FILE = "current_quest";

    explicit QuestManager(Game& game);

    // Wave two of the start-up, after Global has loaded quests_complete: reads the chain and
    // chooses the current quest (the shops are not listening yet, so no client walks in).
    void start() override;
    // Reads the chain from a folder (tests, tools); the first load is the one that counts.
    void load_from(const std::string& folder);
    // quests_complete, current_quest and current_quest_resource (its remaining amounts).
    void dump(nlohmann::json& out) const override;
    void register_operations(Operations& ops) override;

    bool check_for_all_quests_completed() const;
    // The player's level reaches the current quest's.
    bool quest_level_reached() const;
    // The first catalogue record of that level, or nullptr.
    const quest_res* get_quest_by_level(int level) const;
    // Chooses the current quest, calls the clients at the three shops and returns its key;
    // nothing when every quest is complete.
    std::optional<std::string> get_next_quest();
    // Counts goods toward the current quest: every harvest, and every plane or cave product.
    // True when the goods were counted.
    bool submit_to_quest(const std::string& item_id, int quant);
    bool check_if_quest_sign_should_be_changed() const;
    // Hands the current quest in if it is met (a tap on any shop); true when it did.
    bool check_if_quest_complete();
    void hide_quest_sign() { change_quest_sign_to_hide.emit(); }
    // The player has reached the current quest's level and it is not handed in: a client waits.
    bool client_waiting() const;

    // Writes the current quest's record to its file; false when the write failed.
    bool save_current_quest();
    // The text the stored quest file holds for the current quest (empty when there is none).
    std::string current_quest_text() const;

    template <class T>
    void connect_Update_UI_quant(T& node) {
        update_UI_captions.connect(node, "update_caption", [&node] { node.update_caption(); });
    }
    template <class T>
    void connect_signal_to_quest_UI(T& node) {
        quest_complete_signal.connect(node, "quest_complete", [&node] { node.quest_complete(); });
    }
    template <class T>
    void connect_to_client_signals(T& node) {
        change_quest_sign_to_in_progress.connect(node, "sign_in_progress",
                                                 [&node] { node.sign_in_progress(); });
        change_quest_sign_to_complete.connect(node, "sign_completed", [&node] { node.sign_completed(); });
        change_quest_sign_to_hide.connect(node, "hide_sign", [&node] { node.hide_sign(); });
    }

    // Which quests are handed in, by quest level; saved with the player data.
    FlagRecord quests_complete{
        {"3", "6", "9", "12", "15", "18", "21", "24", "27", "30", "33", "36", "39", "42", "45"}, false};
    // Whether the quest of that level has been handed in (false for a level without a quest).
    bool is_quest_complete(const std::string& quest_id) const { return quests_complete.get(quest_id); }

    // The key of the current quest ("3" to "45"); empty before the first choice.
    std::string current_quest;
    // The current quest with its remaining amounts; nothing when its key has no record.
    std::optional<quest_res> current_quest_resource;
    const std::vector<quest_res>& quests() const { return quests_; }

    engine::Signal<> update_UI_captions;
    engine::Signal<> quest_complete_signal;
    engine::Signal<> change_quest_sign_to_complete;
    engine::Signal<> change_quest_sign_to_in_progress;
    engine::Signal<> change_quest_sign_to_hide;

private:
    int player_level() const;
    // The stored record if it belongs to the quest of `level`, checked against the catalogue's.
    std::optional<quest_res> read_stored_quest(const quest_res& catalogue_record);

    Game& game_;
    std::vector<quest_res> quests_;
    bool loaded_ = false;
};

}  // namespace orvik
