/*
 * Keeps one quest current at a time and moves along a chain of them as goods are made and handed
 * in. The flags in quests_complete decide which key is current, and current_quest_resource is a
 * working copy of that quest's record whose amounts count down. Counting goods writes this copy to
 * a file of its own, while the flags go out with the player data. Handing a quest in sets its flag
 * first and then calls get_next_quest, which is what makes the current quest follow the flags.
 */
#include "Managers/QuestManager.h"

#include <algorithm>
#include <charconv>

#include "Items/RecordFiles.h"
#include "Managers/AchievementManager.h"
#include "Managers/DataDir.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/Operations.h"
#include "Managers/PlantDatabase.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/ZoneManager.h"
#include "Quests/CurrentQuestFile.h"
#include "engine/FileStore.h"
#include "engine/Log.h"

namespace orvik {

namespace {

// A quest key as a level; 0 for text that is no number.
int level_of(const std::string& key) {
    int level = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), level);
    // The whole key has to be a number: "12" gives 12, while "12a" stops early and gives 0, as
    // does a value too large for an int.
    return ec == std::errc() && end == key.data() + key.size() ? level : 0;
}

// Converts by printing and parsing again; the order of the keys is lost, as the plain type sorts
// them.
nlohmann::json plain(const nlohmann::ordered_json& j) {
    return nlohmann::json::parse(j.dump());
}

}  // namespace

QuestManager::QuestManager(Game& game) : game_(game) {}

void QuestManager::start() {
    load_from(game_.services().data_dir + "/" + QUESTS_FOLDER);
    // Comes after the loading because it looks its record up in the chain; with no record there,
    // current_quest_resource stays empty.
    get_next_quest();
}

void QuestManager::load_from(const std::string& folder) {
    if (loaded_) return;
    // Set before the reading, so a second call does nothing even if the first found no usable
    // record.
    loaded_ = true;
    for_each_record_file(folder, [this](const std::string& file, const nlohmann::json& record) {
        std::string error;
        auto quest = quest_from_json(record, "quest file " + file, error);
        if (!quest) {
            engine::log_line("quest file " + file + ": " + error + ", skipped");
            return;
        }
        // The level is the key for lookups, so a second record of the same level could never be
        // found; the first one read wins.
        if (get_quest_by_level(quest->level_needed)) {
            engine::log_line("quest file " + file + ": a quest of level " + quest->key() +
                             " is already in the chain, skipped");
            return;
        }
        quests_.push_back(std::move(*quest));
    });
}

int QuestManager::player_level() const {
    return game_.Global->get_player_data().level;
}

bool QuestManager::quest_level_reached() const {
    return current_quest_resource && current_quest_resource->level_needed <= game_.Global->player_data.level;
}

// Goes by the flags and not by the loaded records, so a level whose record was skipped still
// counts as open.
bool QuestManager::check_for_all_quests_completed() const {
    for (const auto& [key, done] : quests_complete.entries())
        if (!done) return false;
    return true;
}

// The pointer leads into quests_ and would dangle if the vector grew; that happens only during the
// one load.
const quest_res* QuestManager::get_quest_by_level(int level) const {
    for (const auto& q : quests_)
        if (q.level_needed == level) return &q;
    return nullptr;
}

std::optional<std::string> QuestManager::get_next_quest() {
    const auto& entries = quests_complete.entries();
    auto open = std::find_if(entries.begin(), entries.end(), [](const auto& e) { return !e.second; });
    // The last quest's key and record stay in place here, so submit_to_quest,
    // check_if_quest_complete and client_waiting each ask whether all quests are done.
    if (open == entries.end()) return std::nullopt;
    current_quest = open->first;
    const int level = level_of(current_quest);
    // The record in hand is the newest progress; the file is read only for a quest not yet held,
    // so a write that failed earlier cannot take counted goods back.
    if (!current_quest_resource || current_quest_resource->level_needed != level) {
        const quest_res* record = get_quest_by_level(level);
        if (!record) {
            engine::log_line("no quest of level " + current_quest + " in the chain");
            current_quest_resource.reset();
        } else {
            auto stored = read_stored_quest(*record);
            // Stored progress wins over the full catalogue amounts; without any, the quest starts
            // from its catalogue record.
            current_quest_resource = stored ? *stored : *record;
        }
    }
    // Runs whenever a quest is open, even if its record was kept from before or could not be
    // found.
    for (ZoneManager* zone : {game_.FarmManager.get(), game_.PlaneManager.get(), game_.CaveManager.get()})
        zone->check_for_quest_arrival();
    return current_quest;
}

std::optional<quest_res> QuestManager::read_stored_quest(const quest_res& catalogue_record) {
    engine::FileStore* files = game_.services().files;
    if (!files) return std::nullopt;
    auto text = files->read(CURRENT_QUEST_FILE);
    if (!text) {
        // No file simply means no progress yet; only one that exists but gives no text is reported
        // as damaged.
        if (files->exists(CURRENT_QUEST_FILE)) {
            game_.SaveLoadManager->note_damaged(CURRENT_QUEST_FILE);
            auto aside = files->keep_aside(CURRENT_QUEST_FILE);
            engine::log_line("current quest file cannot be read, kept aside as " +
                             aside.value_or("(nothing)"));
        }
        return std::nullopt;
    }
    StoredQuest stored = decode_current_quest(*text, catalogue_record);
    if (stored.damaged) {
        // What the player had is kept before the next count overwrites it.
        game_.SaveLoadManager->note_damaged(CURRENT_QUEST_FILE);
        auto aside = files->keep_aside(CURRENT_QUEST_FILE);
        if (aside) engine::log_line("current quest file kept aside as " + *aside);
    }
    // Damage alone does not discard the result: what the decoder made of the text is still
    // returned.
    return stored.quest;
}

bool QuestManager::submit_to_quest(const std::string& item_id, int quant) {
    if (!current_quest_resource || check_for_all_quests_completed()) return false;
    quest_res& q = *current_quest_resource;
    // Goods made before the quest has come do not count.
    if (q.level_needed > player_level()) return false;
    // A negative count would raise the amount still needed: 5 less -2 is 7.
    if (quant <= 0) {
        engine::log_line("QuestManager: cannot count " + std::to_string(quant) + " of " + item_id);
        return false;
    }
    bool counted = false;
    for (auto& [id, amount] : q.items_needed) {
        if (id != item_id) continue;
        // An item already at 0 ends the call with no save and no signal, so further goods of that
        // kind return false.
        if (amount <= 0) return false;
        // Stops at 0: with 3 needed and 5 delivered the surplus 2 is dropped, and the call still
        // returns true.
        amount = std::max(0, amount - quant);
        counted = true;
        break;
    }
    if (counted) {
        // A failed write does not undo the count; the record in memory keeps it, and the next
        // count writes the whole record again.
        save_current_quest();
        update_UI_captions.emit();
    }
    // Reached also for goods the quest does not ask for, so listeners can get this signal again
    // while a met quest waits to be handed in.
    if (q.is_met()) change_quest_sign_to_complete.emit();
    return counted;
}

bool QuestManager::check_if_quest_sign_should_be_changed() const {
    return current_quest_resource && current_quest_resource->is_met();
}

// Whether the amounts are met plays no part: the client waits from the moment the level is reached
// until the flag is set.
bool QuestManager::client_waiting() const {
    return current_quest_resource && !check_for_all_quests_completed() && !is_quest_complete(current_quest) &&
           level_of(current_quest) <= player_level();
}

bool QuestManager::check_if_quest_complete() {
    if (!current_quest_resource || !current_quest_resource->is_met()) return false;
    if (check_for_all_quests_completed()) return false;
    // A quest whose level has not come has no client to hand it to.
    if (current_quest_resource->level_needed > player_level()) return false;
    const std::string reward = current_quest_resource->reward;
    // Set before the save because the flags are stored with the player data; the other way round,
    // a game ended here would come back with the quest still open.
    quests_complete.set(current_quest, true);
    game_.PlantDatabase->unlock_plant(reward);
    game_.SaveLoadManager->Save_player_data();
    const plant_resource* plant = game_.PlantDatabase->get_plant_by_id(reward);
    game_.Global->open_quest_complete_UI(plant ? plant->product_sprite : std::string());
    for (ZoneManager* zone : {game_.FarmManager.get(), game_.PlaneManager.get(), game_.CaveManager.get()})
        zone->quest_complete();
    game_.AchievementManager->increment_achievement(AchievementManager::ACH_SEEDS, 1);
    change_quest_sign_to_in_progress.emit();
    quest_complete_signal.emit();
    // When the player's level already reaches the next quest, its client walks in at once.
    get_next_quest();
    return true;
}

std::string QuestManager::current_quest_text() const {
    return current_quest_resource ? encode_current_quest(*current_quest_resource) : std::string();
}

// False also when there is no file store or no current record, not just after a failed write.
bool QuestManager::save_current_quest() {
    engine::FileStore* files = game_.services().files;
    if (!files || !current_quest_resource) return false;
    return files->write(CURRENT_QUEST_FILE, current_quest_text());
}

void QuestManager::dump(nlohmann::json& out) const {
    out["quests_complete"] = plain(quests_complete.to_json());
    out["current_quest"] = current_quest.empty() ? nlohmann::json(nullptr) : nlohmann::json(current_quest);
    out["current_quest_resource"] =
        current_quest_resource ? plain(quest_to_json(*current_quest_resource)) : nlohmann::json(nullptr);
}

void QuestManager::register_operations(Operations& ops) {
    auto bind = [&](const char* name, auto method) {
        ops.bind(std::string("QuestManager.") + name, method, *this);
    };
    bind("get_next_quest", &QuestManager::get_next_quest);
    ops.bind("QuestManager.submit_to_quest", [this](const std::string& item_id, int amount) {
        // Both limits are themselves allowed; zero and negative amounts within them pass on to
        // submit_to_quest, which does not count them.
        if (amount < -MAX_QUEST_AMOUNT || amount > MAX_QUEST_AMOUNT)
            throw std::invalid_argument("amount out of range");
        return submit_to_quest(item_id, amount);
    });
    bind("check_if_quest_complete", &QuestManager::check_if_quest_complete);
    bind("check_for_all_quests_completed", &QuestManager::check_for_all_quests_completed);
    bind("check_if_quest_sign_should_be_changed", &QuestManager::check_if_quest_sign_should_be_changed);
    ops.bind("QuestManager.get_quest_by_level", [this](int level) {
        // Out of range levels are moved to the nearest limit, not refused: -5 looks up 0 and 5000
        // looks up 1000. A level without a record gives null.
        const quest_res* q = get_quest_by_level(std::clamp(level, 0, 1000));
        return q ? plain(quest_to_json(*q)) : nlohmann::json(nullptr);
    });
    bind("hide_quest_sign", &QuestManager::hide_quest_sign);
}

}  // namespace orvik
