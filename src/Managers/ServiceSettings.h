#pragma once
#include <array>
#include <string>

#include "Managers/Achievements.h"

namespace orvik {

// The game's entry in the store's game service, from the game's data
// (settings/services.json): the identifiers of its achievements and of its leaderboard.
struct ServiceSettings {
    static constexpr const char* FILE = "settings/services.json";
    std::array<std::string, ACHIEVEMENT_COUNT> achievement_ids;
    std::string leaderboard_id;
};

// An identifier the file lacks, or one that is not a plain name (letters, digits, '_', '-',
// '.', at most 128 of them) or that another achievement already has, is logged and replaced
// by the achievement's constant without its "ID_" ("achievementFirstCrop"), so every
// achievement keeps an identifier of its own.
ServiceSettings read_service_settings(const std::string& data_dir);

}  // namespace orvik
