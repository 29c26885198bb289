/*
 * Follows a crop from planting through its stages to harvest or digging up, and checks what each
 * refused operation leaves behind. A planted crop stands still until add_compost_to_plot() spends
 * one unit; then on_timer() adds growth points until the stage is full, and the crop waits for
 * compost again. The tests drive this by hand on the zone manager, one on_timer() call per tick,
 * and read the plot's record between calls. Fence, worker and booster set the points per tick,
 * which is what the growth table measures.
 */
#include <gtest/gtest.h>

#include "CaseNames.h"
#include "Managers/InventoryManager.h"
#include "ZoneFixture.h"
#include "engine/Log.h"

namespace orvik::testing {
namespace {

class CropCycle : public ZoneFixture {
protected:
    // Filled while the fixture is constructed, after its base class and before SetUp() plants it.
    plant_resource crop = crop_of(Zone::FARM);

    // Each test starts with plot 1 owned and planted but not yet composted, and ten units of
    // compost in the zone.
    void SetUp() override {
        own(1);
        ASSERT_TRUE(zone().plant_crop(crop, 1));
        zone().compost = 10;
    }
    // Returns the number of the tick on which the stage changed, or -1 if it didn't within
    // max_ticks. The plot needs its compost first, since a crop that waits for it never advances.
    int ticks_until_stage_end(int max_ticks = 100) {
        int start_stage = rec(1).plant_stage;
        for (int t = 1; t <= max_ticks; ++t) {
            zone().on_timer();
            if (rec(1).plant_stage != start_stage) return t;
        }
        return -1;
    }
};

TEST_F(CropCycle, PlantingCopiesTheCropAndWaitsForCompost) {
    const plotData& p = rec(1);
    EXPECT_EQ(p.plot_state, PLOT_STATE::PLANTED);
    EXPECT_EQ(p.plant_ID, crop.plant_ID);
    EXPECT_EQ(p.plant_stage, 1);
    EXPECT_EQ(p.plant_max_stage, 4);
    EXPECT_EQ(p.plant_growtime, 15);
    // A planted crop does not grow, whatever the boosters.
    g->Global->use_token(Global::TOKEN_PRODUCTION_SPEED);
    // 40 ticks are more than twice the 15 points a stage needs, so any growth at all would show.
    for (int i = 0; i < 40; ++i) zone().on_timer();
    EXPECT_EQ(rec(1).inner_timer, 0);
    EXPECT_EQ(rec(1).plot_state, PLOT_STATE::PLANTED);
}

TEST_F(CropCycle, FifteenPointStageOnFenceOneEndsOnTheEighthTick) {
    rec(1).fence_type = 1;
    ASSERT_TRUE(zone().add_compost_to_plot(1));
    EXPECT_EQ(zone().compost, 9);
    // Fence 1 gives 2 points per tick, so seven ticks make 14, one short of the 15 needed.
    for (int t = 1; t <= 7; ++t) zone().on_timer();
    EXPECT_EQ(rec(1).inner_timer, 14);
    EXPECT_EQ(rec(1).plant_stage, 1);
    zone().on_timer();
    // The stage ended with 16 points; the extra one is lost and the crop wants compost again.
    EXPECT_EQ(rec(1).plant_stage, 2);
    EXPECT_EQ(rec(1).inner_timer, 0);
    EXPECT_EQ(rec(1).plot_state, PLOT_STATE::PLANTED);
}

struct GrowthCase {
    int fence;
    bool speed_booster;
    int ticks;  // for a 15-point stage
};

void PrintTo(const GrowthCase& c, std::ostream* os) {
    *os << "fence " << c.fence << (c.speed_booster ? " with booster" : "");
}

class GrowthRate : public CropCycle, public ::testing::WithParamInterface<GrowthCase> {};

TEST_P(GrowthRate, TicksPerStage) {
    const GrowthCase c = GetParam();
    rec(1).fence_type = c.fence;
    if (c.speed_booster) {
        ASSERT_TRUE(g->Global->use_token(Global::TOKEN_PRODUCTION_SPEED).has_value());
    }
    ASSERT_TRUE(zone().add_compost_to_plot(1));
    EXPECT_EQ(ticks_until_stage_end(), c.ticks);
}

// A tick gives one point plus the fence level, and the booster adds one more. Fence 2 with the
// booster makes 4 per tick, so 15 points take 4 ticks (3.75 rounded up); fence 2 alone makes 3 and
// takes exactly 5.
INSTANTIATE_TEST_SUITE_P(FenceAndBooster, GrowthRate,
                         ::testing::Values(GrowthCase{0, false, 15}, GrowthCase{1, false, 8},
                                           GrowthCase{2, false, 5}, GrowthCase{0, true, 8},
                                           GrowthCase{2, true, 4}),
                         case_names::Printed{});

TEST_F(CropCycle, SkilledWorkerGrowsOneAndAHalfPerTick) {
    node(1).assigned_worker_level = 3;
    // With the worker's rate replacing the fence's 3 points, the first tick gives 1.5. The booster
    // is still added on top: 1.5 + 2.5 = 4.0 after the second tick.
    rec(1).fence_type = 2;  // replaced, not added to
    ASSERT_TRUE(zone().add_compost_to_plot(1));
    zone().on_timer();
    EXPECT_DOUBLE_EQ(rec(1).inner_timer, 1.5);
    g->Global->use_token(Global::TOKEN_PRODUCTION_SPEED);
    zone().on_timer();
    EXPECT_DOUBLE_EQ(rec(1).inner_timer, 4.0);
}

TEST_F(CropCycle, LastStageRipensAndHarvestGoesToTheInventory) {
    // Three rounds take the crop from stage 1 to its last stage, 4. Each round needs its own unit
    // of compost.
    for (int stage = 1; stage < 4; ++stage) {
        ASSERT_TRUE(zone().add_compost_to_plot(1));
        ASSERT_GT(ticks_until_stage_end(), 0);
    }
    EXPECT_EQ(rec(1).plot_state, PLOT_STATE::HARVESTABLE);
    EXPECT_EQ(rec(1).plant_stage, 4);
    // A ripe crop waits as long as it takes.
    for (int i = 0; i < 30; ++i) zone().on_timer();
    EXPECT_EQ(rec(1).plot_state, PLOT_STATE::HARVESTABLE);

    auto before_exp = g->Global->player_data.current_exp;
    auto before_level = g->Global->player_data.level;
    ASSERT_TRUE(zone().harvest_crop(1, 2));
    // Summed over all entries, because the harvest may lie in more than one stack.
    int units = 0;
    const nlohmann::json state = g->dump();
    for (const auto& s : state["inventory"])
        if (s["item"] == crop.product_ID) units += s["quantity"].get<int>();
    // Drawn once between 1 and 3, then doubled.
    EXPECT_TRUE(units == 2 || units == 4 || units == 6) << units;
    // Only compared when no level was gained, as a level-up can change current_exp by more than
    // the harvest's pay.
    if (g->Global->player_data.level == before_level) {
        EXPECT_EQ(g->Global->player_data.current_exp, before_exp + 2 * crop.exp_for_gather);
    }
    // Harvesting doesn't clear the plot: the same crop starts over at stage 1 and needs compost
    // again, but no new seed.
    EXPECT_EQ(rec(1).plot_state, PLOT_STATE::PLANTED);
    EXPECT_EQ(rec(1).plant_stage, 1);
    EXPECT_EQ(rec(1).inner_timer, 0);
    EXPECT_EQ(rec(1).plant_ID, crop.plant_ID);
}

TEST_F(CropCycle, DiggingUpPaysTheSeedBackAndEmptiesThePlot) {
    // Read after SetUp() has planted, so the difference is the refund alone.
    auto silver = g->Global->player_data.silver;
    ASSERT_TRUE(zone().add_compost_to_plot(1));
    ASSERT_TRUE(zone().sell_crop(crop, 1));
    EXPECT_EQ(g->Global->player_data.silver, silver + crop.base_cost_silver);
    const plotData& p = rec(1);
    EXPECT_EQ(p.plot_state, PLOT_STATE::CAN_PLANT);
    EXPECT_EQ(p.plant_ID, "");
    EXPECT_EQ(p.plant_stage, 0);
    EXPECT_EQ(p.plant_growtime, 0);
    // Nothing left to dig up: no second refund.
    EXPECT_FALSE(zone().sell_crop(crop, 1));
    EXPECT_EQ(g->Global->player_data.silver, silver + crop.base_cost_silver);
}

TEST_F(CropCycle, FertilisingWithoutCompostChangesNothing) {
    zone().compost = 0;
    EXPECT_FALSE(zone().add_compost_to_plot(1));
    EXPECT_EQ(rec(1).plot_state, PLOT_STATE::PLANTED);
}

// Every refusal leaves the record exactly as it was.
TEST_F(CropCycle, RefusedCropOperationsChangeNothing) {
    own(2);
    // Enough compost is in stock that composting the empty plot can only be refused because of the
    // plot.
    zone().compost = 5;
    plant_resource cave_crop = crop_of(Zone::CAVE);
    struct Case {
        const char* what;
        std::function<bool()> op;
        int plot;
    };
    // Each operation has one thing wrong with it. The cave crop, for instance, is tried on plot 2,
    // which is owned and empty, so only its zone speaks against it.
    std::vector<Case> cases = {
        {"plant on a growing crop", [&] { return zone().plant_crop(crop, 1); }, 1},
        {"plant a crop of another zone", [&] { return zone().plant_crop(cave_crop, 2); }, 2},
        {"compost an empty plot", [&] { return zone().add_compost_to_plot(2); }, 2},
        {"harvest an unripe crop", [&] { return zone().harvest_crop(1, 1); }, 1},
        {"dig up an empty plot", [&] { return zone().sell_crop(crop, 2); }, 2},
        {"plant on a locked plot", [&] { return zone().plant_crop(crop, 11); }, 11},
    };
    for (const auto& c : cases) {
        // Taken again for each case and from the plot that case aims at, so the cases don't depend
        // on each other.
        auto before = rec(c.plot).getData();
        int compost = zone().compost;
        engine::LogCapture log;
        EXPECT_FALSE(c.op()) << c.what;
        EXPECT_EQ(rec(c.plot).getData(), before) << c.what;
        EXPECT_EQ(zone().compost, compost) << c.what;
    }
}

TEST_F(CropCycle, UnknownPlotNumbersAreLoggedAndChangeNothing) {
    auto before = zone().dump_zone();
    // 5 and 9 lie between plot numbers that exist, such as 1 and 11, so comparing with a lowest
    // and highest number isn't enough to recognise a plot.
    for (int id : {0, 5, 9, 15, 999}) {
        engine::LogCapture log;
        EXPECT_FALSE(zone().plant_crop(crop, id));
        EXPECT_FALSE(zone().add_compost_to_plot(id));
        EXPECT_FALSE(zone().harvest_crop(id, 1));
        EXPECT_FALSE(zone().sell_crop(crop, id));
        // The price is zero in all three currencies, so lack of money can't be the reason for the
        // refusal.
        EXPECT_FALSE(zone().buy_plot_with_ID(id, 0, 0, 0));
        EXPECT_FALSE(zone().upgrade_plot_by_ID(id));
        // A new capture for each number: every unknown number must leave at least one line, though
        // not necessarily one per operation.
        EXPECT_FALSE(log.lines.empty());
    }
    EXPECT_EQ(zone().dump_zone(), before);
}

TEST_F(CropCycle, GrowthInAHiddenZoneStillRuns) {
    plant_resource cave_crop = crop_of(Zone::CAVE);
    own(1, Zone::CAVE);
    ASSERT_TRUE(zone(Zone::CAVE).plant_crop(cave_crop, 1));
    zone(Zone::CAVE).compost = 1;
    ASSERT_TRUE(zone(Zone::CAVE).add_compost_to_plot(1));
    // Only the cave's own timer is run here, and one tick on a plain fence gives one point.
    zone(Zone::CAVE).on_timer();
    EXPECT_EQ(rec(1, Zone::CAVE).inner_timer, 1);
    // The hidden plot was redrawn too: it shows the fertilised ground.
    EXPECT_EQ(node(1, Zone::CAVE).ground_frame, 4);
}

}  // namespace
}  // namespace orvik::testing
