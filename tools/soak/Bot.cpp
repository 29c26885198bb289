/*
 * Plays weighted random actions until the ticks are used up or a check finds something broken.
 * Actions work on the game through command() or directly, leave their lines in a bounded history
 * and report their own breaches with fail(). Time moves on only when an action calls add_ticks(),
 * so many steps may pass within one tick.
 */
#include "Bot.h"

#include <cstdio>

#include "Invariants.h"

namespace soak {
namespace {

constexpr std::size_t HISTORY = 40;
// Steps between two checks of the state (a whole dump), and between two readings of every
// save file.
constexpr long long CHECK_EVERY = 10;
// Files are read only in a step that is checked anyway, so this stays a multiple of CHECK_EVERY;
// with 7 there, the regular checks would reach the files every 700 steps.
constexpr long long FILES_EVERY = 100;

}  // namespace

// A total of zero or less becomes 1, because progress() divides by it.
Bot::Bot(sim::Sim& sim, std::uint64_t seed, long long total_ticks)
    : sim_(sim), rng_(seed), total_ticks_(total_ticks > 0 ? total_ticks : 1) {}

std::string Bot::command(const std::string& line) {
    std::string answer = sim_.run_line(line);
    note(line + "  ->  " + answer.substr(0, 160));
    return answer;
}

void Bot::note(std::string what) {
    state_fresh_ = false;
    if (trace) std::printf("%lld: %s\n", steps_, what.c_str());
    history_.push_back(std::move(what));
    if (history_.size() > HISTORY) history_.pop_front();
}

const nlohmann::json& Bot::state() {
    if (!state_fresh_) {
        state_ = sim_.state();
        state_fresh_ = true;
    }
    return state_;
}

long long Bot::uniform(long long lo, long long hi) {
    return std::uniform_int_distribution<long long>(lo, hi)(rng_);
}

bool Bot::chance(double p) {
    return std::uniform_real_distribution<double>(0, 1)(rng_) < p;
}

std::vector<std::string> Bot::run() {
    const auto& all = actions();
    std::vector<int> weights;
    for (const auto& a : all) weights.push_back(a.weight);
    std::discrete_distribution<std::size_t> choose(weights.begin(), weights.end());
    std::vector<std::string> broken;
    while (ticks_ < total_ticks_ && broken.empty()) {
        const Action& a = all[choose(rng_)];
        a.run(*this);
        ++action_counts_[a.name];
        ++steps_;
        if (steps_ % CHECK_EVERY == 0 || !failures_.empty() || ticks_ >= total_ticks_) check(broken);
    }
    return broken;
}

void Bot::check(std::vector<std::string>& broken) {
    // An action can change the game without a note, so the dump is read anew here.
    state_fresh_ = false;
    const auto& s = state();
    zones_seen_.insert(s.value("current_zone", ""));
    max_level_ = std::max(max_level_, s.value("player_data", nlohmann::json::object()).value("level", 0));
    max_nodes_ = std::max(max_nodes_, count_nodes(sim_.game().tree().root()));
    broken = broken_invariants(sim_, s, steps_ % FILES_EVERY == 0);
    broken.insert(broken.end(), failures_.begin(), failures_.end());
    failures_.clear();
}

}  // namespace soak
