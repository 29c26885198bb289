#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Sim.h"

namespace soak {

class Bot;

// One thing a player (or the clock) can do. The bot picks actions at random by weight.
struct Action {
    const char* name;
    int weight;
    void (*run)(Bot& bot);
};

// Every action the bot knows; a feature that lands adds its lines here (Actions.cpp).
const std::vector<Action>& actions();

// A random player: drives one headless game through the driver's commands and taps, until
// the clock has run the ticks it was given, checking the game's invariants as it goes.
class Bot {
public:
    Bot(sim::Sim& sim, std::uint64_t seed, long long total_ticks);

    // Plays until the ticks are used up or an invariant breaks. The broken invariants, if any.
    std::vector<std::string> run();

    // --- for the actions ---
    sim::Sim& sim() { return sim_; }
    // Runs one driver command line, kept in the recent history; its answer.
    std::string command(const std::string& line);
    // The state as the driver's dump shows it, read once per step.
    const nlohmann::json& state();
    long long uniform(long long lo, long long hi);
    bool chance(double p);
    template <class T>
    const T& pick(const std::vector<T>& from) {
        return from[std::size_t(uniform(0, (long long)from.size() - 1))];
    }
    // How far through its ticks the bot is, 0 to 1.
    double progress() const { return double(ticks_) / double(total_ticks_); }
    void add_ticks(long long n) { ticks_ += n; }
    // A rule broke inside an action (a restart that lost state, say).
    void fail(std::string what) { failures_.push_back(std::move(what)); }
    // Keeps a line in the history for something done without a driver command.
    void note(std::string what);
    // Prints every step as it runs.
    bool trace = false;
    // Days the bot has moved the calendar on.
    int days_passed = 0;

    // --- the report ---
    long long ticks() const { return ticks_; }
    long long steps() const { return steps_; }
    std::size_t max_nodes() const { return max_nodes_; }
    const std::map<std::string, long long>& action_counts() const { return action_counts_; }
    const std::set<std::string>& zones_seen() const { return zones_seen_; }
    int max_level() const { return max_level_; }
    // The last commands run, oldest first, for the report of a failure.
    const std::deque<std::string>& history() const { return history_; }

private:
    void check(std::vector<std::string>& broken);

    sim::Sim& sim_;
    std::mt19937_64 rng_;
    long long total_ticks_;
    long long ticks_ = 0;
    long long steps_ = 0;
    nlohmann::json state_;
    bool state_fresh_ = false;
    std::size_t max_nodes_ = 0;
    int max_level_ = 0;
    std::map<std::string, long long> action_counts_;
    std::set<std::string> zones_seen_;
    std::deque<std::string> history_;
    std::vector<std::string> failures_;
};

}  // namespace soak
