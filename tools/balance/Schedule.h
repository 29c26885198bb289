#pragma once
#include <optional>
#include <string>
#include <vector>

namespace balance {

// How often the player looks at the game: a look every `every` seconds until `until` seconds
// of play (the last step runs on for ever). The game stays open in between.
struct AttentionStep {
    long long until = 0;  // seconds of play; the last step ignores it
    long long every = 10;
};

struct Schedule {
    std::string name;
    std::vector<AttentionStep> steps;

    // The gap to the next look at `now` seconds of play.
    long long interval_at(long long now) const;

    // Every 10 s in the first hour, every minute to hour 10, every 10 minutes after.
    static Schedule attentive();
    // A look every 10 minutes from the start.
    static Schedule casual();
    // "attentive", "casual", or steps "EVERY@UNTIL,...,EVERY" in seconds and hours:
    // "10@1,60@10,600" is the attentive one. Nothing for a text that is neither.
    static std::optional<Schedule> parse(const std::string& text);
};

}  // namespace balance
