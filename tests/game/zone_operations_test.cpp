/*
 * Exercises the farm, plane and cave in two ways: by operation name through g->operations(), and
 * directly on the zone objects the fixture hands out. Results are mostly read from g->dump(), a
 * JSON picture of the game, so a test can compare whole states before and after. Operations depend
 * on the state left by earlier ones: a plot is bought, then built over some ticks, and only then
 * planted.
 */
#include <gtest/gtest.h>

#include "ZoneFixture.h"
#include "engine/Log.h"

namespace orvik::testing {
namespace {

class ZoneOperations : public ZoneFixture {
protected:
    // Two kinds of failure are kept apart. An operation that ran and refused returns false, which
    // the caller checks; a call that could not be made has no value, fails here with its reason,
    // and becomes a JSON null that equals neither true nor false.
    nlohmann::json call(const std::string& name, Operations::Args args = {}) {
        std::string error;
        auto r = g->operations().call(name, args, error);
        EXPECT_TRUE(r.has_value()) << name << ": " << error;
        return r.value_or(nullptr);
    }
};

TEST_F(ZoneOperations, PlayerPathThroughTheDriver) {
    EXPECT_EQ(call("FarmManager.buy_plot", {1}), true);
    // Ten ticks are enough to finish the building. The plot then has state 2, ready for planting,
    // which the next steps need.
    for (int i = 0; i < 10; ++i) g->tick();
    nlohmann::json d = g->dump();
    EXPECT_EQ(d["zones"]["farm"]["plots"][0]["plot_state"], 2);
    std::string crop = zone().plot_nodes.empty() ? "" : crop_of(Zone::FARM).plant_ID;
    EXPECT_EQ(call("FarmManager.plant_crop", {crop, 1}), true);
    EXPECT_EQ(call("FarmManager.add_compost"), true);
    EXPECT_EQ(call("FarmManager.add_compost_to_plot", {1}), true);
    d = g->dump();
    const auto& farm = d["zones"]["farm"];
    // One compost was made and then spent on plot 1, so the stock is back at 0.
    EXPECT_EQ(farm["compost"], 0);
    EXPECT_EQ(farm["plots"][0]["plot_state"], 4);
    EXPECT_EQ(farm["plots"][0]["plant_ID"], crop);
    EXPECT_EQ(farm["factory_level"], -1);
    EXPECT_EQ(farm["factory_slots"].size(), 8u);
    EXPECT_EQ(farm["quest_stage"], 2);
    for (const char* z : {"plane", "cave"}) EXPECT_TRUE(d["zones"][z]["plots"].is_array()) << z;
}

TEST_F(ZoneOperations, UnknownCropPlotOrZoneChangesNothing) {
    // Plot 1 is made ready for planting, so the first refusal below can only come from the crop's
    // name.
    own(1);
    nlohmann::json before = g->dump()["zones"];
    engine::LogCapture log;
    EXPECT_EQ(call("FarmManager.plant_crop", {"no_such_crop", 1}), false);
    EXPECT_EQ(call("FarmManager.plant_crop", {crop_of(Zone::FARM).plant_ID, 77}), false);
    EXPECT_EQ(call("FarmManager.buy_plot", {77}), false);
    EXPECT_EQ(call("CaveManager.sell_crop", {1}), false);
    EXPECT_EQ(call("PlaneManager.harvest_crop", {3}), false);
    for (const char* refused : {"FarmManager: unknown crop no_such_crop", "FarmManager: no plot 77",
                                "CaveManager: plot 1 has no known crop to dig up",
                                "PlaneManager: plot 3 has nothing ripe to harvest"})
        EXPECT_TRUE(log.contains(refused)) << refused;
    // Plot 77 is asked for twice, once to plant on and once to buy.
    EXPECT_EQ(log.count("FarmManager: no plot 77"), 2);
    EXPECT_EQ(g->dump()["zones"], before);
    std::string error;
    EXPECT_FALSE(g->operations().call("MoonManager.add_compost", {}, error));
    // The arguments are in the wrong order, a number where the crop's name belongs. Like the
    // unknown manager above, this gives no value at all, not a false.
    EXPECT_FALSE(g->operations().call("FarmManager.plant_crop", {1, "p_tomato"}, error));
}

TEST_F(ZoneOperations, SavedPlotsComeBackAfterARestart) {
    own(1);
    // The catalogue's own crop: the saved stages and times are checked against it at the start.
    ASSERT_TRUE(zone().plant_crop(*g->PlantDatabase->get_plant_by_id(crop_of(Zone::FARM).plant_ID), 1));
    rec(1).fence_type = 2;
    EXPECT_FALSE(zone().upgrade_plot_by_ID(2));  // for sale, not fenced
    ASSERT_TRUE(zone().buy_plot_with_ID(2, 1, 0, 0));
    // Three ticks are too few to finish plot 2, so the game is restarted with one plot growing a
    // crop and another still under construction.
    for (int i = 0; i < 3; ++i) g->tick();
    auto farm = g->dump()["zones"]["farm"]["plots"];
    g.restart();
    EXPECT_EQ(g->dump()["zones"]["farm"]["plots"], farm);
    EXPECT_EQ(rec(2).plot_state, PLOT_STATE::BUILDED);
    // The dump covers the records; these two checks cover the scene, where the building site and
    // the plant must be shown again to match them.
    EXPECT_EQ(node(2).building_site()->visible(), true);
    EXPECT_EQ(node(1).plant_visible, true);
}

// Each field of a saved record is judged by itself. Record 1 loses its state 9 but keeps its fence
// 1; record 2 keeps state 2.0 as 2, while the text timer and the fence of 1e30 stay at 0. Number
// 42 and the bare array belong to no plot.
TEST_F(ZoneOperations, DamagedSavedRecordsKeepStartValues) {
    std::vector<nlohmann::json> saved = {
        {{"ID", 1}, {"zone_ID", "farm"}, {"plot_state", 9}, {"fence_type", 1}},
        {{"ID", 2}, {"zone_ID", "farm"}, {"plot_state", 2.0}, {"inner_timer", "lots"}, {"fence_type", 1e30}},
        {{"ID", 42}, {"zone_ID", "farm"}, {"plot_state", 2}},
        nlohmann::json::array(),
    };
    engine::LogCapture log;
    zone().load_plots_from(saved);
    EXPECT_EQ(rec(1).plot_state, PLOT_STATE::LOCKED);  // 9 is no state
    EXPECT_EQ(rec(1).fence_type, 1);
    EXPECT_EQ(rec(2).plot_state, PLOT_STATE::CAN_PLANT);
    EXPECT_EQ(rec(2).inner_timer, 0);
    EXPECT_EQ(rec(2).fence_type, 0);
    EXPECT_TRUE(log.contains("not in this zone"));
}

}  // namespace
}  // namespace orvik::testing
