/*
 * Follows plots from sale through construction to use, with zone().on_timer() called by hand as
 * the clock. A paid purchase and a fence upgrade share one path: the plot becomes BUILDED,
 * prev_state holds the state to return to, and build_time counts down one per tick. The checks
 * read both the record and the building site's countdown, which must agree. Refused calls are
 * expected to return false and leave the record as it was.
 */
#include <gtest/gtest.h>

#include "ZoneFixture.h"
#include "engine/Log.h"

namespace orvik::testing {
namespace {

class PlotPurchase : public ZoneFixture {};

TEST_F(PlotPurchase, LevelOnePlotsAreForSaleOnTheFirstStart) {
    for (PlotObject* n : zone().plot_nodes) {
        PLOT_STATE want = n->level_needed <= 1 ? PLOT_STATE::CAN_BUY : PLOT_STATE::LOCKED;
        EXPECT_EQ(rec(n->plot_ID).plot_state, want) << "plot " << n->plot_ID;
    }
    // One of them is cheap enough for the starting silver.
    bool affordable = false;
    for (PlotObject* n : zone().plot_nodes)
        if (n->level_needed == 1 && n->silver_cost <= 300 && n->gold_cost == 0 && n->gems_cost == 0)
            affordable = true;
    EXPECT_TRUE(affordable);
}

// Comparing two booleans checks both directions: a plot needing level 28 must be for sale, and one
// needing 29 must not be.
TEST_F(PlotPurchase, LevelUpOpensPlotsInEveryZone) {
    g->Global->player_data.level = 28;
    g->Global->check_if_plots_available_for_purchase();
    for (const ZoneFacts& z : zones())
        for (PlotObject* n : zone(z.zone).plot_nodes)
            EXPECT_EQ(rec(n->plot_ID, z.zone).plot_state == PLOT_STATE::CAN_BUY, n->level_needed <= 28)
                << z.word << " plot " << n->plot_ID;
}

TEST_F(PlotPurchase, PaidPlotIsBuiltForTenSeconds) {
    auto silver = g->Global->player_data.silver;
    // The arguments after the ID are the price in silver, gold and gems. One silver is enough to
    // make this a paid purchase, which is what brings the construction time.
    ASSERT_TRUE(zone().buy_plot_with_ID(1, 1, 0, 0));
    EXPECT_EQ(g->Global->player_data.silver, silver - 1);
    EXPECT_EQ(rec(1).plot_state, PLOT_STATE::BUILDED);
    // The way back is CAN_PLANT, so the finished plot is ready for a crop and does not return to
    // being for sale.
    EXPECT_EQ(rec(1).prev_state, PLOT_STATE::CAN_PLANT);
    EXPECT_FALSE(rec(1).upgrade_needed);
    EXPECT_EQ(node(1).building_site()->countdown(), "00:10");
    EXPECT_TRUE(node(1).building_site()->visible());
    EXPECT_FALSE(node(1).ground_visible);
    // Nine of the ten ticks leave build_time at 1; the tenth, below, ends the construction.
    for (int t = 1; t <= 9; ++t) zone().on_timer();
    EXPECT_EQ(rec(1).build_time, 1);
    EXPECT_EQ(node(1).building_site()->countdown(), "00:01");
    zone().on_timer();
    EXPECT_EQ(rec(1).plot_state, PLOT_STATE::CAN_PLANT);
    EXPECT_EQ(node(1).building_site()->countdown(), "");
    EXPECT_FALSE(node(1).building_site()->visible());
}

// A price of zero in all three currencies skips the construction: the plot never passes through
// BUILDED and has no time to count.
TEST_F(PlotPurchase, FreePlotIsPlantableAtOnce) {
    ASSERT_TRUE(zone().buy_plot_with_ID(2, 0, 0, 0));
    EXPECT_EQ(rec(2).plot_state, PLOT_STATE::CAN_PLANT);
    EXPECT_EQ(rec(2).build_time, 0);
}

TEST_F(PlotPurchase, RefusedPurchasesChangeNothing) {
    struct Case {
        const char* what;
        int plot;
        long long s, gd, gm;
    };
    // Each case fails for one reason. 301 is one silver above the starting 300, the locked plot is
    // free so that money cannot be the cause, and a negative price would otherwise pay the player.
    const Case cases[] = {
        {"not enough silver", 1, 301, 0, 0},
        {"not enough gold", 1, 0, 1, 0},
        {"locked plot", 11, 0, 0, 0},
        {"price below zero", 1, -100, 0, 0},
    };
    for (const auto& c : cases) {
        auto silver = g->Global->player_data.silver;
        auto before = rec(c.plot).getData();
        // A fresh capture for each case, so that a line logged by an earlier refusal cannot
        // satisfy the check.
        engine::LogCapture log;
        EXPECT_FALSE(zone().buy_plot_with_ID(c.plot, c.s, c.gd, c.gm)) << c.what;
        EXPECT_EQ(rec(c.plot).getData(), before) << c.what;
        EXPECT_EQ(g->Global->player_data.silver, silver) << c.what;
        EXPECT_FALSE(log.lines.empty()) << c.what;
    }
    engine::LogCapture log;
    EXPECT_FALSE(zone().buy_plot_with_ID(1, 301, 0, 0));
    EXPECT_TRUE(log.contains("not enough money"));
    // Bought once, never again.
    ASSERT_TRUE(zone().buy_plot_with_ID(1, 0, 0, 0));
    EXPECT_FALSE(zone().buy_plot_with_ID(1, 0, 0, 0));
}

TEST_F(PlotPurchase, BuildingSpeedBoosterHalvesAndCutsConstruction) {
    rich();
    ASSERT_TRUE(zone().buy_plot_with_ID(1, 1, 0, 0));
    for (int t = 0; t < 5; ++t) zone().on_timer();
    ASSERT_TRUE(zone().buy_plot_with_ID(2, 1, 0, 0));
    // Plot 1 has now had 5 + 2 ticks and plot 2 only 2, leaving 10 - 7 = 3 and 10 - 2 = 8.
    for (int t = 0; t < 2; ++t) zone().on_timer();
    ASSERT_EQ(rec(1).build_time, 3);
    ASSERT_EQ(rec(2).build_time, 8);
    ASSERT_TRUE(g->Global->use_token(Global::TOKEN_BUILDING_SPEED).has_value());
    EXPECT_EQ(rec(2).build_time, 5);  // 8 left becomes 5
    EXPECT_EQ(rec(1).build_time, 3);  // 3 left stays 3
    // Each site shows its own plot's countdown, the cut one at once rather than a tick later.
    EXPECT_EQ(node(2).building_site()->countdown(), "00:05");
    EXPECT_EQ(node(1).building_site()->countdown(), "00:03");
    g->Global->player_data.level = 3;
    g->Global->check_if_plots_available_for_purchase();
    // Bought while the booster runs, so the construction starts at 5 and not at 10.
    ASSERT_TRUE(zone().buy_plot_with_ID(3, 1, 0, 0));
    EXPECT_EQ(rec(3).build_time, 5);
    EXPECT_EQ(node(3).building_site()->countdown(), "00:05");
}

TEST_F(PlotPurchase, FencingAFertilisedPlotKeepsItsGrowth) {
    plant_resource crop = crop_of(Zone::FARM);
    own(1);
    ASSERT_TRUE(zone().plant_crop(crop, 1));
    zone().compost = 1;
    ASSERT_TRUE(zone().add_compost_to_plot(1));
    for (int t = 0; t < 7; ++t) zone().on_timer();
    // Growth is one point per tick without a fence, so seven ticks give 7.
    ASSERT_EQ(rec(1).inner_timer, 7);
    ASSERT_TRUE(zone().upgrade_plot_by_ID(1));
    EXPECT_EQ(rec(1).plot_state, PLOT_STATE::BUILDED);
    EXPECT_EQ(rec(1).prev_state, PLOT_STATE::FERTILIZED);
    EXPECT_TRUE(rec(1).upgrade_needed);
    EXPECT_FALSE(node(1).plant_visible);
    for (int t = 0; t < 9; ++t) zone().on_timer();
    EXPECT_EQ(rec(1).inner_timer, 7);  // paused while built
    EXPECT_EQ(rec(1).plot_state, PLOT_STATE::BUILDED);
    // The tick that ends the construction already grows, one more point per tick than before.
    zone().on_timer();
    EXPECT_EQ(rec(1).plot_state, PLOT_STATE::FERTILIZED);
    EXPECT_EQ(rec(1).fence_type, 1);
    EXPECT_EQ(node(1).fence_frame, 1);
    // The tenth tick finishes the fence and then grows with it: 7 + 2 = 9.
    EXPECT_EQ(rec(1).inner_timer, 9);
}

TEST_F(PlotPurchase, FenceStopsAtLevelTwoAndNeverOnUnownedPlots) {
    own(1);
    for (int level = 1; level <= 2; ++level) {
        ASSERT_TRUE(zone().upgrade_plot_by_ID(1));
        // Each level takes ten ticks to build, and the upgrade has to finish before the next one
        // can be asked for.
        for (int t = 0; t < 10; ++t) zone().on_timer();
        EXPECT_EQ(rec(1).fence_type, level);
        EXPECT_EQ(rec(1).plot_state, PLOT_STATE::CAN_PLANT);
    }
    engine::LogCapture log;
    EXPECT_FALSE(zone().upgrade_plot_by_ID(1));
    EXPECT_TRUE(log.contains("plot maxed out"));
    EXPECT_EQ(rec(1).plot_state, PLOT_STATE::CAN_PLANT);
    // A plot for sale, a locked plot and a site already under construction are not fenced.
    ASSERT_TRUE(zone().buy_plot_with_ID(2, 1, 0, 0));
    // Plot 2 was just paid for and is under construction; plot 11 is locked.
    for (int id : {2, 11}) {
        auto before = rec(id).getData();
        EXPECT_FALSE(zone().upgrade_plot_by_ID(id));
        EXPECT_EQ(rec(id).getData(), before);
    }
}

TEST_F(PlotPurchase, SavedSiteWithNoWayBackStillFinishes) {
    rec(1).plot_state = PLOT_STATE::BUILDED;
    // Returning to this prev_state as it stands would leave the plot BUILDED for good, so the end
    // of construction must fall back to CAN_PLANT.
    rec(1).prev_state = PLOT_STATE::BUILDED;
    rec(1).build_time = 1;
    engine::LogCapture log;
    zone().on_timer();
    EXPECT_EQ(rec(1).plot_state, PLOT_STATE::CAN_PLANT);
}

}  // namespace
}  // namespace orvik::testing
