#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace balance {

// One milestone of the progression: when the player first got there, in seconds of play (the
// game open) and of active play (looking and tapping), and the range the content aims at.
struct Milestone {
    std::string name;
    std::optional<long long> at;      // seconds of play
    std::optional<long long> active;  // seconds of active play
    std::optional<long long> min;     // target range in seconds of play, when there is one
    std::optional<long long> max;

    // "ok", "EARLY", "LATE", or "" without a target; a milestone not reached is LATE only once
    // the run has gone past its latest time.
    std::string verdict(long long played) const;
};

class Milestones {
public:
    Milestones();

    // Marks the milestone reached now, the first time only.
    void reach(const std::string& name, long long at, long long active);
    const std::vector<Milestone>& all() const { return list_; }
    const Milestone* find(const std::string& name) const;

    // The table, one row a milestone, in hours and minutes.
    void print(std::ostream& out, long long played) const;
    // The milestones whose verdict is EARLY or LATE after `played` seconds.
    std::vector<std::string> out_of_range(long long played) const;

private:
    std::vector<Milestone> list_;
};

// The milestone's name for reaching a level: "level 3", "level 13 (plane)".
std::string level_milestone(int level);

// "1 h 23 min", "45 s", "-".
std::string hours_text(std::optional<long long> seconds);

}  // namespace balance
