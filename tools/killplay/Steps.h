#pragma once
#include <random>
#include <string>
#include <vector>

namespace orvik {
class Game;
}

namespace killplay {

// One thing the player does: an action (its files wait in the save set until the action is
// over) or the clock's second. False when there was nothing to do.
struct Step {
    const char* name;
    int weight;
    bool (*run)(orvik::Game& game, std::mt19937_64& rng);
};

// Every step the player knows, each touching one or more of the save files.
const std::vector<Step>& steps();

// The clock's seconds this run has started so far.
long long ticks_started();

}  // namespace killplay
