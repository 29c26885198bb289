/*
 * Checks one dump of the game's state against rules that must hold at any moment, and gathers each
 * breach as a line of text with its place. One Checker passes through the checks for the player,
 * zones, inventory and workers, and optionally the save files, so a single call can report several
 * breaches. Item limits, files and the node tree are read from the running game, so the dump
 * handed in must be a fresh one. An empty result means that no rule was broken.
 */
#include "Invariants.h"

#include <map>
#include <set>
#include <sstream>

namespace soak {
namespace {

constexpr int MAX_COMPOST = 30;
constexpr int LAST_PLOT_STATE = 6;  // BUILDED

// Collects breaches instead of stopping at the first. fail() returns nothing, so the checks can
// use `return fail(...)` to report and leave in one statement.
struct Checker {
    std::vector<std::string> broken;

    void fail(const std::string& where, const std::string& what) { broken.push_back(where + ": " + what); }

    // A number at least `lo` (and at most `hi`).
    void number(const nlohmann::json& parent, const std::string& key, const std::string& where, double lo,
                double hi = 1e18) {
        // Both bounds are inclusive, and a missing key is itself a breach; callers test for
        // optional keys first. A farm heap of 31 gives "zones.farm.compost: 31 outside [0, 30]".
        auto it = parent.find(key);
        if (it == parent.end()) return fail(where + "." + key, "missing");
        if (!it->is_number()) return fail(where + "." + key, "not a number: " + it->dump());
        double v = it->get<double>();
        if (v < lo || v > hi) {
            std::ostringstream s;
            s << v << " outside [" << lo << ", " << hi << "]";
            fail(where + "." + key, s.str());
        }
    }

    void all_at_least_zero(const nlohmann::json& record, const std::string& where) {
        // Looks at the record's direct values and passes over those that are not numbers.
        if (!record.is_object()) return fail(where, "not a record");
        for (auto it = record.begin(); it != record.end(); ++it)
            if (it->is_number()) number(record, it.key(), where, 0);
    }

    void whole_state(const nlohmann::json& v, const std::string& where) {
        // Accepts a whole number stored as a float, such as 3.0, but not 2.5. A missing state
        // arrives as null and is refused here, before get() below could throw on it.
        if (!v.is_number_integer() && !(v.is_number() && v.get<double>() == double(v.get<long long>())))
            return fail(where, "not a whole number: " + v.dump());
        long long s = v.get<long long>();
        if (s < 0 || s > LAST_PLOT_STATE) fail(where, "no such plot state: " + v.dump());
    }
};

// Most units one stack of the item may hold, from the catalogue the game itself reads.
int stack_limit(sim::Sim& sim, const std::string& item_id) {
    // Kept for the life of the process, unknown items included, so each id is looked up in the
    // catalogue once, however many stacks and checks ask for it.
    static std::map<std::string, int> known;
    if (auto it = known.find(item_id); it != known.end()) return it->second;
    std::string error;
    auto item = sim.game().operations().call("ItemsDatabase.get_item_by_id", {item_id}, error);
    int limit = -1;  // not in the catalogue
    // An item that does not stack has a limit of 1; a stackable one that names no size gets 10.
    if (item && item->is_object())
        limit = item->value("stackable", true) ? item->value("max_stack_size", 10) : 1;
    known[item_id] = limit;
    return limit;
}

void check_zones(Checker& c, const nlohmann::json& zones) {
    // With the wrong set of zones the checks inside each zone are skipped, leaving one breach to
    // report.
    if (!zones.is_object() || zones.size() != 3) return c.fail("zones", "not the three zones");
    for (auto z = zones.begin(); z != zones.end(); ++z) {
        const std::string where = "zones." + z.key();
        const auto& zone = *z;
        c.number(zone, "compost", where, 0, MAX_COMPOST);
        for (const char* key : {"travel_timer", "travel_m_silver", "travel_m_gold", "travel_m_gems",
                                "shop_level", "compost_level"})
            if (zone.contains(key)) c.number(zone, key, where, 0);
        // Unlike the levels above, this one may be -1.
        if (zone.contains("factory_level")) c.number(zone, "factory_level", where, -1);
        // Plot ids need to be unique within their zone, so the set starts empty for each one; the
        // farm and the cave may both have a plot 1.
        std::set<long long> ids;
        const auto& plots = zone.value("plots", nlohmann::json::array());
        for (std::size_t i = 0; i < plots.size(); ++i) {
            const auto& p = plots[i];
            const std::string at = where + ".plots." + std::to_string(i);
            c.whole_state(p.value("plot_state", nlohmann::json()), at + ".plot_state");
            c.whole_state(p.value("prev_state", nlohmann::json()), at + ".prev_state");
            // The upper bound comes from the plot itself: with plant_max_stage 4, stages 0 to 4
            // pass. Without a plant_max_stage the bound is 0.
            c.number(p, "plant_stage", at, 0, p.value("plant_max_stage", 0.0));
            c.number(p, "inner_timer", at, 0);
            c.number(p, "build_time", at, 0);
            if (p.value("zone_ID", "") != z.key())
                c.fail(at + ".zone_ID", "not its zone's: " + p.value("zone_ID", ""));
            if (!ids.insert(p.value("ID", -1LL)).second) c.fail(at + ".ID", "twice in the zone");
        }
        std::set<long long> slot_ids;
        for (const auto& slot : zone.value("factory_slots", nlohmann::json::array())) {
            c.number(slot, "product_current_timer", where + ".factory_slots", 0);
            c.number(slot, "product_timer", where + ".factory_slots", 0);
            const std::string at = where + ".factory_slots." + std::to_string(slot.value("ID", -1LL));
            // A slot without an ID is reported as missing here; the -1 standing in for it counts
            // as a duplicate from the second such slot on.
            c.number(slot, "ID", at, 1, 8);
            if (!slot_ids.insert(slot.value("ID", -1LL)).second) c.fail(at, "twice in the zone");
            const std::string slot_zone = slot.value("zone", "");
            // An empty zone is allowed: a slot has none until a recipe gives it one.
            if (!slot_zone.empty() && slot_zone != z.key())
                c.fail(at + ".zone", "another zone's: " + slot_zone);
        }
    }
}

// The roster: every worker once, and a worker on a plot is a hired one of the plot's zone, on
// that plot alone.
void check_workers(Checker& c, const nlohmann::json& workers, const nlohmann::json& zones) {
    if (!workers.is_array()) return c.fail("workers", "not a list");
    // Worker ids repeat between zones, so the key is the zone and the id together. The whole
    // roster is read before any plot, as the plots are checked against `hired`.
    std::set<std::pair<std::string, long long>> seen, hired;
    for (const auto& w : workers) {
        const std::pair<std::string, long long> key{w.value("zone", ""), w.value("ID", -1LL)};
        const std::string at = "workers." + key.first + "." + std::to_string(key.second);
        if (!seen.insert(key).second) c.fail(at, "twice in the roster");
        c.number(w, "level", at, 1);
        const bool available = w.value("available", false);
        if (available) hired.insert(key);
        if (!w.value("post", nlohmann::json()).is_null() && !available) c.fail(at, "posted but not hired");
    }
    // check_zones has already reported this case, so nothing is added.
    if (!zones.is_object()) return;
    for (auto z = zones.begin(); z != zones.end(); ++z) {
        std::set<long long> on_plots;
        for (const auto& p : z->value("plots", nlohmann::json::array())) {
            const auto& id = p.value("worker_assigned_id", nlohmann::json());
            // Zero, null or a missing id means that the plot has no worker.
            if (!id.is_number() || id.get<double>() == 0) continue;
            const long long w = id.get<long long>();
            const std::string at = "zones." + z.key() + ".plots." + std::to_string(p.value("ID", -1LL));
            if (!hired.count({z.key(), w})) c.fail(at, "worker " + std::to_string(w) + " is not hired here");
            // A set per zone is enough: the same id in another zone is a different worker.
            if (!on_plots.insert(w).second) c.fail(at, "worker " + std::to_string(w) + " is on two plots");
        }
    }
}

void check_inventory(Checker& c, sim::Sim& sim, const nlohmann::json& inventory) {
    if (!inventory.is_array()) return c.fail("inventory", "not a list");
    for (std::size_t i = 0; i < inventory.size(); ++i) {
        const auto& stack = inventory[i];
        const std::string at = "inventory." + std::to_string(i);
        std::string item = stack.value("item", "");
        int limit = stack_limit(sim, item);
        // A negative limit marks an item the catalogue does not know. It has no range to check the
        // quantity against, so the loop moves on to the next stack.
        if (limit < 0) {
            c.fail(at, "no such item: " + item);
            continue;
        }
        // The lower bound is 1, so a stack left behind with nothing in it is a breach.
        c.number(stack, "quantity", at + " (" + item + ")", 1, limit);
    }
}

// The six save files hold one JSON object a line, however the play went.
void check_save_files(Checker& c, engine::FileStore& files) {
    for (const auto& name : files.list()) {
        if (!name.ends_with(".frm")) continue;
        auto text = files.read(name);
        if (!text) continue;
        std::istringstream lines(*text);
        std::string line;
        int n = 0;
        while (std::getline(lines, line)) {
            ++n;
            // With exceptions turned off, a line that does not parse gives a discarded value,
            // which is not an object. A blank line therefore fails too, while an empty file has no
            // lines and passes.
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_object()) c.fail(name + " line " + std::to_string(n), "not a JSON object");
        }
    }
}

}  // namespace

// Counts the node itself and everything below it, hidden nodes included, so a lone node gives 1.
std::size_t count_nodes(const engine::Node& node) {
    std::size_t n = 1;
    for (const auto& child : node.children()) n += count_nodes(*child);
    return n;
}

std::vector<std::string> broken_invariants(sim::Sim& sim, const nlohmann::json& state, bool with_files) {
    Checker c;
    // A missing player record becomes an empty object, so each key required below is reported as
    // missing.
    const auto& pd = state.value("player_data", nlohmann::json::object());
    for (const char* key : {"silver", "gold", "gems", "current_exp", "rewarded_timer"})
        c.number(pd, key, "player_data", 0);
    c.number(pd, "level", "player_data", 1);
    // These records may be absent: the empty default has nothing to check. Zones, inventory and
    // workers default to null instead, which their checks refuse.
    for (const char* record : {"tokens_quant", "tokens_timers", "tokens_timers_max",
                               "building_time_buildings", "achievements_progress"})
        c.all_at_least_zero(state.value(record, nlohmann::json::object()), record);
    check_zones(c, state.value("zones", nlohmann::json()));
    check_inventory(c, sim, state.value("inventory", nlohmann::json()));
    check_workers(c, state.value("workers", nlohmann::json()), state.value("zones", nlohmann::json()));
    if (with_files) check_save_files(c, sim.files());
    // Catches a tree that keeps growing during play; exactly MAX_NODES still passes.
    std::size_t nodes = count_nodes(sim.game().tree().root());
    if (nodes > MAX_NODES)
        c.fail("tree", std::to_string(nodes) + " nodes, more than " + std::to_string(MAX_NODES));
    return c.broken;
}

}  // namespace soak
