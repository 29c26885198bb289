/*
 * Drives the game's one-second clock and checks what hangs on it: booster timers, the free chest's
 * countdown and the signals that show or hide the chest on buildings. Time moves either through
 * ticks(), which steps the clock directly, or through game().frame(), which feeds real time to the
 * World's timer and lets pending screens and world changes take effect. Other tests restart the
 * game or return focus to it to see what survives, what the daily check brings and which zone is
 * shown. Several results are read from game().dump(), so a frame has to run before newly opened
 * screens are counted.
 */
#include <gtest/gtest.h>

#include "Farm_nodes/World.h"
#include "Farm_nodes/ZoneRoot.h"
#include "GlobalFixture.h"
#include "Managers/Global.h"
#include "Managers/LevelChanger.h"
#include "Managers/ReviewManager.h"
#include "Managers/ZoneManager.h"
#include "Plot_nodes/plotNode.h"
#include "engine/Log.h"

namespace orvik::testing {
namespace {

// 180 frames of a sixtieth of a second make three seconds, so a booster of 180 seconds has 177
// left. The two direct ticks then take it to 175, which shows that both ways drive the same
// countdown.
TEST_F(GlobalTest, TheWorldsTimerDrivesTheClock) {
    ASSERT_TRUE(g().use_token(Global::TOKEN_DOUBLE_MONEY));
    // Frames of real time fire the World's one-second timer.
    for (int i = 0; i < 180; ++i) game().frame(1.0 / 60);
    EXPECT_EQ(g().get_token_timer(Global::TOKEN_DOUBLE_MONEY), 177);
    ticks(2);
    EXPECT_EQ(g().get_token_timer(Global::TOKEN_DOUBLE_MONEY), 175);
}

// The countdown stops at 0 for one tick before the chest comes: 600 ticks reach 0 and the 601st
// sets the flag and sends the signal. Refusing clears the flag and starts again from 600.
TEST_F(GlobalTest, FirstFreeChestComesAfterTheCountdown) {
    EXPECT_EQ(g().player_data.rewarded_timer, Global::REWARDED_CHEST_TIMER);
    engine::Receiver building;
    int summoned = 0;
    g().summon_rewarded_chest_s.connect(building, "summon_chest", [&] { ++summoned; });
    ticks(600);
    EXPECT_EQ(g().player_data.rewarded_timer, 0);
    EXPECT_FALSE(g().player_data.rewarded_chest_here);
    ticks(1);
    EXPECT_TRUE(g().player_data.rewarded_chest_here);
    ticks(5);
    EXPECT_EQ(summoned, 1);  // a waiting chest is summoned once

    g().refuse_rewarded();
    EXPECT_FALSE(g().player_data.rewarded_chest_here);
    EXPECT_EQ(g().player_data.rewarded_timer, 600);
}

// After 100 of 600 seconds the restarted game goes on from 500; going back to 600 would make the
// player wait again.
TEST_F(GlobalTest, ChestCountdownSurvivesARestartButNotTheFirstStartRule) {
    ticks(100);
    restart();
    EXPECT_EQ(g().player_data.rewarded_timer, 500);
}

// Stands in for a building that can hold the chest: it joins the group by name and logs each call
// in order, true for show and false for hide.
struct BuildBuilding : engine::Node, ChestHolder {
    BuildBuilding() : Node("build_building") { add_to_group("buil_building"); }
    void summon_chest() override { shown.push_back(true); }
    void hide_chest() override { shown.push_back(false); }
    std::vector<bool> shown;
};

// The first false comes from the setup while no chest is waiting. With the timer at 1, the first
// tick brings it to 0 and the second summons the chest, which gives true; refusing gives the last
// false. A doubled subscription would log true twice.
TEST_F(GlobalTest, BuildMenuBuildingsShowAndHideTheFreeChest) {
    auto* building = game().world()->zone_root(Zone::FARM)->make_child<BuildBuilding>();
    g().connect_build_signals();
    g().connect_build_signals();  // a second start's subscription adds nothing
    g().check_for_rewarded_chest();
    g().player_data.rewarded_timer = 1;
    ticks(2);
    g().refuse_rewarded();
    EXPECT_EQ(building->shown, (std::vector<bool>{false, true, false}));
}

TEST_F(GlobalTest, CloudReloadStopsTheClockForGood) {
    ASSERT_TRUE(g().use_token(Global::TOKEN_PRODUCTION_SPEED));
    engine::Node* old_world = game().world();
    g().cloud_reload();
    EXPECT_TRUE(g().flag_cloud_load);
    // The new world is in place only after a frame has run.
    game().frame(1.0 / 60);
    ASSERT_NE(game().world(), nullptr);
    // The plain name matters because nodes are looked up by paths that begin with /root/World.
    EXPECT_EQ(game().world()->name(), "World");
    EXPECT_EQ(game().tree().get_node("/root/World"), game().world());
    (void)old_world;
    // The zone managers hold the fresh world's plots only.
    for (ZoneManager* zone : {game().FarmManager.get(), game().PlaneManager.get(), game().CaveManager.get()})
        for (PlotObject* plot : zone->plot_nodes) {
            // PlotObject is not used as a node directly, so the cast crosses to the node side of
            // the same object. Looking up its own path must give that very object; a plot left
            // from the old world would fail this.
            auto* node = dynamic_cast<engine::Node*>(plot);
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(game().tree().get_node(node->path()), node);
        }
    // The loop above would pass on empty lists, so this makes sure that there were plots to check.
    EXPECT_FALSE(game().FarmManager->plot_nodes.empty());
    // Both values are taken after the reload, then time is driven directly and through two seconds
    // of frames. Neither way may move them.
    const long long left = g().get_token_timer(Global::TOKEN_PRODUCTION_SPEED);
    const int chest = g().player_data.rewarded_timer;
    ticks(10);
    for (int i = 0; i < 120; ++i) game().frame(1.0 / 60);
    EXPECT_EQ(g().get_token_timer(Global::TOKEN_PRODUCTION_SPEED), left);
    EXPECT_EQ(g().player_data.rewarded_timer, chest);
    const auto screens = game().dump()["screens"];
    EXPECT_NE(std::find(screens.begin(), screens.end(), "UI/Restart_game_UI"), screens.end())
        << screens.dump();
}

TEST_F(GlobalTest, FocusReturnThanksForTheReviewOnce) {
    game().ReviewManager->in_app_review = true;
    game().on_focus_regained();
    EXPECT_FALSE(game().ReviewManager->in_app_review);
    // A frame of zero length lets the screen open without moving the clock.
    game().frame(0);
    const auto screens = game().dump()["screens"];
    EXPECT_EQ(std::count(screens.begin(), screens.end(), "UI/Review_thank_you_screen"), 1) << screens.dump();
}

TEST_F(GlobalTest, DailyCheckOnANewDayAsksForTheReviewFirst) {
    // Counts the questions on screen. None is closed during the test, so the count adds up with
    // each new day: 0, 1, 1, 2, 2.
    auto questions = [&] {
        game().frame(0);
        const auto screens = game().dump()["screens"];
        return std::count(screens.begin(), screens.end(), "UI/Review_question");
    };
    EXPECT_EQ(questions(), 0);  // the first start has no stored date
    calendar_.set({2026, 3, 4});
    restart();
    EXPECT_EQ(questions(), 1);
    game().on_focus_regained();  // the same day again
    EXPECT_EQ(questions(), 1);
    calendar_.set({2026, 4, 4});  // a month later on the same day number is a new day
    game().on_focus_regained();
    EXPECT_EQ(questions(), 2);
    calendar_.set({2026, 4, 3});  // a clock set back brings nothing
    game().on_focus_regained();
    EXPECT_EQ(questions(), 2);
}

// Going to the plane twice in a row checks that choosing the zone already shown leaves it visible.
TEST_F(GlobalTest, ZoneSwitchingShowsExactlyOneRoot) {
    World* w = game().world();
    LevelChanger& lc = *game().LevelChanger;
    EXPECT_EQ(lc.current_zone, Zone::FARM);
    auto shown = [w](Zone z) { return w->zone_root(z)->visible(); };
    EXPECT_TRUE(shown(Zone::FARM));
    EXPECT_FALSE(shown(Zone::PLANE));
    EXPECT_FALSE(shown(Zone::CAVE));
    const std::tuple<Zone, bool, bool, bool> steps[] = {{Zone::PLANE, false, true, false},
                                                        {Zone::PLANE, false, true, false},
                                                        {Zone::CAVE, false, false, true},
                                                        {Zone::FARM, true, false, false}};
    for (const auto& [zone, farm, plane, cave] : steps) {
        lc.goto_zone(zone);
        EXPECT_EQ(lc.current_zone, zone);
        EXPECT_EQ(shown(Zone::FARM), farm) << zone_word(zone);
        EXPECT_EQ(shown(Zone::PLANE), plane) << zone_word(zone);
        EXPECT_EQ(shown(Zone::CAVE), cave) << zone_word(zone);
    }
    // A word that names no zone is refused by the driver's operation, and nothing moves.
    std::string error;
    // The driver passes zones as words, so this goes through the named operation instead of
    // goto_zone() itself. The error must list the words that are accepted.
    EXPECT_FALSE(game().operations().call("LevelChanger.goto_zone", {"moon"}, error));
    EXPECT_NE(error.find("farm, plane or cave"), std::string::npos) << error;
    EXPECT_EQ(lc.current_zone, Zone::FARM);
}

// The current zone is not carried over a restart, so leaving from the cave still starts on the
// farm.
TEST_F(GlobalTest, EveryStartOpensOnTheFarm) {
    game().LevelChanger->goto_cave();
    restart();
    EXPECT_EQ(game().LevelChanger->current_zone, Zone::FARM);
    EXPECT_EQ(game().dump()["current_zone"], "farm");
}

TEST_F(GlobalTest, DumpCarriesTheRecordsInTheirOrder) {
    const nlohmann::json d = game().dump();
    EXPECT_EQ(d["player_data"]["silver"], 300);
    EXPECT_EQ(d["settings"]["connect_to_GPG"], nullptr);
    // No game service here: nothing to ask, so the first lesson is on at once.
    EXPECT_EQ(d["settings"]["tutorial_stage"], 1);
    EXPECT_EQ(d["tokens_timers"]["double_money"], 0);
    EXPECT_EQ(d["building_time_buildings"].size(), 9u);
    // The order is checked on to_json() itself because d is a plain nlohmann::json, which sorts
    // its keys and so cannot show the record's own order.
    EXPECT_EQ(to_json(g().player_data).begin().key(), "silver");
}

}  // namespace
}  // namespace orvik::testing
