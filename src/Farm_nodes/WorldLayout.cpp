/*
 * Reads the layout file, checks it as a whole and only then builds plots and buildings under the
 * zone roots. build_world_objects() loads the text, parse_world_layout() turns it into a
 * WorldLayout or an error, and populate_world() creates the nodes. The checks throw Bad at the
 * first fault, which parse_world_layout() catches, so no half-read layout reaches the World.
 */
#include "Farm_nodes/WorldLayout.h"

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "Buildings/build_building.h"
#include "Buildings/compost.h"
#include "Buildings/shop.h"
#include "Buildings/tavern.h"
#include "Farm_nodes/World.h"
#include "Farm_nodes/ZoneRoot.h"
#include "Managers/Game.h"
#include "Managers/ZoneManager.h"
#include "Plot_nodes/factory.h"
#include "engine/Log.h"

namespace orvik {

// Null when the layout has no entry for the zone; populate_world() then leaves that zone empty.
const ZoneLayout* WorldLayout::zone(Zone id) const {
    for (const auto& z : zones)
        if (z.zone == id) return &z;
    return nullptr;
}

namespace {

constexpr std::size_t MAX_LAYOUT_BYTES = 256 * 1024;
// read_zone() requires a box for each of these names, and populate_world() fetches them with at(),
// which throws on a missing key. A name taken out here must go there too.
const char* const BUILDINGS[] = {"compost", "factory", "shop", "tavern", "build_menu"};
// The factory, the compost heap and the shop are addressed by these numbers.
const std::set<int> RESERVED_IDS = {5, 9, 15};

// Carries the reason from the reading helpers up to parse_world_layout(), the one place that
// catches it.
struct Bad {
    std::string why;
};

// Accepts a number written either way, 3 or 3.0, but refuses 3.5 and text. The range is checked on
// the double before the cast, since casting a value that doesn't fit would be undefined.
long long whole(const nlohmann::json& obj, const char* key, long long lo, long long hi,
                const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_number()) throw Bad{where + ": " + key + " missing or not a number"};
    double d = it->get<double>();
    if (!std::isfinite(d) || d != std::floor(d) || d < static_cast<double>(lo) || d > static_cast<double>(hi))
        throw Bad{where + ": " + key + " out of range"};
    return static_cast<long long>(d);
}

// The comparisons are strict, so boxes that only share an edge don't overlap: one at x 0 with
// width 96 may stand beside one at x 96, because 96 < 96 is false.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Reads plots and buildings into the result and also gathers their boxes with a label each, so
// that the last step can compare them all and name the pair that collides.
ZoneLayout read_zone(const nlohmann::json& z, Zone zone) {
    const std::string id = zone_word(zone);
    if (!z.is_object()) throw Bad{id + ": not an object"};
    ZoneLayout out;
    out.zone = zone;
    auto plots = z.find("plots");
    if (plots == z.end() || !plots->is_array() || plots->empty()) throw Bad{id + ": no plots"};
    std::set<int> seen;
    std::vector<std::pair<std::string, engine::Rect>> boxes;
    for (const auto& p : *plots) {
        if (!p.is_object()) throw Bad{id + ": a plot is not an object"};
        PlotPlacement pl;
        std::string where = id + " plot";
        pl.plot_ID = static_cast<int>(whole(p, "plot_ID", 1, 999, where));
        where += " " + std::to_string(pl.plot_ID);
        // The reserved numbers are refused in every zone, while the check for repeats below covers
        // this zone alone, as `seen` starts empty on each call.
        if (RESERVED_IDS.count(pl.plot_ID)) throw Bad{where + ": number reserved for a building"};
        if (!seen.insert(pl.plot_ID).second) throw Bad{where + ": number used twice"};
        pl.level_needed = static_cast<int>(whole(p, "level_needed", 1, 1000, where));
        pl.silver_cost = static_cast<int>(whole(p, "silver_cost", 0, 1'000'000'000, where));
        pl.gold_cost = static_cast<int>(whole(p, "gold_cost", 0, 1'000'000'000, where));
        pl.gems_cost = static_cast<int>(whole(p, "gems_cost", 0, 1'000'000'000, where));
        pl.zone_ID = zone;
        // The upper bound is the view less the plot's size, which keeps the whole box inside and
        // not just its corner.
        float x = static_cast<float>(
            whole(p, "x", 0, engine::LOGICAL_WIDTH - static_cast<long long>(PlotNode::SIZE), where));
        float y = static_cast<float>(
            whole(p, "y", 0, engine::LOGICAL_HEIGHT - static_cast<long long>(PlotNode::SIZE), where));
        pl.position = {x, y};
        boxes.emplace_back(where, engine::Rect{x, y, PlotNode::SIZE, PlotNode::SIZE});
        out.plots.push_back(pl);
    }
    for (const char* name : BUILDINGS) {
        auto b = z.find(name);
        std::string where = id + " " + name;
        if (b == z.end() || !b->is_object()) throw Bad{where + ": missing"};
        engine::Rect r;
        // Width and height must be read before x and y, whose upper bounds depend on them: in a
        // view 720 wide, a building of width 200 may start at x 520 at most.
        r.w = static_cast<float>(
            whole(*b, "w", static_cast<long long>(MIN_TAP_SIZE), engine::LOGICAL_WIDTH, where));
        r.h = static_cast<float>(
            whole(*b, "h", static_cast<long long>(MIN_TAP_SIZE), engine::LOGICAL_HEIGHT, where));
        r.x =
            static_cast<float>(whole(*b, "x", 0, engine::LOGICAL_WIDTH - static_cast<long long>(r.w), where));
        r.y = static_cast<float>(
            whole(*b, "y", 0, engine::LOGICAL_HEIGHT - static_cast<long long>(r.h), where));
        out.buildings[name] = r;
        boxes.emplace_back(where, r);
    }
    // Starting j after i compares each pair once and never a box with itself. Plots and buildings
    // share the list, so a plot on a building is caught as well.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            if (overlap(boxes[i].second, boxes[j].second))
                throw Bad{boxes[i].first + " overlaps " + boxes[j].first};
    return out;
}

}  // namespace

std::optional<WorldLayout> parse_world_layout(std::string_view text, std::string& error) {
    if (text.size() > MAX_LAYOUT_BYTES) {
        error = "layout file too large";
        return std::nullopt;
    }
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next test
    // turns into an error.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "layout is not a JSON object";
        return std::nullopt;
    }
    auto zones = doc.find("zones");
    if (zones == doc.end() || !zones->is_object()) {
        error = "layout has no zones";
        return std::nullopt;
    }
    WorldLayout out;
    try {
        std::size_t total = 0;
        // Walks the game's own zone list rather than the file's, so a missing zone is an error, an
        // unknown one is ignored and the result keeps the order of zones().
        for (const ZoneFacts& zone : orvik::zones()) {
            auto z = zones->find(zone.word);
            if (z == zones->end()) throw Bad{std::string(zone.word) + ": zone missing"};
            out.zones.push_back(read_zone(*z, zone.zone));
            total += out.zones.back().plots.size();
        }
        // The limit holds for all zones together: 8, 8 and 5 plots make 21 and pass, one more
        // fails.
        if (total > MAX_PLOTS) throw Bad{"more than " + std::to_string(MAX_PLOTS) + " plots"};
    } catch (const Bad& bad) {
        error = bad.why;
        return std::nullopt;
    }
    return out;
}

// Expects a layout that passed parse_world_layout(). It adds nodes without looking for existing
// ones, so a second call on the same World would double them.
void populate_world(Game& game, World& world, const WorldLayout& layout) {
    for (ZoneRoot* root : world.zone_roots()) {
        root->attach(game);
        const ZoneLayout* z = layout.zone(root->zone_id());
        if (!z) continue;
        // Plots draw over the buildings, so the goods flying off a plot pass over the shop.
        for (const auto& p : z->plots) root->add_child(std::make_unique<PlotNode>(game, p))->z_index = 1;
        const engine::Rect heap = z->buildings.at("compost");
        // The heap's constructor gets only its position, so its size is set right after; the other
        // buildings take their whole box at once.
        auto* c = root->make_child<Buildings::compost>(game, z->zone, engine::Vec2{heap.x, heap.y});
        c->WIDTH = heap.w;
        c->HEIGHT = heap.h;
        root->make_child<Plot_nodes::factory>(game, z->zone, z->buildings.at("factory"));
        root->make_child<Buildings::shop>(game, z->zone, z->buildings.at("shop"));
        root->make_child<Buildings::tavern>(game, z->zone, z->buildings.at("tavern"));
        root->make_child<Buildings::build_building>(z->zone, z->buildings.at("build_menu"));
        // Flying goods head for the shop until the shop object itself says where it stands.
        game.zone_manager(z->zone).shop_coords = z->buildings.at("shop").center();
    }
}

bool build_world_objects(Game& game, World& world) {
    // Attached before the file is opened, so the roots know their game even when the layout can't
    // be used. populate_world() attaches them again, which just stores the same pointer.
    for (ZoneRoot* root : world.zone_roots()) root->attach(game);
    const std::string path = game.services().data_dir + "/world/layout.json";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::log_line(path + " doesn't exist; the zones stay empty");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    auto layout = parse_world_layout(text.str(), error);
    if (!layout) {
        engine::log_line(path + ": " + error + "; the zones stay empty");
        return false;
    }
    populate_world(game, world, *layout);
    return true;
}

}  // namespace orvik
