// Fuzzes the reader of the stored current quest: once as the game reads it at start (for
// quest "3"), and once against every quest of the chain, so any level in the bytes is reached.
#include "Managers/QuestManager.h"
#include "Quests/CurrentQuestFile.h"
#include "SaveFileFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orvik::fuzzing::run_save_file(orvik::QuestManager::CURRENT_QUEST_FILE, data, size);
    static const std::vector<orvik::quest_res> chain = [] {
        orvik::GameServices services;
        services.seed = 1;
        orvik::Game game(services);
        game.start();
        return game.QuestManager->quests();
    }();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& quest : chain) {
        const orvik::StoredQuest stored = orvik::decode_current_quest(text, quest);
        if (stored.quest && stored.quest->items_needed.size() != quest.items_needed.size()) __builtin_trap();
    }
    return 0;
}
