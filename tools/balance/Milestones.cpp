/*
 * Holds a fixed list of progress milestones, some with a target range, and judges a played game
 * against it. The constructor fills the list, reach then stamps entries by name as the game gets
 * there, and print and out_of_range read it through verdict. Times are in seconds. The total time
 * played is passed in by the caller, so that a milestone not yet reached can already be late.
 */
#include "Milestones.h"

#include <cstdio>

#include "Zones/Zone.h"

namespace balance {

using orvik::ZoneFacts;
using orvik::zones;

namespace {

constexpr long long MIN = 60;
constexpr long long HOUR = 3600;

}  // namespace

std::string level_milestone(int level) {
    // The first zone that opens at this level lends its word; level 1 stays plain even if a zone
    // opens there.
    for (const ZoneFacts& z : zones())
        if (z.unlock_level == level && level > 1)
            return "level " + std::to_string(level) + " (" + z.word + ")";
    return "level " + std::to_string(level);
}

std::string hours_text(std::optional<long long> seconds) {
    if (!seconds) return "-";
    char text[48];
    const long long s = *seconds;
    // Each unit lasts until two of the next: 119 gives "119 s", 120 gives "2 min", 7199 gives "119
    // min" (rounded down) and 7200 gives "2.0 h".
    if (s < 2 * MIN)
        std::snprintf(text, sizeof text, "%lld s", s);
    else if (s < 2 * HOUR)
        std::snprintf(text, sizeof text, "%lld min", s / MIN);
    else
        std::snprintf(text, sizeof text, "%.1f h", double(s) / HOUR);
    return text;
}

std::string Milestone::verdict(long long played) const {
    if (!min && !max) return "";
    // Both bounds are inclusive, so reaching a milestone exactly on its limit is ok.
    if (at) {
        if (min && *at < *min) return "EARLY";
        if (max && *at > *max) return "LATE";
        return "ok";
    }
    // Not reached yet: late once the play time has passed the limit, otherwise still open and left
    // blank.
    if (max && played > *max) return "LATE";
    return "";
}

// The targets of the content: first harvest under 2 minutes, level 3 under 15 minutes, the
// plane (level 13) in 1 to 3 hours, the cave (level 28) in 8 to 20 hours, the last quest in
// 40 to 100 hours.
Milestones::Milestones() {
    list_.push_back({"first harvest", {}, {}, {}, 2 * MIN});
    list_.push_back({"level 3", {}, {}, {}, 15 * MIN});
    list_.push_back({"level 6", {}, {}, {}, {}});
    // The name may carry a zone's word, and reach and find compare whole names, so callers need
    // level_milestone to build it too.
    list_.push_back({level_milestone(13), {}, {}, 1 * HOUR, 3 * HOUR});
    list_.push_back({level_milestone(28), {}, {}, 8 * HOUR, 20 * HOUR});
    for (int q = 3; q <= 45; q += 3) {
        Milestone m{"quest " + std::to_string(q), {}, {}, {}, {}};
        if (q == 3) m.max = 15 * MIN;
        if (q == 45) {
            m.min = 40 * HOUR;
            m.max = 100 * HOUR;
        }
        list_.push_back(m);
    }
    list_.push_back({"first hire", {}, {}, {}, {}});
    list_.push_back({"last building upgrade", {}, {}, {}, {}});
}

void Milestones::reach(const std::string& name, long long at, long long active) {
    // Only the first time counts, and a name that is not in the list changes nothing.
    for (Milestone& m : list_)
        if (m.name == name && !m.at) {
            m.at = at;
            m.active = active;
        }
}

// The pointer leads into the list itself, so it is good only while this object lives; an unknown
// name gives null.
const Milestone* Milestones::find(const std::string& name) const {
    for (const Milestone& m : list_)
        if (m.name == name) return &m;
    return nullptr;
}

void Milestones::print(std::ostream& out, long long played) const {
    out << "| milestone | game time | active time | target | |\n|---|---|---|---|---|\n";
    for (const Milestone& m : list_) {
        std::string target;
        if (m.min && m.max)
            target = hours_text(m.min) + " to " + hours_text(m.max);
        else if (m.max)
            target = "under " + hours_text(m.max);
        out << "| " << m.name << " | " << (m.at ? hours_text(m.at) : "not reached") << " | "
            << hours_text(m.active) << " | " << target << " | " << m.verdict(played) << " |\n";
    }
}

std::vector<std::string> Milestones::out_of_range(long long played) const {
    std::vector<std::string> bad;
    for (const Milestone& m : list_) {
        const std::string v = m.verdict(played);
        // One that was never reached has no time and shows as "level 3 LATE (-)".
        if (v == "EARLY" || v == "LATE") bad.push_back(m.name + " " + v + " (" + hours_text(m.at) + ")");
    }
    return bad;
}

}  // namespace balance
