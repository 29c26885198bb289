/*
 * Checks the boosters held in Global: how many are held, how long each kind runs, and what a
 * running one changes. A start through use_token() takes one from tokens_quant, sets the countdown
 * in tokens_timers, shortens trips or building work already under way where the kind calls for it,
 * and emits signals for the display. Ticks then run the countdown to 0, before the zone timers of
 * the same tick. The tests drive time with ticks() and reload with restart(), both from the shared
 * fixture.
 */
#include <gtest/gtest.h>

#include "GlobalFixture.h"
#include "Managers/Global.h"
#include "engine/Log.h"

namespace orvik::testing {
namespace {

const char* const KINDS[] = {Global::TOKEN_TRAVEL_TIME, Global::TOKEN_DOUBLE_PRODUCTION,
                             Global::TOKEN_PRODUCTION_SPEED, Global::TOKEN_BUILDING_SPEED,
                             Global::TOKEN_DOUBLE_MONEY};

TEST_F(GlobalTest, FreshGameHoldsTwoOfEachKindNoneRunning) {
    for (const char* kind : KINDS) {
        EXPECT_EQ(g().check_if_token_available(kind), 2) << kind;
        EXPECT_FALSE(g().check_if_token_active(kind)) << kind;
        EXPECT_EQ(g().get_token_timer(kind), 0) << kind;
    }
    // Comparing the dumped text pins the key names, with their q_ prefix, and their order as well
    // as the numbers, since this is the form the record takes as JSON.
    EXPECT_EQ(g().tokens_quant.to_json().dump(),
              R"({"q_travel_time":2,"q_double_production":2,"q_production_speed":2,"q_building_speed":2,)"
              R"("q_double_money":2})");
    EXPECT_EQ(g().tokens_timers_max.entries().front().first, "travel_time_max");
}

TEST_F(GlobalTest, EachKindRunsForItsOwnDuration) {
    const std::pair<const char*, int> durations[] = {{Global::TOKEN_TRAVEL_TIME, 420},
                                                     {Global::TOKEN_DOUBLE_PRODUCTION, 360},
                                                     {Global::TOKEN_PRODUCTION_SPEED, 240},
                                                     {Global::TOKEN_BUILDING_SPEED, 360},
                                                     {Global::TOKEN_DOUBLE_MONEY, 180}};
    for (const auto& [kind, seconds] : durations) {
        // use_token() answers with an optional: true for a start, no value for a refusal.
        ASSERT_EQ(g().use_token(kind), std::optional<bool>(true)) << kind;
        EXPECT_EQ(g().get_token_timer(kind), seconds) << kind;
        // The full length is kept beside the countdown under the kind's name plus "_max", for
        // example travel_time_max.
        EXPECT_EQ(g().tokens_timers_max.get(std::string(kind) + "_max"), seconds) << kind;
    }
}

TEST_F(GlobalTest, RunningKindCannotBeStartedAgainUntilItEnds) {
    const std::string kind = Global::TOKEN_PRODUCTION_SPEED;
    ASSERT_EQ(g().use_token(kind), std::optional<bool>(true));
    EXPECT_EQ(g().check_if_token_available(kind), 1);
    EXPECT_EQ(g().get_token_timer(kind), 240);

    // The refusal must cost nothing: one is still held and the countdown stays at 240 instead of
    // starting over.
    EXPECT_EQ(g().use_token(kind), std::nullopt);
    EXPECT_EQ(g().check_if_token_available(kind), 1);
    EXPECT_EQ(g().get_token_timer(kind), 240);

    // 240 - 239 leaves 1, which still counts as running; the next tick brings 0 and ends it.
    ticks(239);
    EXPECT_TRUE(g().check_if_token_active(kind));
    ticks(1);
    EXPECT_FALSE(g().check_if_token_active(kind));
    EXPECT_EQ(g().get_token_timer(kind), 0);
    ticks(5);
    EXPECT_EQ(g().get_token_timer(kind), 0);  // never below 0
    EXPECT_EQ(g().use_token(kind), std::optional<bool>(true));
    // Two at the start, less two successful starts, leaves 0; the refused start between them took
    // none.
    EXPECT_EQ(g().check_if_token_available(kind), 0);
}

TEST_F(GlobalTest, RefusedStartChangesNothingAndWritesNothing) {
    g().tokens_quant.set("q_double_money", 0);
    struct Hud : engine::Receiver {
        int shown = 0;
    } hud;
    g().check_if_token_timers_should_be_shown.connect(hud, "shown", [&] { ++hud.shown; });
    // Read after the quantity is set to 0, so the comparison below covers the refused calls alone.
    const std::size_t writes = game_.files().writes;
    engine::LogCapture log;
    EXPECT_EQ(g().use_token(Global::TOKEN_DOUBLE_MONEY), std::nullopt);
    EXPECT_EQ(g().use_token("free_lunch"), std::nullopt);
    EXPECT_EQ(g().check_if_token_available(Global::TOKEN_DOUBLE_MONEY), 0);
    EXPECT_EQ(g().get_token_timer(Global::TOKEN_DOUBLE_MONEY), 0);
    EXPECT_EQ(hud.shown, 0);
    EXPECT_EQ(game_.files().writes, writes);
    // Only the unknown kind is worth a line.
    EXPECT_EQ(log.count("no booster named free_lunch"), 1);
    EXPECT_EQ(log.count(Global::TOKEN_DOUBLE_MONEY), 0);
    EXPECT_FALSE(g().take_one_token("free_lunch"));
    EXPECT_EQ(log.count("no booster named free_lunch"), 2);
    EXPECT_FALSE(g().take_one_token(Global::TOKEN_DOUBLE_MONEY));  // none held: refused quietly
    EXPECT_EQ(log.count(Global::TOKEN_DOUBLE_MONEY), 0);
}

// The booster rules a script reaches by name act as the calls themselves do.
TEST_F(GlobalTest, DrivenBoosterOperationsCountDownAndCut) {
    std::string error;
    auto& ops = game().operations();
    // An optional in ASSERT_TRUE is tested for holding a value, which is enough here because a
    // refusal holds none.
    ASSERT_TRUE(g().use_token(Global::TOKEN_PRODUCTION_SPEED));
    ASSERT_TRUE(ops.call("Global.token_timers_func", {}, error)) << error;
    EXPECT_EQ(g().get_token_timer(Global::TOKEN_PRODUCTION_SPEED), 239);

    // Writing the countdown directly leaves out the cut that use_token() makes, so the change from
    // 9 to 5 below can come only from the named operation.
    g().tokens_timers.set(Global::TOKEN_BUILDING_SPEED, 30);
    ASSERT_TRUE(g().set_building_upgrade_timers("factory", Zone::PLANE, 9));
    ASSERT_TRUE(ops.call("Global.check_for_building_timers_on_token", {}, error)) << error;
    EXPECT_EQ(g().get_building_upgrade_timers("factory", Zone::PLANE), 5);

    g().player_data.travel_timer_max = 15;
    g().tokens_timers.set(Global::TOKEN_TRAVEL_TIME, 30);
    ASSERT_TRUE(ops.call("Global.check_for_travel_timers_on_token", {}, error)) << error;
    EXPECT_EQ(g().get_current_travel_timer_max(), 5);

    // 75 seconds are 1 minute and 15 seconds, both written with two digits.
    auto text = ops.call("Global.form_timer_string_leg", {75}, error);
    ASSERT_TRUE(text) << error;
    EXPECT_EQ(*text, "01:15");
}

TEST_F(GlobalTest, StartSignalsShowThenUpdateAndSaves) {
    // The method names match the names of the signals they receive, and each records its call so
    // that the order can be compared.
    struct Hud : engine::Receiver {
        std::vector<std::string> seen;
        void check_if_token_timers_should_be_shown() { seen.push_back("show"); }
        void update_token_timers() { seen.push_back("update"); }
    } hud;
    g().connect_token_timers_signalls(hud);
    g().connect_token_timers_signalls(hud);  // a second subscription has no further effect
    ASSERT_TRUE(g().use_token(Global::TOKEN_TRAVEL_TIME));
    EXPECT_EQ(hud.seen, (std::vector<std::string>{"show", "update"}));
    restart();
    // The start alone has to save both halves: the countdown at its full 420 and the quantity at 2
    // - 1 = 1.
    EXPECT_EQ(g().get_token_timer(Global::TOKEN_TRAVEL_TIME), 420);
    EXPECT_EQ(g().check_if_token_available(Global::TOKEN_TRAVEL_TIME), 1);
}

TEST_F(GlobalTest, TwoKindsCountDownEachByItself) {
    ASSERT_TRUE(g().use_token(Global::TOKEN_DOUBLE_MONEY));
    ticks(100);
    ASSERT_TRUE(g().use_token(Global::TOKEN_PRODUCTION_SPEED));
    // Double money started at 180 and has had 100 + 80 ticks, so it is over; production speed
    // started 100 ticks later and stands at 240 - 80 = 160.
    ticks(80);
    EXPECT_FALSE(g().check_if_token_active(Global::TOKEN_DOUBLE_MONEY));
    EXPECT_EQ(g().get_token_timer(Global::TOKEN_PRODUCTION_SPEED), 160);
}

// The zone ticks of a tick see the state after the countdown: a booster of D seconds
// started between ticks applies in the next D - 1 zone ticks.
TEST_F(GlobalTest, CountdownComesFirstInTheTick) {
    ASSERT_TRUE(g().use_token(Global::TOKEN_DOUBLE_MONEY));
    engine::Receiver screen;
    int ticks_seen_running = 0;
    std::vector<std::string> order;
    // The three handlers share one list, so it shows the order of the signals within a tick. It is
    // compared after a single tick, before later ticks add to it.
    g().update_token_timers_build_menu.connect(screen, "m", [&] { order.push_back("countdown"); });
    g().factory_timer.connect(screen, "f", [&] {
        order.push_back("factory_timer");
        if (g().check_if_token_active(Global::TOKEN_DOUBLE_MONEY)) ++ticks_seen_running;
    });
    g().token_timers_one_sec_passed.connect(screen, "t", [&] { order.push_back("one_sec"); });
    ticks(1);
    EXPECT_EQ(order, (std::vector<std::string>{"countdown", "factory_timer", "one_sec"}));
    ticks(199);
    // After tick n the countdown stands at 180 - n, so the zone timer finds it running in ticks 1
    // to 179 and finished from tick 180 on, out of 200 in all.
    EXPECT_EQ(ticks_seen_running, 179);
}

TEST_F(GlobalTest, TravelBoosterCutsTheCurrentTripToFive) {
    EXPECT_EQ(g().get_travel_time(), 15);
    EXPECT_EQ(g().get_current_travel_timer_max(), 15);
    ASSERT_TRUE(g().use_token(Global::TOKEN_TRAVEL_TIME));
    // The trip length already set is cut at the start of the booster, without a new departure.
    EXPECT_EQ(g().get_current_travel_timer_max(), 5);
    EXPECT_EQ(g().get_travel_time(), 5);
    // When it ends, the length stays until the next departure asks again.
    ticks(420);
    EXPECT_EQ(g().get_current_travel_timer_max(), 5);
    EXPECT_EQ(g().get_travel_time(), 15);
}

TEST_F(GlobalTest, BuildingBoosterCutsRunningCountdownsToFive) {
    // Five seconds is a ceiling, not a new value: 8 and 10 come down to 5, 3 stays, and a building
    // with no work running stays at 0. Work started while the booster runs begins at 5.
    ASSERT_TRUE(g().set_building_upgrade_timers("factory", Zone::FARM, 8));
    ASSERT_TRUE(g().set_building_upgrade_timers("factory", Zone::CAVE, 3));
    ASSERT_TRUE(g().start_building_upgrade("shop", Zone::PLANE));
    EXPECT_EQ(g().get_building_upgrade_timers("shop", Zone::PLANE), 10);
    ASSERT_TRUE(g().use_token(Global::TOKEN_BUILDING_SPEED));
    EXPECT_EQ(g().get_building_upgrade_timers("factory", Zone::FARM), 5);
    EXPECT_EQ(g().get_building_upgrade_timers("factory", Zone::CAVE), 3);
    EXPECT_EQ(g().get_building_upgrade_timers("shop", Zone::PLANE), 5);
    EXPECT_EQ(g().get_building_upgrade_timers("compost", Zone::FARM), 0);
    EXPECT_EQ(g().get_building_time(), 5);
    ASSERT_TRUE(g().start_building_upgrade("compost", Zone::CAVE));
    EXPECT_EQ(g().get_building_upgrade_timers("compost", Zone::CAVE), 5);
}

}  // namespace
}  // namespace orvik::testing
