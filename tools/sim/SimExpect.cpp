// The driver's checks: expect compares one value of the dump, remember and expect_unchanged
// compare the whole lasting state across a restart.
#include "ScriptValues.h"
#include "Sim.h"

namespace sim {
namespace {

// The keys that describe what is on screen or just happened, not what the game keeps.
bool is_lasting_key(const std::string& key) {
    return key != "sounds" && key != "screens";
}

void diff_values(const nlohmann::json& before, const nlohmann::json& after, const std::string& path,
                 std::vector<std::string>& out) {
    if (out.size() >= 5) return;
    if (before.is_object() && after.is_object()) {
        for (auto it = before.begin(); it != before.end(); ++it) {
            std::string sub = path.empty() ? it.key() : path + "." + it.key();
            auto other = after.find(it.key());
            if (other == after.end())
                out.push_back(sub + " is gone");
            else
                diff_values(*it, *other, sub, out);
        }
        for (auto it = after.begin(); it != after.end(); ++it)
            if (!before.contains(it.key()))
                out.push_back((path.empty() ? "" : path + ".") + it.key() + " is new");
        return;
    }
    if (before.is_array() && after.is_array() && before.size() == after.size()) {
        for (std::size_t i = 0; i < before.size(); ++i)
            diff_values(before[i], after[i], path + "." + std::to_string(i), out);
        return;
    }
    if (!same_value(before, after))
        out.push_back(path + ": " + json_line(before) + " became " + json_line(after));
}

}  // namespace

std::string Sim::cmd_expect(const Words& w) {
    std::string joined;
    for (std::size_t i = 2; i < w.size(); ++i) joined += (i > 2 ? " " : "") + w[i];
    std::string error;
    auto wanted = parse_value(joined, true, error);
    if (!wanted) return "error: " + error;
    nlohmann::json all = state();
    const nlohmann::json* got = find_path(all, w[1]);
    if (!got) return "FAIL " + w[1] + ": nothing there, expected " + json_line(*wanted);
    if (same_value(*got, *wanted)) return "ok";
    return "FAIL " + w[1] + ": expected " + json_line(*wanted) + ", got " + json_line(*got);
}

// remember: keeps the lasting part of the state, for a later expect_unchanged (after a restart, say).
nlohmann::json Sim::lasting_state() {
    nlohmann::json all = state();
    for (auto it = all.begin(); it != all.end();)
        it = is_lasting_key(it.key()) ? std::next(it) : all.erase(it);
    return all;
}

std::string Sim::cmd_remember(const Words&) {
    remembered_ = lasting_state();
    return "ok remembered " + std::to_string(remembered_.size()) + " keys";
}

std::string Sim::cmd_expect_unchanged(const Words&) {
    if (remembered_.is_null()) return "error: nothing remembered yet";
    std::vector<std::string> differences;
    diff_values(remembered_, lasting_state(), "", differences);
    if (differences.empty()) return "ok";
    std::string line = "FAIL changed:";
    for (const auto& d : differences) line += " " + d + ";";
    return line;
}

}  // namespace sim
