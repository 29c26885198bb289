/*
 * Drives the build menu as a player would, by pressing controls found by their path, and then
 * checks labels, visibility, sounds and game state. The first group opens the menu through its
 * opener function, while the second taps the building in the world and follows the tutorial steps
 * that this moves on. Most checks pair a press with frames(), because a closed screen leaves the
 * tree in a later frame and the booster panel needs time to come in. Recorded effects are cleared
 * before an action whose sounds are compared.
 */
#include "UI/build_menu.h"

#include "Managers/LevelChanger.h"
#include "Managers/SoundManager.h"
#include "ScreensFixture.h"
#include "UI/Item_Info.h"
#include "UI/ScreenOpeners.h"

namespace orvik::testing {
namespace {

class BuildMenuTest : public ScreensTest {
protected:
    // Opens through the same function the game offers and returns the concrete type, so that tests
    // can reach travel_button() and token_entries().
    UI::build_menu& open() {
        auto* menu = dynamic_cast<UI::build_menu*>(UI::open_build_menu(*game));
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    std::string at(const std::string& rest) const { return std::string(MENU) + "/" + rest; }
    // True only if the node exists and its ancestors are visible too. A missing node reads as not
    // shown, so a false answer does not prove that the control exists.
    bool shown(const std::string& rest) const {
        auto* n = node(at(rest));
        return n && n->is_visible_in_tree();
    }
    void set_level(int level) { global().player_data.level = level; }
    // The frames after the press let the closed menu leave the tree; without them the next open()
    // could meet the old one under the same path.
    void close_menu() {
        press(at("Panel/Close_Button"));
        frames();
    }
};

TEST_F(BuildMenuTest, EveryControlIsThereAndThumbSized) {
    open();
    const char* controls[] = {
        "Panel/Close_Button",
        "Panel/Build_Button",
        "Panel/Hire_Button",
        "Panel/Farm_Button",
        "Panel/Plane_Button",
        "Panel/mushroom",
        "Panel/button_size",
        "Panel/SFX/on",
        "Panel/SFX/off",
        "Panel/sound/on",
        "Panel/sound/off",
        "Panel/Chest_row/TextureButton",
        "Panel/Achievements_Button",
        "Panel/GPG_Button",
        "Panel/Cloud_Button",
        "Panel/Credits_Button",
        "Panel/Skip_tut_button",
        "Panel/Tokens_panel/shop_token/Button",
        "Panel/Tokens_panel/shop_token/Info",
        "Panel/Tokens_panel/production_speed/Button",
        "Panel/Tokens_panel/production_speed/Info",
        "Panel/Tokens_panel/building_token/Button",
        "Panel/Tokens_panel/building_token/Info",
        "Panel/Tokens_panel/double_money_token/Button",
        "Panel/Tokens_panel/double_money_token/Info",
        "Panel/Tokens_panel/production_double/Button",
        "Panel/Tokens_panel/production_double/Info",
    };
    // Looks controls up by path whether or not they are visible, since the booster panel is still
    // shut here. 96 is the smallest side allowed, and a control without a connection would be dead
    // to a press.
    for (const char* c : controls) {
        auto* b = node_as<engine::Button>(at(c));
        ASSERT_NE(b, nullptr) << c;
        EXPECT_GE(b->size().y, 96) << c;
        EXPECT_GE(b->size().x, 96) << c;
        EXPECT_GT(b->pressed.connection_count(), 0u) << c;
    }
    EXPECT_NE(node(at("Panel/Tokens_panel/shop_token/Label")), nullptr);
    EXPECT_NE(node(at("Panel/Tokens_panel/shop_token/Timer")), nullptr);
}

TEST_F(BuildMenuTest, TravelControlsOpenWithTheLevel) {
    struct Case {
        int level;
        bool plane, cave;
    };
    // The levels stand on both sides of each threshold: 12 and 13 for the plane, 27 and 28 for the
    // cave.
    for (Case c :
         {Case{12, false, false}, Case{13, true, false}, Case{27, true, false}, Case{28, true, true}}) {
        // Set before opening, and the menu is closed after each case, so every level is read by a
        // freshly opened menu.
        set_level(c.level);
        auto& menu = open();
        EXPECT_EQ(menu.travel_button(Zone::PLANE)->disabled(), !c.plane) << c.level;
        EXPECT_EQ(menu.travel_button(Zone::CAVE)->disabled(), !c.cave) << c.level;
        EXPECT_EQ(shown("Panel/Plane_Button/lvl_needed"), !c.plane) << c.level;
        EXPECT_EQ(shown("Panel/mushroom/lvl_needed"), !c.cave) << c.level;
        // The game writes a level as "lvl." with the number right after it.
        EXPECT_EQ(node_as<engine::Label>(at("Panel/Plane_Button/lvl_needed"))->text(), "lvl.13");
        // Both texts are checked in every case, so the label keeps its text even while it is
        // hidden.
        EXPECT_EQ(node_as<engine::Label>(at("Panel/mushroom/lvl_needed"))->text(), "lvl.28");
        EXPECT_FALSE(node_as<engine::Button>(at("Panel/Farm_Button"))->disabled());
        close_menu();
    }
}

TEST_F(BuildMenuTest, TravelPlaysItsSoundSwitchesZoneAndCloses) {
    set_level(13);
    open();
    audio.effects.clear();
    press(at("Panel/Plane_Button"));
    EXPECT_EQ(audio.effects, std::vector<std::string>{"travel"});
    // The zone changes within the press itself, while the menu needs the frames below to
    // disappear.
    EXPECT_EQ(game->LevelChanger->current_zone, Zone::PLANE);
    frames();
    EXPECT_EQ(node(MENU), nullptr);
}

TEST_F(BuildMenuTest, BoosterControlStartsTheBoosterAndItsTimeRunsDown) {
    auto& menu = open();
    press(at("Panel/button_size"));
    EXPECT_TRUE(menu.show_tokens_panel);
    // Thirty frames give the panel time to come in before its visibility is asked.
    frames(30);
    ASSERT_TRUE(shown("Panel/Tokens_panel/shop_token/Button"));
    press(at("Panel/Tokens_panel/shop_token/Button"));
    // Entry 0 is the travel booster, whose nodes are named shop_token. One of the two held is
    // spent, and its 420 seconds read as 07:00; a tick makes 419, or 06:59.
    auto& travel = menu.token_entries()[0];
    EXPECT_EQ(travel.count->text(), "x 1");
    EXPECT_EQ(travel.timer->text(), "07:00");
    game->tick();
    EXPECT_EQ(travel.timer->text(), "06:59");
    // A second start while it runs is refused; the labels stay as they were.
    press(at("Panel/Tokens_panel/shop_token/Button"));
    EXPECT_EQ(travel.count->text(), "x 1");
    // The panel control leaves the menu open and shuts the panel.
    press(at("Panel/button_size"));
    frames(30);
    EXPECT_NE(node(MENU), nullptr);
    EXPECT_FALSE(shown("Panel/Tokens_panel"));
}

TEST_F(BuildMenuTest, BoosterWithNoneHeldChangesNothing) {
    global().tokens_quant.set("q_double_money", 0);
    auto& menu = open();
    press(at("Panel/button_size"));
    press(at("Panel/Tokens_panel/double_money_token/Button"));
    // Entry 3 is double money: the entries follow the order of the menu panel, not the order in
    // which other code lists the kinds.
    EXPECT_EQ(menu.token_entries()[3].count->text(), "x 0");
    // A booster that is not running shows an empty timer, not 00:00.
    EXPECT_EQ(menu.token_entries()[3].timer->text(), "");
    EXPECT_EQ(global().get_token_timer(Global::TOKEN_DOUBLE_MONEY), 0);
}

TEST_F(BuildMenuTest, EffectsSwitchSilencesThenRestoresWithAudibleClick) {
    open();
    ASSERT_TRUE(shown("Panel/sound/on"));
    audio.effects.clear();
    press(at("Panel/sound/on"));
    // The new setting already governs the click of the switch itself: turning effects off is
    // silent, and turning them on again is heard.
    EXPECT_TRUE(audio.effects.empty());
    EXPECT_FALSE(game->SoundManager->should_i_play_sounds());
    EXPECT_TRUE(shown("Panel/sound/off"));
    EXPECT_FALSE(shown("Panel/sound/on"));
    press(at("Panel/sound/off"));
    EXPECT_EQ(audio.effects, std::vector<std::string>{"click"});
    EXPECT_TRUE(shown("Panel/sound/on"));
}

// Mind the node names: the pair under SFX and the setting sfx control the music, while the pair
// under sound controls the effects.
TEST_F(BuildMenuTest, MusicSwitchStopsAndRestartsTheMusic) {
    open();
    ASSERT_TRUE(audio.music);
    press(at("Panel/SFX/on"));
    EXPECT_FALSE(audio.music);
    EXPECT_TRUE(shown("Panel/SFX/off"));
    EXPECT_FALSE(global().settings.sfx);
    press(at("Panel/SFX/off"));
    EXPECT_TRUE(audio.music);
    EXPECT_TRUE(shown("Panel/SFX/on"));
}

TEST_F(BuildMenuTest, FreeChestComesInOnlyWhenWaitingAtOpening) {
    open();
    EXPECT_FALSE(shown("Panel/Chest_row/TextureButton"));
    // The flag is raised while the menu is open to show that the chest row is decided at opening;
    // it appears after the menu is closed and opened again.
    global().player_data.rewarded_chest_here = true;
    EXPECT_FALSE(shown("Panel/Chest_row/TextureButton"));  // not redrawn while open
    close_menu();
    open();
    frames(30);
    EXPECT_TRUE(shown("Panel/Chest_row/TextureButton"));
    press(at("Panel/Chest_row/TextureButton"));
    frames();
    EXPECT_EQ(node(MENU), nullptr);
    EXPECT_NE(node("/root/World/UI/Rewarded_chest_UI"), nullptr);
}

TEST_F(BuildMenuTest, InfoScreenIsAttachedToTheMenuAndClosesWithIt) {
    open();
    press(at("Panel/button_size"));
    press(at("Panel/Tokens_panel/shop_token/Info"));
    // The path lies under the menu, so the info screen is its child and goes away with it. The
    // last check makes sure that it was not put on the screen layer instead.
    auto* info = node(at("Item_Info"));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(draw().has_text("Travel time Token"));
    close_menu();
    EXPECT_EQ(node(MENU), nullptr);
    EXPECT_EQ(node("/root/World/UI/Item_Info"), nullptr);
}

TEST_F(BuildMenuTest, EveryInfoControlShowsItsOwnBoosterRow) {
    struct Case {
        const char* entry;
        const char* info_id;
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {"shop_token", Global::ID_INFO_TOKEN_TRAVEL, "Travel time Token", "Reduces travel time"},
        {"production_speed", Global::ID_INFO_TOKEN_PROD_SPEED, "Production speed Token",
         "Grow/Production speed increases"},
        {"building_token", Global::ID_INFO_TOKEN_BUILD, "Build time Token", "Reduces build time"},
        {"double_money_token", Global::ID_INFO_TOKEN_MONEY, "Double money Token", "Doubles all income"},
        {"production_double", Global::ID_INFO_TOKEN_PROD_DOUBLE, "Double production Token",
         "Doubles crops/items you gather. Doubles factory production"},
    };
    // Entry names and identifiers do not match by spelling, shop_token being the travel booster
    // for one, so each row ties a control to the text it must bring up.
    for (const auto& c : cases) {
        open();
        press(at("Panel/button_size"));
        press(at(std::string("Panel/Tokens_panel/") + c.entry + "/Info"));
        auto* info = dynamic_cast<UI::Item_Info*>(node(at("Item_Info")));
        ASSERT_NE(info, nullptr) << c.entry;
        EXPECT_EQ(info->item_name()->text(), c.title) << c.entry;
        EXPECT_EQ(info->item_description()->text(), c.text) << c.entry;
        // The screen opened by the identifier alone says the same.
        auto* direct = dynamic_cast<UI::Item_Info*>(UI::open_info_UI(*game, c.info_id));
        ASSERT_NE(direct, nullptr) << c.info_id;
        EXPECT_EQ(direct->item_name()->text(), c.title) << c.info_id;
        // Closed before the menu so that the directly opened screen does not remain for the next
        // case.
        direct->close();
        close_menu();
    }
}

TEST_F(BuildMenuTest, SkipTutorialEndsItForGoodAndHides) {
    open();
    ASSERT_TRUE(shown("Panel/Skip_tut_button"));
    press(at("Panel/Skip_tut_button"));
    // Skipping writes 1337 as the tutorial stage. The control hides at once, and a menu opened
    // later leaves it out because the stage is kept.
    EXPECT_EQ(global().get_tutorial_stage(), 1337);
    EXPECT_FALSE(shown("Panel/Skip_tut_button"));
    close_menu();
    open();
    EXPECT_FALSE(shown("Panel/Skip_tut_button"));
}

TEST_F(BuildMenuTest, ClosingControlsOpenTheirScreens) {
    struct Case {
        const char* control;
        const char* opened;  // a node under the screen layer, or empty
    };
    const Case cases[] = {
        {"Panel/Hire_Button", "/root/World/UI/Hire_UI"},
        {"Panel/GPG_Button", "/root/World/UI/GPG_question"},
        {"Panel/Cloud_Button", "/root/World/UI/Cloud_UI"},
        {"Panel/Credits_Button", "/root/World/UI/Credits_screen"},
        {"Panel/Achievements_Button", ""},
        {"Panel/Close_Button", ""},
    };
    // Each control must give exactly one click and close the menu, whatever it opens.
    for (const auto& c : cases) {
        open();
        audio.effects.clear();
        press(at(c.control));
        EXPECT_EQ(audio.effects, std::vector<std::string>{"click"}) << c.control;
        frames();
        EXPECT_EQ(node(MENU), nullptr) << c.control;
        // Tests the first character, so a row with an empty path skips this part and checks only
        // the click and the closing.
        if (*c.opened) {
            auto* opened = node_as<UI::Screen>(c.opened);
            ASSERT_NE(opened, nullptr) << c.control;
            opened->close();  // the screen layer stands over the build menu opened next
            frames();
        }
    }
    // The background closes it without a sound.
    open();
    audio.effects.clear();
    // A point in the corner of the screen falls on the background, not on the panel.
    EXPECT_TRUE(game->tree().tap({4, 4}));
    frames();
    EXPECT_EQ(node(MENU), nullptr);
    EXPECT_TRUE(audio.effects.empty());
}

TEST_F(BuildMenuTest, BuildControlOpensBuildModeOfTheShownZone) {
    open();
    press(at("Panel/Build_Button"));
    frames();
    EXPECT_EQ(node(MENU), nullptr);
    // The plots_UI group is empty of proof that the menu closed, so both are checked: the menu is
    // gone and build mode has put its nodes in the tree.
    EXPECT_FALSE(game->tree().get_nodes_in_group("plots_UI").empty());
}

}  // namespace
}  // namespace orvik::testing

namespace orvik::testing {
namespace {

// Reaches the menu through the building in the farm, so the tap passes through hit testing and the
// tutorial step that opening by function would leave out.
class BuildBuildingTest : public ScreensTest {
protected:
    void tap_building() {
        auto* building = node("/root/World/Farm/build_menu");
        ASSERT_NE(building, nullptr);
        auto* opener = building->find_child("build_menu_opener");
        ASSERT_NE(opener, nullptr);
        // Tap the middle of the building through the tree, as a finger would.
        engine::Vec2 p{};
        bool found = false;
        // Scans row by row in steps of 8 and stops at the first point where the opener is what a
        // tap would reach, so a spot covered by another control is not chosen.
        for (float y = 0; y < engine::LOGICAL_HEIGHT && !found; y += 8)
            for (float x = 0; x < engine::LOGICAL_WIDTH && !found; x += 8)
                if (game->tree().hit({x, y}) == opener) {
                    p = {x, y};
                    found = true;
                }
        ASSERT_TRUE(found);
        ASSERT_TRUE(game->tree().tap(p));
    }
};

TEST_F(BuildBuildingTest, TapOpensTheMenuWithAClick) {
    audio.effects.clear();
    tap_building();
    EXPECT_NE(node(MENU), nullptr);
    EXPECT_EQ(audio.effects, std::vector<std::string>{"click"});
}

TEST_F(BuildBuildingTest, TutorialStepsThatTheTapMovesOn) {
    struct Case {
        int stage, next;
        long long silver_gift;
    };
    // Stage 13 is the one here that also pays, 700 silver. Stage 7 is the counterexample: the tap
    // opens the menu but moves nothing on.
    for (Case c :
         {Case{1, 2, 0}, Case{4, 5, 0}, Case{13, 14, 700}, Case{15, 16, 0}, Case{24, 25, 0}, Case{7, 7, 0}}) {
        global().settings.tutorial_stage = c.stage;
        // Silver carries over between cases, so the gift is measured as a difference.
        long long silver = global().player_data.silver;
        tap_building();
        EXPECT_EQ(global().get_tutorial_stage(), c.next) << c.stage;
        EXPECT_EQ(global().player_data.silver - silver, c.silver_gift) << c.stage;
        // The menu has to be gone before the next case, or it would cover the building and the
        // scan would not find it.
        press(std::string(MENU) + "/Panel/Close_Button");
        frames();
    }
}

}  // namespace
}  // namespace orvik::testing
