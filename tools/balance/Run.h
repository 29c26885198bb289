#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Milestones.h"
#include "Schedule.h"

namespace balance {

struct RunOptions {
    Schedule schedule = Schedule::attentive();
    double hours = 100;
    std::uint64_t seed = 1;
    std::string data_dir;  // empty: the game's own
    std::string csv;       // empty: no samples written
    bool workers = true;   // the player hires and posts workers
};

// What a currency did over the run: the most it held, and the longest stretch in which it was
// held (above nothing) without being spent.
struct CurrencyUse {
    long long most = 0;
    long long longest_unspent = 0;  // seconds
    long long held_then = 0;        // the balance at the end of that stretch
};

struct RunResult {
    Milestones milestones;
    long long played = 0;  // seconds of play
    long long active = 0;  // seconds of active play
    long long looks = 0;
    int level = 1;
    int quests = 0;
    // The longest stretch of play in which nothing moved forward: no level, quest, purchase,
    // or new crop. A dead end shows as a stretch that lasts to the end of the run.
    long long longest_standstill = 0;
    CurrencyUse silver, gold, gems;
    double wall_seconds = 0;
    std::size_t nodes_at_end = 0;
    std::string final_state;  // the driver's dump at the end
    // How often the player planted each crop and chose each recipe.
    std::map<std::string, long long> planted, recipes;
    // The crops and recipes of the catalogues it never used.
    std::vector<std::string> unused_crops, unused_recipes;
};

// Plays a new game in memory on the schedule for the given hours of play.
RunResult run(const RunOptions& options);

// Seconds of attention a look costs, and a tap or press within it.
inline constexpr long long LOOK_SECONDS = 2;
inline constexpr long long TAP_SECONDS = 1;

}  // namespace balance
