// Fuzzes the reader of the stored current quest on its own, against every quest of the chain
// so any level in the bytes is reached. What it takes must be the catalogue's quest with
// amounts from 0 to what the catalogue asks, and its writing must read back whole and the same.
#include <string>
#include <string_view>
#include <vector>

#include "Managers/QuestManager.h"
#include "Quests/CurrentQuestFile.h"
#include "ReaderFuzz.h"

namespace {

using orvik::fuzzing::fail;

void check_against(const orvik::quest_res& got, const orvik::quest_res& catalogue) {
    if (got.level_needed != catalogue.level_needed || got.reward != catalogue.reward ||
        got.xp_reward != catalogue.xp_reward || got.items_needed.size() != catalogue.items_needed.size())
        fail("quest " + catalogue.key() + " read as another quest");
    for (std::size_t i = 0; i < got.items_needed.size(); ++i) {
        const auto& [id, amount] = got.items_needed[i];
        if (id != catalogue.items_needed[i].first || amount < 0 || amount > catalogue.items_needed[i].second)
            fail("quest " + catalogue.key() + " wants " + std::to_string(amount) + " of " + id);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<orvik::quest_res> chain =
        orvik::fuzzing::ReaderWorld::get().game().QuestManager->quests();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& quest : chain) {
        const orvik::StoredQuest stored = orvik::decode_current_quest(text, quest);
        if (!stored.quest) continue;
        check_against(*stored.quest, quest);
        const std::string first = orvik::encode_current_quest(*stored.quest);
        const orvik::StoredQuest again = orvik::decode_current_quest(first, quest);
        if (again.damaged || !again.quest)
            fail("the stored quest refused part of its own writing:\n" + first);
        if (orvik::encode_current_quest(*again.quest) != first)
            fail("the stored quest changed in a round trip");
    }
    return 0;
}
