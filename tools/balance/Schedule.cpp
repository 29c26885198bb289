/*
 * Turns a preset name or a text into steps of attention and finds the gap for a moment of play:
 * the first step that ends after it wins, otherwise the last.
 */
#include "Schedule.h"

#include <cmath>
#include <sstream>

namespace balance {

long long Schedule::interval_at(long long now) const {
    // With the attentive steps, second 3599 gives 10 and second 3600 gives 60.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i)
        if (now < steps[i].until) return steps[i].every;
    return steps.empty() ? 10 : steps.back().every;
}

Schedule Schedule::attentive() {
    return {"attentive", {{3600, 10}, {36000, 60}, {0, 600}}};
}

Schedule Schedule::casual() {
    return {"casual", {{0, 600}}};
}

std::optional<Schedule> Schedule::parse(const std::string& text) {
    if (text == "attentive") return attentive();
    if (text == "casual") return casual();
    Schedule s{text, {}};
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        AttentionStep step;
        const std::size_t at = part.find('@');
        try {
            std::size_t used = 0;
            step.every = std::stoll(part.substr(0, at), &used);
            // stoll stops at the first character it cannot use; comparing lengths refuses "10x".
            if (used != part.substr(0, at).size() || step.every < 1) return std::nullopt;
            if (at != std::string::npos) step.until = std::llround(std::stod(part.substr(at + 1)) * 3600);
        } catch (const std::exception&) {
            return std::nullopt;
        }
        s.steps.push_back(step);
    }
    if (s.steps.empty()) return std::nullopt;
    return s;
}

}  // namespace balance
