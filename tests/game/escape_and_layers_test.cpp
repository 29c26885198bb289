// What stands over what: build mode's darkened zone under its menus, the build menu on its
// building, one shade behind stacked screens; and Escape through each screen's own control.
#include <gtest/gtest.h>

#include <algorithm>

#include "Managers/LevelChanger.h"
#include "Managers/UiPrefabs.h"
#include "ScreensFixture.h"
#include "UI/InfoScreens.h"
#include "UI/ScreenOpeners.h"
#include "UI/Style.h"
#include "UI/UI_darken_BG.h"
#include "UI/Widgets.h"
#include "UI/build_menu.h"

namespace orvik::testing {
namespace {

// Checks the game's screens from the outside: which node is drawn over which, where a tap lands,
// and what Escape cancels. The helpers read the tree's draw order and the game's own dump of open
// screens, so a test can compare what is drawn with what counts as open. EscapeTest builds on this
// with a cancel step that also runs frames. Tests open screens through the UI openers and run
// frames before looking at the outcome of a close, as freed nodes leave with a later frame.
class LayersTest : public ScreensTest {
protected:
    std::vector<engine::Node*> drawn() { return game->tree().drawn_in_order(); }
    // A higher index is drawn later and so stands on top. A node that is hidden or gone is not in
    // the order and gives -1.
    long at(engine::Node* n) {
        auto order = drawn();
        auto it = std::find(order.begin(), order.end(), n);
        return it == order.end() ? -1 : it - order.begin();
    }
    // The entries are template paths such as "UI/build_menu", not node paths, and a screen opened
    // earlier is listed before one opened on top of it.
    std::vector<std::string> open_screens() {
        return game->dump()["screens"].get<std::vector<std::string>>();
    }
};

TEST_F(LayersTest, BuildModeDarkensTheWholeZoneAndOnlyItsMenusStandAbove) {
    UI::open_build_menu_for_each_plot(*game);
    frames();
    auto* dim = node("/root/World/Farm/dark_BG_holder/UI_darken_BG");
    ASSERT_NE(dim, nullptr);
    for (const char* object : {"plot_1", "plot_9", "tavern", "shop", "compost", "factory", "build_menu"})
        EXPECT_LT(at(node(std::string("/root/World/Farm/") + object)), at(dim)) << object << " is darkened";
    for (engine::Node* menu : game->tree().get_nodes_in_group("plots_UI")) {
        // The zone can be found in the same group as its menus; compared with itself, the strict
        // "greater than" below would fail.
        if (menu == dim) continue;
        EXPECT_GT(at(menu), at(dim)) << menu->path() << " stands above";
    }
    EXPECT_GT(at(node(HUD_PATH)), at(dim)) << "the HUD is no part of the world";

    // A tap on the tavern is the darkened zone's: build mode closes, no hire screen opens.
    auto* tavern = node("/root/World/Farm/tavern");
    const engine::Vec2 p = tavern->global_position() + engine::Vec2{80, 60};
    // Asked before the tap, because the tap closes build mode and the zone goes with it.
    EXPECT_EQ(game->tree().hit(p), dim);
    ASSERT_TRUE(game->tree().tap(p));
    frames();
    EXPECT_EQ(open_screens(), std::vector<std::string>{});
}

TEST_F(LayersTest, TheBuildMenuBelongsToItsBuildingAndLeavesWithItsZone) {
    auto* menu = UI::open_build_menu(*game);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->path(), MENU);
    EXPECT_EQ(menu->global_position().x, 0);
    EXPECT_EQ(menu->global_position().y, 0) << "it covers the screen, not its building";
    // Unlike the darkened zone, which lies under the HUD, this menu covers the HUD too, although
    // its node hangs in the world.
    EXPECT_GT(at(menu), at(node(HUD_PATH)));

    // Switched away under it, it hides with its zone.
    game->LevelChanger->goto_plane();
    // Not drawn, but still alive: the same pointer is used below to free it.
    EXPECT_EQ(at(menu), -1);
    game->LevelChanger->goto_farm();

    // Travelling from it leaves no menu anywhere.
    global().player_data.level = 13;
    // The hidden menu is freed and frames run before another one opens, so that the press below
    // reaches the new menu at that path.
    menu->queue_free();
    frames();
    UI::open_build_menu(*game);
    press(std::string(MENU) + "/Panel/Plane_Button");
    frames();
    EXPECT_EQ(open_screens(), std::vector<std::string>{});
    // The dump and the tree are checked apart: a screen no longer listed as open but still drawn
    // would pass the line above and fail here.
    for (engine::Node* n : drawn()) EXPECT_EQ(dynamic_cast<UI::Screen*>(n), nullptr) << n->path();
}

TEST_F(LayersTest, StackedScreensDimTheWorldOnce) {
    // Repeated openings and a different screen on top are both covered, since either could add a
    // shade of its own.
    for (int i = 0; i < 5; ++i) UI::open_levelup_UI(*game);
    UI::open_info_UI(*game, Global::ID_INFO_TOKEN_TRAVEL);
    int shades = 0;
    // Only calls in the shade's colour that span at least the logical width count, so a small
    // shape in that colour does not disturb the sum.
    for (const auto& c : draw().calls)
        if (c.color == UI::style::shade && c.rect.w >= engine::LOGICAL_WIDTH) ++shades;
    EXPECT_EQ(shades, 1);
}

// Adds Escape to the layer helpers; the tests below judge it by its return value and by the
// screens left afterwards.
class EscapeTest : public LayersTest {
protected:
    // The result is taken before the frames run, and the frames then let the closed screen leave,
    // so callers can check the dump straight away.
    bool escape() {
        bool acted = game->close_top_screen();
        frames();
        return acted;
    }
    // Compares addresses and never reads through the pointer, so it can be asked about a node that
    // has already been freed. A node that is merely hidden counts as gone as well.
    bool node_gone(engine::Node* n) {
        for (engine::Node* d : drawn())
            if (d == n) return false;
        return true;
    }
};

TEST_F(EscapeTest, EachScreenCancelsThroughItsOwnControl) {
    struct Case {
        const char* name;
        // A plain function pointer: lambdas without captures convert to it, which is how openers
        // that also need a zone fit in the table.
        engine::Node* (*open)(Game&);
        const char* click;  // the sound its cancelling control makes, or ""
    };
    const Case cases[] = {
        {"level-up: its close control", &UI::open_levelup_UI, ""},
        {"build menu: its close control", &UI::open_build_menu, "click"},
        {"credits: a tap on it", &UI::open_Credits_UI, "click"},
        {"a screen not built yet", &UI::open_hire_menu, ""},
        {"shop screen: its close control", [](Game& g) { return UI::open_shop(g, Zone::FARM); }, ""},
        {"quest screen: a tap beside it", &UI::open_quest_UI, ""},
        {"factory screen: a tap beside it", [](Game& g) { return UI::open_factory(g, Zone::FARM); }, ""},
    };
    // All cases share one game, so each must leave no screen behind, or the next Escape could meet
    // the wrong one.
    for (const Case& c : cases) {
        c.open(*game);
        frames();
        // Cleared after opening, so that only sounds made by the cancelling are compared.
        audio.effects.clear();
        EXPECT_TRUE(escape()) << c.name;
        EXPECT_EQ(open_screens(), std::vector<std::string>{}) << c.name;
        // An empty string expects silence; it does not skip the check. The full list is compared,
        // so a second click would fail too.
        const std::vector<std::string> sounds =
            *c.click ? std::vector<std::string>{c.click} : std::vector<std::string>{};
        EXPECT_EQ(audio.effects, sounds) << c.name;
    }
}

// Two stacked screens need two Escapes, whereas the menus over the plots all go with a single one.
TEST_F(EscapeTest, OnlyTheTopScreenGoesAndTheBuildModeMenusGoTogether) {
    UI::open_build_menu(*game);
    press(std::string(MENU) + "/Panel/button_size");
    press(std::string(MENU) + "/Panel/Tokens_panel/shop_token/Info");
    EXPECT_TRUE(escape());
    EXPECT_EQ(open_screens(), std::vector<std::string>{"UI/build_menu"}) << "the information screen first";
    EXPECT_TRUE(escape());

    UI::open_build_menu_for_each_plot(*game);
    frames();
    EXPECT_TRUE(escape());
    EXPECT_TRUE(game->tree().get_nodes_in_group("plots_UI").empty()) << "as a tap on the darkened zone";
    EXPECT_FALSE(escape()) << "nothing left to cancel";
}

TEST_F(EscapeTest, TheReviewQuestionSaysLaterUntilAnswered) {
    // Both answers write something other than 5: "Later" gives 0 and the "no" handler gives 1.
    global().settings.review_flag = 5;  // so that "Later" shows in what it writes
    UI::open_Ask_forRew_UI(*game);
    EXPECT_TRUE(escape());
    EXPECT_EQ(global().settings.review_flag, 0);
    EXPECT_EQ(open_screens(), std::vector<std::string>{});

    auto* q = dynamic_cast<UI::Review_question*>(UI::open_Ask_forRew_UI(*game));
    q->_on_enj_NO_Pressed();
    EXPECT_FALSE(escape()) << "the answer is given; the screen closes by itself";
    // Still 1: had Escape worked "Later" after the answer, the flag would read 0.
    EXPECT_EQ(global().settings.review_flag, 1);
}

TEST_F(EscapeTest, AScreenWithNoControlToCancelKeepsEscapeFromThoseBelow) {
    UI::open_levelup_UI(*game);
    UI::open_thank_you_UI(*game);
    // The level-up screen below can be cancelled when it is on top, yet Escape does not fall
    // through to it.
    EXPECT_FALSE(escape());
    EXPECT_EQ(open_screens(), (std::vector<std::string>{"UI/LevelUp_UI", "UI/Review_thank_you_screen"}));
}

}  // namespace
}  // namespace orvik::testing

namespace orvik::testing {
namespace {

// A screen added later keeps to the rule too: on top, Escape works its cancelling control,
// and only the screens listed here have none.
TEST_F(EscapeTest, EveryScreenOnTopAnswersEscape) {
    // The list is held to both ways: a new screen without a control fails until it is added, and a
    // listed one that starts to answer Escape fails until it is removed.
    const std::vector<std::string> without_control = {"UI/Review_thank_you_screen",
                                                      "UI/Quest_UI/Quest_complete_UI",
                                                      "UI/Ad_UI/Chest_rew_interactive", "UI/Restart_game_UI"};
    // The registry's entries as the openers make them (plot menus in their group), then the
    // templates the openers load themselves.
    struct Made {
        // Kept beside the node, because the path is needed for the list and the messages after the
        // node has been handed over.
        std::string path;
        std::unique_ptr<engine::Node> node;
    };
    std::vector<Made> made;
    for (const auto& e : game->UiPrefabs->entries())
        made.push_back({e.template_path, game->UiPrefabs->instance(e.entry)});
    for (const char* loaded : {"UI/Cloud_UI", "UI/GPG_question", "UI/Failed_to_load_from_cloud",
                               "UI/Game_succesefully_saved", "UI/Game_failed_to_save", "UI/Credits_screen",
                               "UI/Review_question", "UI/Review_thank_you_screen", "UI/Restart_game_UI"})
        made.push_back({loaded, game->UiPrefabs->load(loaded)});
    for (Made& m : made) {
        const std::string& path = m.path;
        // Taken out of the list before the type check, so that something other than a screen is
        // destroyed at the end of its turn.
        std::unique_ptr<engine::Node> node = std::move(m.node);
        if (!dynamic_cast<UI::Screen*>(node.get())) continue;  // a sign, a figure or a row
        // Ownership passes on here; the raw pointer is kept to ask whether the screen has gone.
        engine::Node* screen = UI::attach_screen(*game, std::move(node));
        frames();
        const bool acted = escape();
        const bool listed =
            std::find(without_control.begin(), without_control.end(), path) != without_control.end();
        EXPECT_EQ(acted, !listed) << path;
        EXPECT_EQ(node_gone(screen), !listed) << path;
        // Escape left this one standing, so it is closed by hand; otherwise it would still be open
        // when the next screen is tried.
        if (listed) static_cast<UI::Screen*>(screen)->close();
        frames();
    }
}

}  // namespace
}  // namespace orvik::testing
