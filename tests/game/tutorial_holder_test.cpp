// The tutorial holder in the world, its panels and the skip control, as a player meets them.
#include <gtest/gtest.h>

#include "Managers/SaveLoadManager.h"
#include "Managers/WorldObjects.h"
#include "ScreensFixture.h"
#include "UI/Tutorial/Tutorial_UI.h"
#include "UI/Tutorial/tutorial_panel.h"
#include "UI/build_menu_opener.h"

namespace orvik::testing {
namespace {

constexpr const char* HOLDER = "/root/World/tutorial_panel";

class TutorialHolderTest : public ScreensTest {
protected:
    void start_at(int stage) {
        global().settings.tutorial_stage = stage;
        game->SaveLoadManager->Save_configure();
        restart();
        frames(1);
    }
    UI::Tutorial::tutorial_panel* holder() const { return node_as<UI::Tutorial::tutorial_panel>(HOLDER); }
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
    UI::on_build_building_tapped(*game, *node("/root/World/Farm/build_menu"));
    EXPECT_TRUE(shown().empty()) << "stage 2 shows its pointer in the build menu only";
    global().set_tutorial_stage(4);
    EXPECT_EQ(shown(), std::vector<std::string>{"tut_UI2"});
    // The pointer at the plot to buy stands under the cheapest plot for sale.
    global().set_tutorial_stage(3);
    EXPECT_EQ(shown(), std::vector<std::string>{"tut_pointer_buy_plot"});
    const engine::Vec2 at = holder()->pointer_buy_plot()->global_position();
    const engine::Vec2 plot = node("/root/World/Farm/plot_1")->global_position();
    EXPECT_NEAR(at.x + UI::Tutorial::tutorial_panel::POINTER / 2, plot.x + PlotObject::SIZE / 2, 1);
    EXPECT_GT(at.y, plot.y + PlotObject::SIZE / 2);
}

TEST_F(TutorialHolderTest, OnlyTheLastTipWaitsForItsButton) {
    start_at(1);
    press(std::string(HOLDER) + "/tut_UI/Panel/Button");
    EXPECT_EQ(global().get_tutorial_stage(), 1);
    EXPECT_TRUE(shown().empty()) << "the tip steps aside";
    global().set_tutorial_stage(23);
    EXPECT_EQ(shown(), std::vector<std::string>{"tut_UI11"});
    press(std::string(HOLDER) + "/tut_UI11/Panel/Button");
    EXPECT_EQ(global().get_tutorial_stage(), 24);
    EXPECT_EQ(shown(), std::vector<std::string>{"tut_UI12"});
}

TEST_F(TutorialHolderTest, APanelWithoutOneOfTheTwelveTextsRemovesItself) {
    for (int tut_stage : {0, 13, -1}) {
        auto* panel = holder()->make_child<UI::Tutorial::Tutorial_UI>(*game, "stray", tut_stage);
        frames(1);
        EXPECT_EQ(holder()->find_child("stray"), nullptr) << tut_stage;
        (void)panel;
    }
    for (int n = 1; n <= 12; ++n) EXPECT_NE(holder()->panel(n), nullptr) << n;
}

TEST_F(TutorialHolderTest, TheSkipControlEndsTheTutorialForGoodFromEveryStage) {
    for (int stage = 0; stage <= 25; ++stage) {
        start_at(stage);
        UI::on_build_building_tapped(*game, *node("/root/World/Farm/build_menu"));
        frames(1);
        press(std::string(MENU) + "/Panel/Skip_tut_button");
        EXPECT_EQ(global().get_tutorial_stage(), 1337) << stage;
        EXPECT_TRUE(shown().empty()) << stage;
        global().set_tutorial_stage(1);
        EXPECT_EQ(global().get_tutorial_stage(), 1337) << stage;
        restart();
        frames(1);
        EXPECT_EQ(node(HOLDER), nullptr) << "the holder goes at the next start; stage " << stage;
        UI::on_build_building_tapped(*game, *node("/root/World/Farm/build_menu"));
        frames(1);
        EXPECT_FALSE(node_as<engine::Control>(std::string(MENU) + "/Panel/Skip_tut_button")->visible());
        game->tree().get_node(MENU)->queue_free();
        frames(1);
    }
}

}  // namespace
}  // namespace orvik::testing
