#pragma once
#include <string>

namespace orvik {

// The catalogue folders of the data folder, each read once at start; without them there is no game.
inline constexpr const char* ITEMS_FOLDER = "Items/Resources";
inline constexpr const char* PLANTS_FOLDER = "plants/resources";
inline constexpr const char* QUESTS_FOLDER = "Quests/resources";
inline constexpr const char* WORKERS_FOLDER = "Client_Worker_nodes/worker_resources";
inline constexpr const char* CATALOGUE_FOLDERS[] = {ITEMS_FOLDER, PLANTS_FOLDER, QUESTS_FOLDER,
                                                    WORKERS_FOLDER};

// The game's data folder of this build (the source tree's data/).
std::string built_in_data_dir();

// "" when `dir` holds the game's data: every catalogue folder, none of them empty. Otherwise what
// is missing, in a few words for a message.
std::string missing_game_data(const std::string& dir);

}  // namespace orvik
