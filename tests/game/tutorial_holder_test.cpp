// The tutorial holder in the world, its panels and the skip control, as a player meets them.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "Managers/PlantDatabase.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/WorkersManager.h"
#include "Managers/WorldObjects.h"
#include "Managers/ZoneManager.h"
#include "Plot_nodes/plotNode.h"
#include "ScreensFixture.h"
#include "UI/ScreenOpeners.h"
#include "UI/Tutorial/Tutorial_UI.h"
#include "UI/Tutorial/tutorial_panel.h"
#include "UI/build_menu_opener.h"
#include "Workers/worker_node.h"

namespace orvik::testing {
namespace {

constexpr const char* HOLDER = "/root/World/tutorial_panel";

class TutorialHolderTest : public ScreensTest {
protected:
    // Writes the stage straight into the settings and saves it, so the restarted game reads it as
    // a stored one. Going past set_tutorial_stage matters after a skip: that call leaves 1337 as
    // it is, while this can start again at any stage.
    void start_at(int stage) {
        global().settings.tutorial_stage = stage;
        game->SaveLoadManager->Save_configure();
        restart();
        frames(1);
    }
    // Found afresh on each call because a restart builds the world anew, and null once a game has
    // started with the tutorial ended.
    UI::Tutorial::tutorial_panel* holder() const { return node_as<UI::Tutorial::tutorial_panel>(HOLDER); }
    // Names of the visible direct children, in child order. It uses the holder unchecked, so call
    // it only while the holder is in the world.
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (const auto& child : holder()->children())
            if (child->visible()) out.push_back(child->name());
        return out;
    }
};

TEST_F(TutorialHolderTest, ShowsTheStoredStageAtTheStartAndFollowsEveryChange) {
    start_at(1);
    ASSERT_NE(holder(), nullptr);
    EXPECT_EQ(shown(), std::vector<std::string>{"tut_UI"});
    EXPECT_TRUE(draw().has_text("Welcome to your farm!"));
    // The tap itself moves the tutorial on from stage 1 to 2, which is why tut_UI goes without a
    // call to set_tutorial_stage.
    UI::on_build_building_tapped(*game, *node("/root/World/Farm/build_menu"));
    EXPECT_TRUE(shown().empty()) << "stage 2 shows its pointer in the build menu only";
    global().set_tutorial_stage(4);
    EXPECT_EQ(shown(), std::vector<std::string>{"tut_UI2"});
    // The pointer at the plot to buy stands under the cheapest plot for sale.
    global().set_tutorial_stage(3);
    EXPECT_EQ(shown(), std::vector<std::string>{"tut_pointer_buy_plot"});
    const engine::Vec2 at = holder()->pointer_buy_plot()->global_position();
    const engine::Vec2 plot = node("/root/World/Farm/plot_1")->global_position();
    // Positions are top left corners, so half of each size is added to compare the centres across,
    // to within one unit. Down the screen, the pointer only has to start below the plot's middle.
    EXPECT_NEAR(at.x + UI::Tutorial::tutorial_panel::POINTER / 2, plot.x + PlotObject::SIZE / 2, 1);
    EXPECT_GT(at.y, plot.y + PlotObject::SIZE / 2);
}

TEST_F(TutorialHolderTest, OnlyTheLastTipWaitsForItsButton) {
    start_at(1);
    press(std::string(HOLDER) + "/tut_UI/Panel/Button");
    // Pressing the first tip's button hides the tip but leaves the stage at 1. At stage 23 the
    // same press moves the tutorial to 24 and brings up tut_UI12.
    EXPECT_EQ(global().get_tutorial_stage(), 1);
    EXPECT_TRUE(shown().empty()) << "the tip steps aside";
    global().set_tutorial_stage(23);
    EXPECT_EQ(shown(), std::vector<std::string>{"tut_UI11"});
    press(std::string(HOLDER) + "/tut_UI11/Panel/Button");
    EXPECT_EQ(global().get_tutorial_stage(), 24);
    EXPECT_EQ(shown(), std::vector<std::string>{"tut_UI12"});
}

TEST_F(TutorialHolderTest, APanelWithoutOneOfTheTwelveTextsRemovesItself) {
    // The values on either side of the valid range 1 to 12, and a negative one.
    for (int tut_stage : {0, 13, -1}) {
        auto* panel = holder()->make_child<UI::Tutorial::Tutorial_UI>(*game, "stray", tut_stage);
        frames(1);
        // Looked up by name and not through the pointer, since the panel should have removed
        // itself during the frame.
        EXPECT_EQ(holder()->find_child("stray"), nullptr) << tut_stage;
        (void)panel;
    }
    for (int n = 1; n <= 12; ++n) EXPECT_NE(holder()->panel(n), nullptr) << n;
}

// Each of the twelve tips, in its holder panel and on the screens that show one, is drawn at a
// size a phone's player reads, and stays inside its card above the card's button.
TEST_F(TutorialHolderTest, EveryTipIsReadableAndFitsItsCard) {
    constexpr float READABLE = 20;
    // Draws only the card's Text control on an emptied canvas, so every recorded call is a line of
    // the tip. Each line must be large enough, lie between the card's top and the given bottom,
    // and measure no wider than its own rectangle. A failed ASSERT leaves only this lambda, so the
    // remaining cards are still checked.
    auto check = [&](engine::Node& card, const std::string& what, float bottom) {
        auto* text = dynamic_cast<engine::Control*>(card.find_child("Text"));
        ASSERT_NE(text, nullptr) << what;
        canvas.reset();
        text->draw(canvas);
        // Without this, a tip that drew nothing would pass, as the loop below would have no lines
        // to check.
        ASSERT_FALSE(canvas.calls.empty()) << what;
        const engine::Rect card_box = dynamic_cast<engine::Control&>(card).global_rect();
        for (const auto& line : canvas.calls) {
            EXPECT_GE(line.size, READABLE) << what << ": " << line.text;
            EXPECT_GE(line.rect.y, card_box.y) << what << ": " << line.text;
            EXPECT_LE(line.rect.y + line.rect.h, bottom) << what << ": " << line.text;
            EXPECT_LE(canvas.measure_text(line.text, line.size).x, line.rect.w) << what << ": " << line.text;
        }
    };
    for (int n = 1; n <= UI::Tutorial::Tutorial_UI::TEXTS; ++n) {
        UI::Tutorial::Tutorial_UI* panel = holder()->panel(n);
        ASSERT_NE(panel, nullptr) << n;
        engine::Node* card = panel->find_child("Panel");
        ASSERT_NE(card, nullptr) << n;
        // The limit here is the top edge of the button, so the text may not run behind it. The
        // screen tips further down are limited by the card's own lower edge.
        check(*card, "tip " + std::to_string(n), panel->button()->global_rect().y);
    }
    // The shop's and the quest screen's tips, where those screens place them.
    struct ScreenTip {
        int stage;
        engine::Node* (*open)(Game&);
        const char* card;
    };
    const ScreenTip screen_tips[] = {
        {19, [](Game& g) { return UI::open_shop(g, Zone::FARM); }, "/root/World/UI/Shop_UI/tut_UI/Tip"},
        {22, [](Game& g) { return UI::open_quest_UI(g); }, "/root/World/UI/Quest_UI/tut_UI"},
    };
    for (const ScreenTip& t : screen_tips) {
        // The stage is set before the screen opens, so the screen is built with its tip.
        global().set_tutorial_stage(t.stage);
        engine::Node* screen = t.open(*game);
        ASSERT_NE(screen, nullptr) << t.card;
        frames(1);
        auto* card = node_as<engine::Control>(t.card);
        ASSERT_NE(card, nullptr) << t.card;
        check(*card, t.card, card->global_rect().y + card->global_rect().h);
        // The screen is freed at the end of its round, and a frame is run, so that it is not left
        // in the tree for the next case.
        screen->queue_free();
        frames(1);
    }
}

TEST_F(TutorialHolderTest, TheSkipControlEndsTheTutorialForGoodFromEveryStage) {
    // Each round starts at a stored stage, skips, tries to go back, and restarts. The next round
    // can begin at a lower number than 1337 only because start_at writes the setting directly.
    for (int stage = 0; stage <= 25; ++stage) {
        start_at(stage);
        UI::on_build_building_tapped(*game, *node("/root/World/Farm/build_menu"));
        frames(1);
        press(std::string(MENU) + "/Panel/Skip_tut_button");
        EXPECT_EQ(global().get_tutorial_stage(), 1337) << stage;
        EXPECT_TRUE(shown().empty()) << stage;
        // An ended tutorial cannot be reopened by a later lesson: asking for stage 1 leaves 1337
        // in place.
        global().set_tutorial_stage(1);
        EXPECT_EQ(global().get_tutorial_stage(), 1337) << stage;
        restart();
        frames(1);
        EXPECT_EQ(node(HOLDER), nullptr) << "the holder goes at the next start; stage " << stage;
        UI::on_build_building_tapped(*game, *node("/root/World/Farm/build_menu"));
        frames(1);
        // The control still exists in the menu after the tutorial has ended and is merely hidden,
        // so the lookup is expected to find it.
        EXPECT_FALSE(node_as<engine::Control>(std::string(MENU) + "/Panel/Skip_tut_button")->visible());
        game->tree().get_node(MENU)->queue_free();
        frames(1);
    }
}

// The hand at a ripe farm crop shows from the first lesson to the quest lesson, and a worker
// walking in front of the plot never hides it.
TEST_F(TutorialHolderTest, TheHandAtARipeCropShowsDuringItsLessonsOverTheWorkerThere) {
    ZoneManager& farm = game->zone_manager(Tutorial::zone());
    // Setting the state by hand skips buying and building the plot, so the crop can be planted at
    // once.
    farm.get_plot_data_by_ID(1)->plot_state = PLOT_STATE::CAN_PLANT;
    ASSERT_TRUE(farm.plant_crop(*game->PlantDatabase->get_plant_by_id("p_tomato"), 1));
    ASSERT_TRUE(game->WorkersManager->hire_worker(Tutorial::zone(), 1));
    ASSERT_TRUE(game->WorkersManager->assign_worker(1, Tutorial::zone(), 1));
    PlotNode* plot = node_as<PlotNode>("/root/World/Farm/plot_1");
    auto* figure = node_as<Client_Worker_nodes::worker_node>("/root/World/Farm/plot_1/worker_1");
    ASSERT_NE(figure, nullptr);
    // The pairs sit on both edges of the range: 0 is hidden and 1 shown, 20 is shown and 21
    // hidden. The ended tutorial, 1337, is hidden as well.
    const std::pair<int, bool> cases[] = {{0, false}, {1, true},   {18, true},
                                          {20, true}, {21, false}, {1337, false}};
    for (auto [stage, shown] : cases) {
        // Written directly, so the redraw two lines down is what has to read the stage. The same
        // change made through set_tutorial_stage is tested after the loop.
        global().settings.tutorial_stage = stage;
        farm.get_plot_data_by_ID(1)->plot_state = PLOT_STATE::HARVESTABLE;
        plot->change_appearence_on_state_change();
        EXPECT_EQ(plot->tut_gather->visible(), shown) << stage;
        if (!shown) continue;
        // Wherever the figure walks, the hand is drawn after it.
        const std::vector<std::string> glyphs = draw().glyphs();
        // Searching from the back finds the last time each glyph was drawn.
        const auto hand = std::find(glyphs.rbegin(), glyphs.rend(), "👆");
        const auto worker = std::find(glyphs.rbegin(), glyphs.rend(), figure->look);
        ASSERT_NE(hand, glyphs.rend()) << stage;
        ASSERT_NE(worker, glyphs.rend()) << stage;
        // Distances count from the end, so the smaller one was drawn later and lies on top. With
        // the worker drawn third from last and the hand last, they are 2 and 0, and 0 < 2 passes.
        EXPECT_LT(hand - glyphs.rbegin(), worker - glyphs.rbegin()) << stage;
    }
    // The hand follows the stage without a redraw of the plot, and is back after a restart,
    // where the stage is read after the plots.
    global().settings.tutorial_stage = 17;
    // The stage was put at 17 directly, so this call is a real change to 18, and it alone must
    // bring the hand up, with no redraw asked for by the test.
    global().set_tutorial_stage(18);
    EXPECT_TRUE(plot->tut_gather->visible());
    global().set_tutorial_stage(21);
    EXPECT_FALSE(plot->tut_gather->visible());
    global().set_tutorial_stage(18);
    restart();
    frames(1);
    // The restart replaced the world's nodes, so the old plot pointer must not be used again. The
    // zone manager is likewise fetched anew below instead of through farm.
    plot = node_as<PlotNode>("/root/World/Farm/plot_1");
    EXPECT_TRUE(plot->tut_gather->visible()) << "after a restart";
    // The harvest's redraw takes the hand away.
    ASSERT_TRUE(game->zone_manager(Tutorial::zone()).harvest_crop(1, 1));
    EXPECT_FALSE(plot->tut_gather->visible());
}

}  // namespace
}  // namespace orvik::testing
