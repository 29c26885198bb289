/*
 * Checks how a zone's compost heap fills, empties, is upgraded and is worked by a worker. The
 * tests set level, stock and worker directly on the zone manager, call one operation and read back
 * stock and experience. Additions by hand go through add_compost(), while the worker's go through
 * repeated calls of compost_timer(), which stand for the ticks of the clock. Tables of cases hold
 * the expected yield per zone and level and the expected period per worker interval.
 */
#include "Buildings/compost.h"

#include <gtest/gtest.h>

#include "CaseNames.h"
#include "ZoneFixture.h"

namespace orvik::testing {
namespace {

class Compost : public ZoneFixture {
protected:
    long long exp() const { return g->Global->player_data.current_exp; }
    void high_level() {
        // Far from a level-up, so experience reads plainly.
        g->Global->player_data.exp_to_next_level = 1'000'000;
    }
};

struct YieldCase {
    Zone zone;
    int level;
    int stock_before;
    // The stock after the addition, not the amount added; exp below is the amount gained.
    int stock_after;
    int exp;
};

void PrintTo(const YieldCase& c, std::ostream* os) {
    *os << zone_word(c.zone) << " level " << c.level << " from " << c.stock_before;
}

class CompostYield : public Compost, public ::testing::WithParamInterface<YieldCase> {};

TEST_P(CompostYield, AdditionYieldsAndPaysByZoneAndLevel) {
    const YieldCase c = GetParam();
    high_level();
    zone(c.zone).compost_level = c.level;
    zone(c.zone).compost = c.stock_before;
    long long before = exp();
    EXPECT_TRUE(zone(c.zone).add_compost());
    EXPECT_EQ(zone(c.zone).compost, c.stock_after);
    EXPECT_EQ(exp() - before, c.exp);
}

// The yield is 1, 2 or 4 by level in each zone, while the experience grows by 1 per level in the
// farm, 3 in the plane zone and 10 in the cave: cave level 2 pays 1 + 2 * 10 = 21. In the last two
// rows 29 + 4 would be 33, so the stock stops at 30.
INSTANTIATE_TEST_SUITE_P(
    AllZones, CompostYield,
    ::testing::Values(YieldCase{Zone::FARM, 0, 0, 1, 1}, YieldCase{Zone::FARM, 1, 0, 2, 2},
                      YieldCase{Zone::FARM, 2, 0, 4, 3}, YieldCase{Zone::PLANE, 0, 0, 1, 1},
                      YieldCase{Zone::PLANE, 1, 0, 2, 4}, YieldCase{Zone::PLANE, 2, 0, 4, 7},
                      YieldCase{Zone::CAVE, 0, 0, 1, 1}, YieldCase{Zone::CAVE, 1, 0, 2, 11},
                      YieldCase{Zone::CAVE, 2, 0, 4, 21},
                      // Cut at the limit, paid in full.
                      YieldCase{Zone::FARM, 2, 29, 30, 3}, YieldCase{Zone::CAVE, 2, 29, 30, 21}),
    case_names::Printed{});

TEST_F(Compost, FullHeapPaysNothing) {
    high_level();
    zone().compost = ZoneManager::MAX_COMPOST;
    long long before = exp();
    EXPECT_FALSE(zone().add_compost());
    EXPECT_EQ(zone().compost, 30);
    EXPECT_EQ(exp(), before);
}

TEST_F(Compost, TakingMoreThanTheStockChangesNothing) {
    zone().compost = 2;
    // Taking is all or nothing: asking for 3 of 2 doesn't hand over the 2 that are there.
    EXPECT_FALSE(zone().take_compost(3));
    EXPECT_EQ(zone().compost, 2);
    EXPECT_TRUE(zone().take_compost(2));
    EXPECT_EQ(zone().compost, 0);
}

TEST_F(Compost, UpgradeStepsToTwoAndStops) {
    auto* heap = dynamic_cast<Buildings::compost*>(g->tree().get_node("/root/World/Farm/compost"));
    ASSERT_NE(heap, nullptr);
    int redraws = 0;
    engine::Receiver watcher;
    zone().upgr_compost_sprite.connect(watcher, "count", [&] { ++redraws; });
    zone().upgrade_compost();
    zone().upgrade_compost();
    EXPECT_EQ(zone().compost_level, 2);
    EXPECT_EQ(heap->frame, 2);
    zone().upgrade_compost();
    EXPECT_EQ(zone().compost_level, 2);
    // One signal for each upgrade that took effect. The third call, made at the top level, must
    // not announce a change.
    EXPECT_EQ(redraws, 2);
}

// Without the booster the period is the interval plus one, so 8 gives 9. With it, 8 gives 4 and 5
// gives 3, but an interval of 1 stays at 2.
struct ClockCase {
    int interval;
    bool booster;
    int period;
};

void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << "worker every " << c.interval << (c.booster ? " with booster" : "");
}

class CompostClock : public Compost, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(CompostClock, WorkerMakesCompostEveryPeriod) {
    const ClockCase c = GetParam();
    high_level();
    if (c.booster) {
        ASSERT_TRUE(g->Global->use_token(Global::TOKEN_PRODUCTION_SPEED).has_value());
    }
    zone().worker_assigned_to_compost = 1;
    zone().compost_current_worker_timer = c.interval;
    std::vector<int> made_at;
    // Three periods must give exactly three additions: for an interval of 8 that is 27 calls, with
    // compost at 9, 18 and 27. Production is seen as a change of stock, which works because three
    // additions of at most 4 stay below the limit of 30.
    for (int t = 1; t <= 3 * c.period; ++t) {
        int before = zone().compost;
        zone().compost_timer();
        if (zone().compost != before) made_at.push_back(t);
    }
    ASSERT_EQ(made_at.size(), 3u);
    EXPECT_EQ(made_at[0], c.period);
    EXPECT_EQ(made_at[1] - made_at[0], c.period);
}

INSTANTIATE_TEST_SUITE_P(Intervals, CompostClock,
                         ::testing::Values(ClockCase{8, false, 9}, ClockCase{5, false, 6},
                                           ClockCase{2, false, 3}, ClockCase{1, false, 2},
                                           ClockCase{8, true, 4}, ClockCase{5, true, 3},
                                           ClockCase{1, true, 2}),
                         case_names::Printed{});

TEST_F(Compost, NoWorkerNoCompost) {
    // 50 calls are well past the longest period in the table above, which is 9.
    for (int t = 0; t < 50; ++t) zone().compost_timer();
    EXPECT_EQ(zone().compost, 0);
}

}  // namespace
}  // namespace orvik::testing
