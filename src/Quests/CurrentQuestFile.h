#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "Quests/quest_res.h"

namespace orvik {

// The stored current quest: one line, the whole record with its remaining amounts.
std::string encode_current_quest(const quest_res& quest);

struct StoredQuest {
    // The quest with the stored amounts, when the file holds the quest asked for.
    std::optional<quest_res> quest;
    // Something in the file was not ours and was left out (logged): keep the file aside.
    bool damaged = false;
};

// Reads the file for the quest of `catalogue_record`. A file of another quest is old progress,
// not damage. Only the amounts are taken from the file, each a whole number from 0 to what the
// catalogue asks: the level, reward and wanted goods are the catalogue's, so a changed file can
// neither unlock another crop nor let a quest ask for less than nothing.
StoredQuest decode_current_quest(std::string_view text, const quest_res& catalogue_record);

}  // namespace orvik
