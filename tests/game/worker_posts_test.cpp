// Workers at their posts: one post per worker and one worker per post, what each level does on
// a plot, the heap's and the factory's pace, the full shop, the sweep and the start-up.
#include <gtest/gtest.h>

#include "CaseNames.h"
#include "Managers/InventoryManager.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/WorkersManager.h"
#include "ZoneFixture.h"

namespace orvik::testing {
namespace {

constexpr int COMPOST = Global::PLOT_COMPOST;
constexpr int FACTORY = Global::PLOT_FACTORY;

// The tests move time in two ways: on_timer() advances this zone alone, while tick() runs the
// whole game's clock, as the tests of the heap's pace do.
class WorkerPosts : public ZoneFixture {
protected:
    // Potatoes (3 to 5 a harvest, so one, two and four times a draw never meet) in three
    // stages of five points.
    plant_resource crop = [this] {
        // Worked on as a copy, so the shortened growth stays within the test.
        plant_resource c = *g->PlantDatabase->get_plant_by_id("p_potato");
        c.stage_growtime = 5;
        c.max_stage = 3;
        return c;
    }();

    // Twenty units are enough for the plots to be fertilised in most tests; those about scarcity
    // set their own amount afterwards.
    void SetUp() override { zone().compost = 20; }

    void hire(int id, int level = 1, Zone z = Zone::FARM) {
        ASSERT_TRUE(g->WorkersManager->hire_worker(z, id));
        for (int l = 1; l < level; ++l) ASSERT_TRUE(g->WorkersManager->levelup_worker(z, id));
    }
    bool post(int id, int place, Zone z = Zone::FARM) {
        return g->WorkersManager->assign_worker(id, z, place);
    }
    // Empty when the worker has no post. The heap and the factory are reported by their place
    // numbers, like a plot.
    std::optional<int> post_of(int id, Zone z = Zone::FARM) { return zone(z).get_plot_id_for_worker(id); }
    // The plot has to be owned first, because a plot still for sale takes no crop.
    void plant(int plot) {
        own(plot);
        ASSERT_TRUE(zone().plant_crop(crop, plot));
    }
    // One good can lie in several stacks, so the quantities are added up. Slots without an item
    // are passed over.
    int held(const std::string& item) {
        int n = 0;
        for (const auto& s : g->InventoryManager->get_items())
            if (s->item_reference && s->item_reference->ID == item) n += s->quantity;
        return n;
    }
    // Potatoes are left out of the goods, so a potato found later can only come from a harvest.
    void fill_the_shop() {
        for (const char* good : {"p_tomato", "p_carrot", "p_corn", "p_strawberry"})
            g->InventoryManager->add_item_to_inventory(good, 10, Zone::FARM);
        ASSERT_TRUE(g->InventoryManager->check_if_shop_filled(Zone::FARM));
    }
};

TEST_F(WorkerPosts, BOverAOnAPlotLeavesAWithoutAPost) {
    plant(1);
    plant(2);
    hire(1, 1);
    hire(2, 3);
    ASSERT_TRUE(post(1, 1));
    EXPECT_EQ(node(1).assigned_worker_level, 1);
    ASSERT_TRUE(post(2, 1));
    EXPECT_EQ(rec(1).worker_assigned_id, 2);
    EXPECT_EQ(node(1).assigned_worker_level, 3) << "B's level counts on the plot now";
    EXPECT_EQ(post_of(1), std::nullopt);
    // B moves on to the heap, then to plot 2: each time it leaves where it was.
    ASSERT_TRUE(post(2, COMPOST));
    EXPECT_FALSE(rec(1).worker_assigned_id.has_value());
    // Level 0 on the node stands for no worker. It has to be cleared together with the id, or the
    // plot would go on using the level of a worker who left.
    EXPECT_EQ(node(1).assigned_worker_level, 0);
    EXPECT_EQ(zone().worker_assigned_to_compost, 2);
    ASSERT_TRUE(post(2, 2));
    EXPECT_EQ(zone().worker_assigned_to_compost, 0);
    // Leaving sets the heap back to the slow pace; otherwise it would keep the faster one of the
    // level-3 worker.
    EXPECT_EQ(zone().compost_current_worker_timer, ZoneManager::COMPOST_TIMER_SLOW);
    EXPECT_EQ(post_of(2), 2);
    // A takes the heap; B takes it over.
    ASSERT_TRUE(post(1, COMPOST));
    ASSERT_TRUE(post(2, COMPOST));
    EXPECT_EQ(post_of(1), std::nullopt);
    EXPECT_FALSE(rec(2).worker_assigned_id.has_value());
}

TEST_F(WorkerPosts, APostTakesOnlyAHiredWorkerOfItsZoneAndAPlaceThatWorks) {
    hire(1);
    // Worker numbers are counted per zone, so this is a second worker with the same id and not a
    // move of the first.
    hire(1, 1, Zone::PLANE);
    EXPECT_FALSE(post(3, COMPOST)) << "not hired";
    EXPECT_FALSE(post(0, COMPOST)) << "0 is no worker";
    EXPECT_FALSE(post(1, FACTORY)) << "no factory stands yet";
    EXPECT_FALSE(post(1, 1)) << "a plot still for sale";
    EXPECT_FALSE(post(1, Global::PLOT_SHOP)) << "the shop is no post";
    EXPECT_FALSE(post(1, 99));
    // The refusals leave no trace: after all of them the worker still has no post.
    EXPECT_EQ(post_of(1), std::nullopt);
    EXPECT_TRUE(post(1, COMPOST, Zone::PLANE));
    EXPECT_EQ(zone(Zone::FARM).worker_assigned_to_compost, 0) << "the plane's worker 1 is another";
}

TEST_F(WorkerPosts, ReassigningToTheSamePostTakesTheNewLevel) {
    plant(1);
    zone().factory_level = 0;
    hire(1);
    hire(2);
    hire(3);
    post(1, 1);
    post(2, COMPOST);
    post(3, FACTORY);
    // The upgrade alone reaches none of the three posts. Each took its numbers from the level at
    // the time of posting.
    for (int id : {1, 2, 3}) g->WorkersManager->levelup_worker(Zone::FARM, id);
    // The post keeps the level it was given until the worker is posted there again.
    EXPECT_EQ(node(1).assigned_worker_level, 1);
    EXPECT_EQ(zone().compost_current_worker_timer, ZoneManager::COMPOST_TIMER_SLOW);
    EXPECT_EQ(zone().worker_timer_bonus_to_factory, 2);
    post(1, 1);
    post(2, COMPOST);
    post(3, FACTORY);
    // Posting again moves the plot from level 1 to 2, the heap from the slow to the medium pace
    // and the factory bonus from 2 to 3.
    EXPECT_EQ(node(1).assigned_worker_level, 2);
    EXPECT_EQ(zone().compost_current_worker_timer, ZoneManager::COMPOST_TIMER_MED);
    EXPECT_EQ(zone().worker_timer_bonus_to_factory, 3);
}

struct RipeCase {
    int level;
    bool double_production;
    int multiplier;  // of the draw the worker harvests; 0: the crop stays ripe
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct.
void PrintTo(const RipeCase& c, std::ostream* os) {
    *os << "level " << c.level << (c.double_production ? " with double production" : "");
}

class WorkerOnARipeningCrop : public WorkerPosts, public ::testing::WithParamInterface<RipeCase> {};

TEST_P(WorkerOnARipeningCrop, HarvestsInTheSecondItRipensFromLevelTwo) {
    const RipeCase c = GetParam();
    plant(1);
    hire(1, c.level);
    if (c.double_production) {
        ASSERT_TRUE(g->Global->use_token(Global::TOKEN_DOUBLE_PRODUCTION));
    }
    // Taken before the post, because posting sweeps at once and already spends the first unit.
    const int compost_before = zone().compost;
    ASSERT_TRUE(post(1, 1));
    // Fertilised at once by the post's sweep, and again after the first stage.
    EXPECT_EQ(rec(1).plot_state, PLOT_STATE::FERTILIZED);
    while (rec(1).plant_stage < 2) zone().on_timer();
    EXPECT_EQ(rec(1).plot_state, PLOT_STATE::FERTILIZED);
    // The second stage ripens the crop.
    while (rec(1).plant_stage == 2) zone().on_timer();
    // For level 2 and up, the tick that ends stage 2 also harvests and replants, so the loop
    // before this sees the stage go straight to 1. With a level-1 worker it goes to 3 and stays.
    const int held_now = held(crop.product_ID);
    if (c.multiplier == 0) {
        EXPECT_EQ(held_now, 0);
        EXPECT_EQ(rec(1).plot_state, PLOT_STATE::HARVESTABLE);
        // One unit for each of the two growing stages; a ripe crop takes none.
        EXPECT_EQ(compost_before - zone().compost, 2);
        zone().check_workers_on_command();
        EXPECT_EQ(rec(1).plot_state, PLOT_STATE::HARVESTABLE) << "a level-1 worker leaves it";
    } else {
        // The draw is random, so the amount is checked by its shape. With multiplier 4 it can be
        // 12, 16 or 20: divisible by 4, and 3 to 5 after the division.
        EXPECT_EQ(held_now % c.multiplier, 0) << held_now;
        EXPECT_GE(held_now / c.multiplier, 3) << held_now;
        EXPECT_LE(held_now / c.multiplier, 5) << held_now;
        // Replanted and fertilised in the same second: one unit for each of the three stages.
        EXPECT_EQ(rec(1).plant_stage, 1);
        EXPECT_EQ(rec(1).plot_state, PLOT_STATE::FERTILIZED);
        EXPECT_EQ(compost_before - zone().compost, 3);
    }
}

// Levels 2 and 3 bring in the plain draw and level 4 twice as much. The token doubles that again,
// so level 4 with it reaches four times the draw.
INSTANTIATE_TEST_SUITE_P(Levels, WorkerOnARipeningCrop,
                         ::testing::Values(RipeCase{1, false, 0}, RipeCase{2, false, 1},
                                           RipeCase{3, false, 1}, RipeCase{2, true, 2}, RipeCase{4, false, 2},
                                           RipeCase{4, true, 4}),
                         case_names::Printed{});

TEST_F(WorkerPosts, SkilledWorkersGrowOneAndAHalfWhateverTheFence) {
    plant(1);
    // A fence that could change the growth is set on purpose: the worker's 1.5 must neither be
    // added to it nor multiplied by it.
    rec(1).fence_type = 2;
    hire(1, 3);
    post(1, 1);
    zone().on_timer();
    EXPECT_EQ(rec(1).inner_timer, 1.5);
}

// The period is the number of ticks from one addition to the next.
struct CompostPace {
    int level;
    bool booster;
    int period;
};

void PrintTo(const CompostPace& c, std::ostream* os) {
    *os << "level " << c.level << (c.booster ? " with production speed" : "");
}

class HeapWorker : public WorkerPosts, public ::testing::WithParamInterface<CompostPace> {};

TEST_P(HeapWorker, AddsCompostAtItsLevelsPaceBeforeAndAfterARestart) {
    const CompostPace c = GetParam();
    hire(4, c.level);
    zone().compost = 0;
    ASSERT_TRUE(post(4, COMPOST));
    if (c.booster) {
        ASSERT_TRUE(g->Global->use_token(Global::TOKEN_PRODUCTION_SPEED));
    }
    // Runs four periods and notes the ticks at which the heap grew. Ticks are numbered from 1 in
    // each run, so the two runs can be compared.
    auto additions = [&] {
        std::vector<int> at;
        for (int t = 1; t <= 4 * c.period; ++t) {
            const int before = zone().compost;
            g->tick();
            if (zone().compost > before) at.push_back(t);
        }
        return at;
    };
    std::vector<int> at = additions();
    ASSERT_EQ(at.size(), 4u);
    // Only the gaps are compared in the first run, so the first addition may fall anywhere within
    // a period.
    for (std::size_t i = 1; i < at.size(); ++i) EXPECT_EQ(at[i] - at[i - 1], c.period);
    const int period = zone().compost_current_worker_timer;
    g.restart();
    EXPECT_EQ(zone().compost_current_worker_timer, period);
    // The running count is not saved: the first addition takes a whole period.
    at = additions();
    // After the restart the ticks themselves must match: for period 9 they are 9, 18, 27 and 36.
    // The booster has to survive as well, or its rows would fall back to the slower pace.
    EXPECT_EQ(at, (std::vector<int>{c.period, 2 * c.period, 3 * c.period, 4 * c.period}));
}

// The boosted rows fit halving with the remainder dropped and a lower limit of 2: 9 gives 4, 6
// gives 3, while 3 and 2 both give 2.
INSTANTIATE_TEST_SUITE_P(Levels, HeapWorker,
                         ::testing::Values(CompostPace{1, false, 9}, CompostPace{2, false, 6},
                                           CompostPace{3, false, 3}, CompostPace{4, false, 2},
                                           CompostPace{1, true, 4}, CompostPace{2, true, 3},
                                           CompostPace{3, true, 2}, CompostPace{4, true, 2}),
                         case_names::Printed{});

TEST_F(WorkerPosts, FullHeapTakesNothingFromItsWorkerAndTheCounterGoesOn) {
    hire(1, 4);
    post(1, COMPOST);
    zone().compost = ZoneManager::MAX_COMPOST;
    // Five ticks take a level-4 worker, with its period of 2, through at least two additions that
    // find no room.
    for (int t = 0; t < 5; ++t) g->tick();
    EXPECT_EQ(zone().compost, ZoneManager::MAX_COMPOST);
    // With one unit of room, two ticks span a whole period, so exactly the missing unit is put
    // back wherever the counter stood.
    zone().take_compost(1);
    // The counter kept running: the next run-out comes within the period.
    g->tick();
    g->tick();
    EXPECT_EQ(zone().compost, ZoneManager::MAX_COMPOST);
}

TEST_F(WorkerPosts, FactoryWorkersBonusByLevelGoesWithTheWorker) {
    zone().factory_level = 1;
    const int bonus[] = {2, 3, 4, 6};
    for (int level = 1; level <= 4; ++level) {
        // The level doubles as the worker's number, so each round posts a new worker who takes the
        // factory over from the one before.
        hire(level, level);
        post(level, FACTORY);
        EXPECT_EQ(zone().worker_timer_bonus_to_factory, bonus[level - 1]);
    }
    own(1);
    post(4, 1);
    EXPECT_EQ(zone().worker_assigned_to_factory, 0);
    // The bonus goes to 0, not down to the 2 of a level-1 worker: an empty post gives nothing.
    EXPECT_EQ(zone().worker_timer_bonus_to_factory, 0);
}

TEST_F(WorkerPosts, FullShopStopsTheHarvestShowsTheSignAndAutosellMakesRoom) {
    plant(1);
    hire(1, 2);
    post(1, 1);
    fill_the_shop();
    while (rec(1).plot_state != PLOT_STATE::HARVESTABLE) zone().on_timer();
    g->frame(0);
    EXPECT_EQ(held(crop.product_ID), 0) << "no room: the crop stays ripe";
    // The sign is counted through its connection to the signal that removes it: one connection,
    // one sign on show.
    EXPECT_EQ(zone().shop_full_sign_destroy.connection_count(), 1u) << "the sign shows";
    zone().check_workers_on_command();
    g->frame(0);
    // A second sign on top of the first would make this 2, so the earlier one has to be
    // disconnected when it is renewed.
    EXPECT_EQ(zone().shop_full_sign_destroy.connection_count(), 1u) << "one sign, renewed";

    // With autosell on, the next crop to ripen sends the cart off, and the room it makes is used.
    plant(2);
    hire(2, 2);
    post(2, 2);
    g->Global->toggle_autosell();
    while (rec(2).plant_stage < rec(2).plant_max_stage - 1) zone().on_timer();
    while (rec(2).plant_stage != 1) zone().on_timer();
    EXPECT_TRUE(zone().travel_flag);
    // Both harvests are plain draws of at least 3, which makes 6. The crop that had been waiting
    // on plot 1 is taken in the same go as the newly ripe one.
    EXPECT_GE(held(crop.product_ID), 6) << "both ripe crops came in";
    EXPECT_EQ(rec(1).plot_state, PLOT_STATE::FERTILIZED);
}

TEST_F(WorkerPosts, OneSweepHarvestsEveryRipeCropOnceAndEnds) {
    const std::vector<int> plots = {1, 2, 3, 4, 6, 7};
    for (int p : plots) plant(p);
    // Six ripe crops, a level-2 worker on each: the harvests start sweeps of their own.
    for (std::size_t i = 0; i < plots.size(); ++i) {
        rec(plots[i]).plot_state = PLOT_STATE::HARVESTABLE;
        rec(plots[i]).plant_stage = 3;
        hire(static_cast<int>(i) + 1, 2);
        // The worker is written into the record instead of being posted, because each post sweeps
        // at once and would harvest the crops one after another before the sweep under test.
        rec(plots[i]).worker_assigned_id = static_cast<int>(i) + 1;
    }
    int harvests = 0;
    engine::Receiver counter;
    zone().ach_harvest_crop_for_achievement.connect(counter, "count", [&](std::string, int) { ++harvests; });
    // Exactly one unit for each replanted crop. A crop handled twice would leave another one
    // without compost.
    zone().compost = 6;
    zone().check_workers_on_command();
    // Six and not more: the sweeps started from within a harvest must not take a crop a second
    // time.
    EXPECT_EQ(harvests, 6);
    EXPECT_EQ(zone().compost, 0) << "one unit a replanted crop";
    for (int p : plots) EXPECT_EQ(rec(p).plot_state, PLOT_STATE::FERTILIZED) << p;
}

TEST_F(WorkerPosts, WithoutCompostTheWorkerWaitsAndTheNextAdditionFeedsTheCrop) {
    plant(1);
    hire(1, 1);
    hire(2, 1);
    // Emptied before the post, so that its sweep finds nothing to spend and the crop stays merely
    // planted.
    zone().compost = 0;
    post(1, 1);
    EXPECT_EQ(rec(1).plot_state, PLOT_STATE::PLANTED);
    post(2, COMPOST);
    for (int t = 0; t < 9; ++t) g->tick();
    EXPECT_EQ(rec(1).plot_state, PLOT_STATE::FERTILIZED);
    // The ninth tick adds one unit and the crop takes it at once, so the heap reads 0 again
    // although the worker has delivered.
    EXPECT_EQ(zone().compost, 0);
}

TEST_F(WorkerPosts, PostsComeBackAfterARestartWithTheirLevelsPace) {
    plant(1);
    zone().factory_level = 0;
    hire(1, 3);
    hire(2, 4);
    hire(3, 3);
    post(1, COMPOST);
    post(2, FACTORY);
    post(3, 1);
    g.restart();
    EXPECT_EQ(zone().worker_assigned_to_compost, 1);
    // Neither the pace nor the bonus has to be given again: a level-3 worker means the fast heap
    // and a level-4 worker a bonus of 6, as before the restart.
    EXPECT_EQ(zone().compost_current_worker_timer, ZoneManager::COMPOST_TIMER_FAST);
    EXPECT_EQ(zone().worker_timer_bonus_to_factory, 6);
    EXPECT_EQ(node(1).assigned_worker_level, 3);
    EXPECT_EQ(post_of(3), 1);
}

TEST_F(WorkerPosts, AHeapLeftWithoutItsWorkerHasTheSamePaceAfterARestart) {
    own(1);
    hire(1, 4);
    ASSERT_TRUE(post(1, COMPOST));
    ASSERT_TRUE(post(1, 1));
    // Checked before the restart too, so that the later comparison shows the pace was kept and not
    // corrected by loading.
    ASSERT_EQ(zone().compost_current_worker_timer, ZoneManager::COMPOST_TIMER_SLOW);
    g.restart();
    EXPECT_EQ(zone().worker_assigned_to_compost, 0);
    EXPECT_EQ(zone().compost_current_worker_timer, ZoneManager::COMPOST_TIMER_SLOW);
}

TEST_F(WorkerPosts, ASavedPostOfNobodyIsDropped) {
    // Written past assign_worker, which would refuse a worker who was not hired. Only a direct
    // write can bring such a post into the save.
    zone().worker_assigned_to_compost = 6;  // never hired
    zone().compost_current_worker_timer = 1;
    g->SaveLoadManager->Save_player_data();
    g.restart();
    EXPECT_EQ(zone().worker_assigned_to_compost, 0);
    // The saved pace goes with the post: dropping only the id would leave an empty heap with the
    // pace of 1 stored above.
    EXPECT_EQ(zone().compost_current_worker_timer, ZoneManager::COMPOST_TIMER_SLOW);
}

}  // namespace
}  // namespace orvik::testing
