/*
 * Feeds parse_world_layout() the layout that ships with the game, first as it stands and then with
 * one thing broken at a time. Both tests read the same text through shipped_layout(). A good
 * layout comes back as a value; a refusal comes back empty, with the reason written to the error
 * string.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Farm_nodes/WorldLayout.h"

namespace orvik {
namespace {

std::string shipped_layout() {
    // The path starts at the source tree, so the working directory of the test does not matter. A
    // file that cannot be opened gives an empty string, which the parser refuses.
    std::ifstream in(std::string(ORVIK_SOURCE_DIR) + "/data/world/layout.json");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(WorldLayout, ShippedLayoutIsPlayable) {
    std::string error;
    auto layout = parse_world_layout(shipped_layout(), error);
    ASSERT_TRUE(layout) << error;
    // The two minimums start above any level expected here and the maximum starts at 0, so the
    // first plot seen replaces them.
    int first_plane = 1000, first_cave = 1000, last = 0;
    for (const auto& p : layout->zone(Zone::PLANE)->plots)
        first_plane = std::min(first_plane, p.level_needed);
    for (const auto& p : layout->zone(Zone::CAVE)->plots) first_cave = std::min(first_cave, p.level_needed);
    for (const auto& z : layout->zones)
        for (const auto& p : z.plots) last = std::max(last, p.level_needed);
    EXPECT_EQ(first_plane, 13);
    EXPECT_EQ(first_cave, 28);
    EXPECT_GE(last, 45);
}

// Each case breaks one thing in the shipped layout.
TEST(WorldLayout, BadLayoutsAreRefusedWithAReason) {
    auto base = nlohmann::json::parse(shipped_layout());
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> edit;
    };
    // Each edit changes a valid layout in place, so the plots it indexes already exist. The last
    // case, 1e30, is a proper JSON number that fits no integer type, which sets it apart from the
    // text "cheap".
    const Case cases[] = {
        {"reserved number", [](auto& j) { j["zones"]["farm"]["plots"][0]["plot_ID"] = 9; }},
        {"number twice", [](auto& j) { j["zones"]["cave"]["plots"][1]["plot_ID"] = 1; }},
        {"zone missing", [](auto& j) { j["zones"].erase("plane"); }},
        {"overlap", [](auto& j) { j["zones"]["farm"]["plots"][1]["x"] = 100; }},
        {"outside the view", [](auto& j) { j["zones"]["farm"]["plots"][0]["y"] = 1200; }},
        {"too small to tap", [](auto& j) { j["zones"]["farm"]["tavern"]["w"] = 40; }},
        {"building missing", [](auto& j) { j["zones"]["cave"].erase("shop"); }},
        {"price not a number", [](auto& j) { j["zones"]["farm"]["plots"][0]["silver_cost"] = "cheap"; }},
        {"price below zero", [](auto& j) { j["zones"]["farm"]["plots"][0]["silver_cost"] = -1; }},
        {"huge number", [](auto& j) { j["zones"]["farm"]["plots"][0]["level_needed"] = 1e30; }},
    };
    for (const auto& c : cases) {
        // Every case edits a fresh copy. With a shared one, the damage of an earlier case would
        // get the later ones refused and prove nothing about them.
        nlohmann::json j = base;
        c.edit(j);
        std::string error;
        EXPECT_FALSE(parse_world_layout(j.dump(), error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    std::string error;
    // JSON cut off in the middle and empty text must also end as an ordinary refusal; an exception
    // leaving the parser would fail the test.
    EXPECT_FALSE(parse_world_layout("{\"zones\": [", error));
    EXPECT_FALSE(parse_world_layout("", error));
}

}  // namespace
}  // namespace orvik
