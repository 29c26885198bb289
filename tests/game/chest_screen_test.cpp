// The free chest, the daily check and the chest-opening screen, as a player meets them.
#include <gtest/gtest.h>

#include <tuple>

#include "Managers/GameBackups.h"
#include "Managers/SaveLoadManager.h"
#include "ScreensFixture.h"
#include "UI/Ad_UI/Chest_rew_interactive.h"
#include "UI/ScreenOpeners.h"
#include "UI/build_menu_opener.h"
#include "engine/FileStore.h"
#include "engine/SaveBackups.h"

namespace orvik::testing {
namespace {

using UI::Ad_UI::Chest_rew_interactive;
// The same path serves as lookup and as prefix for the chest's own node in a press. A lookup that
// gives nullptr here means that the screen is closed.
constexpr const char* CHEST_SCREEN = "/root/World/UI/Chest_rew_interactive";

// The tests reach the chest-opening screen through its node path and drive time in two separate
// ways: frames() plays animations and opens or closes screens, while game->tick() moves the free
// chest's countdown by a second at a time.
class ChestTest : public ScreensTest {
protected:
    // The node is looked up anew on each call, so this also tells whether the screen is still
    // open. A pointer kept by a test must not be used once the screen has closed.
    Chest_rew_interactive* chest_screen() const { return node_as<Chest_rew_interactive>(CHEST_SCREEN); }
    // Taps the chest and lets its animation play out.
    void tap_chest() {
        press(std::string(CHEST_SCREEN) + "/Chest");
        // At 60 frames a second this is about two thirds of a second.
        frames(40);
    }
    // Adds up the counts of all booster kinds. The loot's kind is random, so a test can only
    // compare the total before and after.
    long long boosters() const {
        long long n = 0;
        for (const auto& [key, count] : global().tokens_quant.entries()) n += count;
        return n;
    }
    // The loop runs one tick more than the timer's length: 600 ticks bring the countdown to 0 and
    // the 601st brings the chest.
    void wait_for_the_free_chest() {
        for (int i = 0; i <= Global::REWARDED_CHEST_TIMER; ++i) game->tick();
    }
};

TEST_F(ChestTest, TheFirstFreeChestComesAfterTenMinutesOfPlayAndOpensFromTheBuildMenu) {
    // The countdown reaches 0 on the 600th second; the chest comes on the next one.
    for (int i = 0; i < Global::REWARDED_CHEST_TIMER; ++i) game->tick();
    EXPECT_FALSE(global().player_data.rewarded_chest_here);
    game->tick();
    EXPECT_TRUE(global().player_data.rewarded_chest_here);
    // Only the latest sound is looked at, so this check has to come straight after the tick that
    // brings the chest.
    EXPECT_EQ(audio.effects.back(), "chest_open") << "the chest is heard when it comes";

    UI::on_build_building_tapped(*game, *node("/root/World/Farm/build_menu"));
    frames(30);
    press(std::string(MENU) + "/Panel/Chest_row/TextureButton");
    frames(2);
    ASSERT_NE(node("/root/World/UI/Rewarded_chest_UI"), nullptr);
    // Later keeps it waiting; Open brings the chest-opening screen.
    press("/root/World/UI/Rewarded_chest_UI/Panel/Refuse_button");
    frames(2);
    // Refusing on this screen is not the same as Global::refuse_rewarded(), which clears the flag
    // and sets the countdown back to its full length.
    EXPECT_TRUE(global().player_data.rewarded_chest_here);
    UI::open_rewarded_chest_UI(*game);
    press("/root/World/UI/Rewarded_chest_UI/Panel/Open_button");
    frames(2);
    ASSERT_NE(chest_screen(), nullptr);
    // The free chest and the daily chest share one screen; the daily caption is what tells them
    // apart.
    EXPECT_FALSE(chest_screen()->daily_caption()->visible());
}

// The waiting flag is set by hand, which skips the countdown. Phase counts the taps: it starts at
// 0, each of the first three taps adds one without showing loot, and the fourth opens the chest.
TEST_F(ChestTest, FourTapsOpenTheChestAndTheLootIsPaidAndSavedBeforeItShows) {
    global().player_data.rewarded_chest_here = true;
    UI::open_open_chest_UI(*game);
    frames(2);
    auto* screen = chest_screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->phase, 0);
    EXPECT_FALSE(screen->hint()->visible());
    // Seconds become frames at 60 a second; the two extra frames cover the fraction that the cast
    // cuts off and the frame on which the change appears.
    frames(static_cast<int>(Chest_rew_interactive::HINT_SECONDS * 60) + 2);
    EXPECT_TRUE(screen->hint()->visible()) << "a player who waits is told what to do";

    // The loot is not seeded here, so the test keeps the amounts from before the taps and later
    // asks only whether one of them rose.
    const long long silver = global().player_data.silver, gold = global().player_data.gold,
                    gems = global().player_data.gems, tokens = boosters();
    audio.effects.clear();
    for (int tap = 1; tap <= 3; ++tap) {
        tap_chest();
        EXPECT_EQ(screen->phase, tap);
        EXPECT_FALSE(screen->item(1).visible());
    }
    EXPECT_FALSE(screen->hint()->visible());
    // The fourth tap opens it; the loot comes as "opened" plays.
    press(std::string(CHEST_SCREEN) + "/Chest");
    // The tap is a bare press, not tap_chest(), because that helper's 40 frames would run before
    // the animation's name could be checked.
    EXPECT_EQ(screen->chest_animation()->current(), "opened");
    frames(static_cast<int>(Chest_rew_interactive::OPENED_SECONDS * 60) + 2);
    // Only the first four sounds are compared, so those that may come with the loot do not matter.
    // The list was cleared before the first tap for the same reason.
    EXPECT_EQ((std::vector<std::string>(audio.effects.begin(), audio.effects.begin() + 4)),
              (std::vector<std::string>{"chest_tap", "chest_tap", "chest_tap", "chest_open"}));
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(screen->item(n).visible()) << n;
    // Each item may be silver, gold, gems or a booster, so a rise in any one of the four totals
    // proves payment.
    const bool paid = global().player_data.silver > silver || global().player_data.gold > gold ||
                      global().player_data.gems > gems || boosters() > tokens;
    EXPECT_TRUE(paid);
    EXPECT_FALSE(global().player_data.rewarded_chest_here);
    // Opening the chest also starts the wait for the next one from its full length.
    EXPECT_EQ(global().player_data.rewarded_timer, Global::REWARDED_CHEST_TIMER);

    // Closing the app now, while the loot still pops up, keeps it.
    const PlayerData after = global().player_data;
    // Like the player data above, this is a copy: the comparison after the restart needs the
    // values as they were before it.
    const CounterRecord tokens_after = global().tokens_quant;
    restart();
    EXPECT_EQ(global().player_data.silver, after.silver);
    EXPECT_EQ(global().player_data.gold, after.gold);
    EXPECT_EQ(global().player_data.gems, after.gems);
    EXPECT_EQ(global().tokens_quant, tokens_after);
    EXPECT_FALSE(global().player_data.rewarded_chest_here);
}

TEST_F(ChestTest, TapsAfterTheFourthOnlyCloseAndOnlyOnceClosingIsAllowed) {
    UI::open_open_chest_UI(*game);
    frames(2);
    for (int tap = 0; tap < 4; ++tap) tap_chest();
    auto* screen = chest_screen();
    ASSERT_NE(screen, nullptr);
    const long long silver = global().player_data.silver;
    // Whether closing is already allowed depends on how CLOSE_SECONDS compares with the 40 frames
    // run since the fourth tap. The early tap is tried only while it is still refused, otherwise
    // it would close the screen and leave the pointer stale.
    if (!screen->allow_to_close) {
        press(std::string(CHEST_SCREEN) + "/Chest");
        frames(1);
        EXPECT_NE(chest_screen(), nullptr) << "closing is not allowed yet";
    }
    frames(static_cast<int>(Chest_rew_interactive::CLOSE_SECONDS * 60) + 2);
    EXPECT_TRUE(screen->allow_to_close);
    EXPECT_TRUE(screen->close_hint()->visible());
    EXPECT_EQ(screen->phase, 4);
    press(std::string(CHEST_SCREEN) + "/Chest");
    // The kept pointer can still be read here, since the screen goes away on the next frame. After
    // that frame only the lookup by path may be used.
    EXPECT_EQ(screen->phase, 4) << "no fifth phase";
    EXPECT_EQ(global().player_data.silver, silver) << "no second loot";
    frames(1);
    EXPECT_EQ(chest_screen(), nullptr);
}

TEST_F(ChestTest, OpeningTheDailyChestTakesAWaitingFreeChestAway) {
    wait_for_the_free_chest();
    ASSERT_TRUE(global().player_data.rewarded_chest_here);
    // With the flag at 0 a new day brings the review question; 1 lets it bring the chest.
    global().settings.review_flag = 1;
    calendar.set({2026, 1, 2, 9, 0, 0});
    // Returning to the game runs the daily check as well, so no restart is needed for the new date
    // to count.
    game->on_focus_regained();
    frames(2);
    ASSERT_NE(chest_screen(), nullptr);
    EXPECT_TRUE(chest_screen()->daily_caption()->visible());
    for (int tap = 0; tap < 4; ++tap) tap_chest();
    EXPECT_FALSE(global().player_data.rewarded_chest_here);
    // The daily chest resets the free chest's state just as opening the free one does, so the
    // player waits the full countdown again.
    EXPECT_EQ(global().player_data.rewarded_timer, Global::REWARDED_CHEST_TIMER);
}

// The daily check, start after start: what the day brings and what "dt.frm" then keeps.
TEST_F(ChestTest, TheDailyCheckComparesWholeDatesAndNeverGivesADayTwice) {
    struct Case {
        const char* what;
        engine::Date today;
        int review_flag;
        const char* opens;  // the screen it brings, or nothing
        // The date that must be stored after this start, whether or not the day brought a screen.
        engine::Date kept;
    };
    const engine::Date first{2026, 1, 1, 8, 0, 0};
    // The order of the rows matters, because each start compares its date with the one kept by the
    // row before. Setting the clock back from 3 to 2 February 2027 brings nothing and keeps the
    // 3rd; so when the clock is right again on the 3rd, that day has already been used and only
    // the 4th brings a chest.
    const Case cases[] = {
        {"the same day again", {2026, 1, 1, 20, 0, 0}, 1, nullptr, {2026, 1, 1, 20, 0, 0}},
        {"a new day with the review unasked",
         {2026, 1, 2, 8, 0, 0},
         0,
         "Review_question",
         {2026, 1, 2, 8, 0, 0}},
        {"the next day with the review answered",
         {2026, 1, 3, 8, 0, 0},
         1,
         "Chest_rew_interactive",
         {2026, 1, 3, 8, 0, 0}},
        {"exactly one month later", {2026, 2, 3, 8, 0, 0}, 1, "Chest_rew_interactive", {2026, 2, 3, 8, 0, 0}},
        {"exactly one year later",
         {2027, 2, 3, 8, 0, 0},
         1337,
         "Chest_rew_interactive",
         {2027, 2, 3, 8, 0, 0}},
        {"the clock set back a day", {2027, 2, 2, 8, 0, 0}, 1, nullptr, {2027, 2, 3, 8, 0, 0}},
        {"the clock set back a year, same day number",
         {2026, 2, 3, 9, 0, 0},
         1,
         nullptr,
         {2027, 2, 3, 8, 0, 0}},
        {"the clock put right again", {2027, 2, 3, 10, 0, 0}, 1, nullptr, {2027, 2, 3, 10, 0, 0}},
        {"the real next day", {2027, 2, 4, 7, 0, 0}, 1, "Chest_rew_interactive", {2027, 2, 4, 7, 0, 0}},
    };
    calendar.set(first);
    restart();
    ASSERT_TRUE(files().exists("dt.frm"));
    for (const Case& c : cases) {
        calendar.set(c.today);
        global().settings.review_flag = c.review_flag;
        // The flag was changed in memory only; saving it lets the restarted game begin with it.
        game->SaveLoadManager->Save_configure();
        restart();
        frames(1);
        // Both screens are checked for each row, so a wrong screen fails as well as a missing one.
        for (const char* screen : {"Review_question", "Chest_rew_interactive"}) {
            const bool open = node(std::string("/root/World/UI/") + screen) != nullptr;
            // The null test comes first because a std::string must not be built from a null
            // pointer.
            EXPECT_EQ(open, c.opens && std::string(c.opens) == screen) << c.what << ": " << screen;
        }
        ASSERT_TRUE(global().loaded_date.has_value());
        const engine::Date kept = *global().date_kept;
        // The hour is compared too, since it shows that a second start on the same day still moves
        // the kept date on: in the first row from 8 to 20 o'clock.
        EXPECT_EQ(std::tie(kept.year, kept.month, kept.day, kept.hour),
                  std::tie(c.kept.year, c.kept.month, c.kept.day, c.kept.hour))
            << c.what;
    }
}

TEST_F(ChestTest, AMissingStoredDateGivesNothingAndIsStoredForNextTime) {
    // Starts on a store whose "dt.frm" is as given (none: lost), a day after the last check, and
    // with no backup that would bring the date back.
    auto start_with_date_file = [this](const char* content, engine::Date today) {
        game.restart([&] {
            for (const std::string& name : engine::SaveBackups(files(), GameBackups::KEEP).newest_first())
                files().remove(name);
            if (content)
                files().write("dt.frm", content);
            else
                files().remove("dt.frm");
            calendar.set(today);
        });
        frames(1);
    };
    // With the review answered, a new day would bring a chest, so its absence below can only come
    // from the date.
    global().settings.review_flag = 1;
    game->SaveLoadManager->Save_configure();
    start_with_date_file(nullptr, {2026, 3, 9, 8, 0, 0});
    EXPECT_EQ(node(CHEST_SCREEN), nullptr);
    EXPECT_EQ(node("/root/World/UI/Review_question"), nullptr);
    ASSERT_TRUE(files().exists("dt.frm"));
    // A line without its year and month cannot be compared as a date: nothing that time either.
    start_with_date_file("{\"day\": 2}\n", {2026, 3, 10, 8, 0, 0});
    EXPECT_EQ(node(CHEST_SCREEN), nullptr);
    EXPECT_FALSE(global().loaded_date.has_value());
    // The next day the stored date is there again, and the day brings its chest.
    calendar.set({2026, 3, 11, 8, 0, 0});
    // A plain restart leaves the files alone, so 11 March is compared with the 10 March stored by
    // the start before.
    restart();
    frames(1);
    EXPECT_NE(node(CHEST_SCREEN), nullptr);
}

}  // namespace
}  // namespace orvik::testing
