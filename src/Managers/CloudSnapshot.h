#pragma once
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Managers/FlagRecord.h"
#include "Managers/GlobalRecords.h"
#include "plants/Availability.h"

namespace orvik {

class Game;

// The cloud snapshot: the whole game but the inventory and the current quest's progress, as one
// flat dictionary. Every key is a prefix naming where its value lives, then the key it has
// there ("tokens_quant_q_travel_time", "node_data_3_plot_state").
namespace cloud {

// What a snapshot can hold over the three zones.
inline constexpr std::size_t PLOT_CAPACITY = 21;
inline constexpr std::size_t WORKER_CAPACITY = 27;
inline constexpr std::size_t SLOT_CAPACITY = 24;

// The dictionary of the game as it is now, keys in the order of the prefixes and, within a
// prefix, of their record.
nlohmann::ordered_json form_dictionary(const Game& game);

// A snapshot taken apart and checked, before anything of the game has changed. The records are
// the game's own with the snapshot's keys set (keys it lacks keep the game's values); the
// staged plots, workers and slots are the records the snapshot holds, by position.
struct Checked {
    Settings settings;
    PlayerData player_data;
    CounterRecord building_time_buildings;
    CounterRecord tokens_quant;
    CounterRecord tokens_timers;
    CounterRecord tokens_timers_max;
    Availability availability;
    FlagRecord quests_complete;
    FlagRecord achievements_unlocked;
    CounterRecord achievements_progress;
    // Keys of the per-zone lines of "pd.frm" ("farm_compost") with their values.
    std::vector<std::pair<std::string, nlohmann::json>> zone_keys;
    // plot_data_arr, workers_data_arr, factory_data_arr: an object for each position that
    // received a key, null for the others.
    std::array<nlohmann::json, PLOT_CAPACITY> plot_data_arr;
    std::array<nlohmann::json, WORKER_CAPACITY> workers_data_arr;
    std::array<nlohmann::json, SLOT_CAPACITY> factory_data_arr;
};

// Every value is checked as the save files' readers check theirs (type, range, plot states,
// zone names, record positions), and each staged record must fit the world: a plot or slot of
// its zone, a crop or recipe the zone has. Nothing, with the first reason, when anything fails.
std::optional<Checked> check(const Game& game, const nlohmann::json& dict, std::string& why);

}  // namespace cloud
}  // namespace orvik
