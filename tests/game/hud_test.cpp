/*
 * Plays a started game through its rules and ticks, then reads the HUD's labels, bars and booster
 * rows to check that they follow. Nodes are looked up by path under HUD_PATH at the moment of each
 * call, so a lookup made after restart() reads the tree as it is then. A booster's row and its bar
 * are found by the token's name.
 */
#include "UI/HUD.h"

#include "ScreensFixture.h"

namespace orvik::testing {
namespace {

class HudTest : public ScreensTest {
protected:
    UI::HUD& hud() { return *node_as<UI::HUD>(HUD_PATH); }
    engine::Control* token_row(const char* name) {
        return node_as<engine::Control>(std::string(HUD_PATH) + "/" + name);
    }
    engine::ProgressBar* token_bar(const char* name) {
        return node_as<engine::ProgressBar>(std::string(HUD_PATH) + "/" + name + "/bar");
    }
};

TEST_F(HudTest, FreshGameShowsStartBalancesLevelOneEmptyBarAndNoBooster) {
    ASSERT_NE(node(HUD_PATH), nullptr);
    EXPECT_EQ(hud().silver_label()->text(), "300");
    EXPECT_EQ(hud().gold_label()->text(), "0");
    EXPECT_EQ(hud().gems_label()->text(), "0");
    EXPECT_EQ(hud().lvl_label()->text(), "lvl.1");
    EXPECT_EQ(hud().exp_bar()->value(), 0);
    EXPECT_EQ(hud().exp_bar()->max_value(), 30);

    const auto& shown = draw();
    EXPECT_TRUE(shown.has_text("300"));
    EXPECT_TRUE(shown.has_text("lvl.1"));
    for (const auto& bar : hud().token_bars()) EXPECT_FALSE(bar.row->is_visible_in_tree()) << bar.kind;
}

TEST_F(HudTest, FollowsMoneyExperienceAndLevel) {
    global().give_money(5, 7, 2);
    EXPECT_EQ(hud().silver_label()->text(), "305");
    EXPECT_EQ(hud().gold_label()->text(), "7");
    EXPECT_EQ(hud().gems_label()->text(), "2");

    global().add_exp(10);
    EXPECT_EQ(hud().exp_bar()->value(), 10);
    EXPECT_EQ(hud().exp_bar()->max_value(), 30);

    // 10 + 20 reaches the maximum of 30 exactly, which is enough to rise: the bar starts again at
    // 0 and its maximum grows to 42.
    global().add_exp(20);
    EXPECT_EQ(hud().lvl_label()->text(), "lvl.2");
    EXPECT_EQ(hud().exp_bar()->value(), 0);
    EXPECT_EQ(hud().exp_bar()->max_value(), 42);
    EXPECT_TRUE(draw().has_text("lvl.2"));
}

TEST_F(HudTest, BoosterBarDrainsAndHidesInTheTickThatEndsIt) {
    ASSERT_TRUE(global().use_token(Global::TOKEN_DOUBLE_MONEY).has_value());
    auto* row = token_row("double_money");
    ASSERT_TRUE(row->is_visible_in_tree());
    EXPECT_EQ(token_bar("double_money")->max_value(), 180);
    EXPECT_EQ(token_bar("double_money")->value(), 180);

    for (int i = 0; i < 60; ++i) game->tick();
    EXPECT_EQ(token_bar("double_money")->value(), 120);
    // One unit goes per tick: 180 - 60 = 120, and 119 more ticks leave 1, so the row must still
    // show. The next tick ends the booster and has to hide the row itself, not one tick later.
    for (int i = 0; i < 119; ++i) game->tick();
    EXPECT_TRUE(row->is_visible_in_tree());
    game->tick();
    EXPECT_FALSE(row->is_visible_in_tree());
    EXPECT_FALSE(token_row("shop_time")->is_visible_in_tree());
}

TEST_F(HudTest, AllFiveBarsFitOnScreenWithoutOverlapping) {
    for (const char* kind :
         {Global::TOKEN_TRAVEL_TIME, Global::TOKEN_DOUBLE_PRODUCTION, Global::TOKEN_PRODUCTION_SPEED,
          Global::TOKEN_BUILDING_SPEED, Global::TOKEN_DOUBLE_MONEY})
        ASSERT_TRUE(global().use_token(kind).has_value()) << kind;
    // Holds the right edge of the bar before, so token_bars() must list the bars from left to
    // right. Starting at 0 also keeps the first one inside the left edge.
    float right = 0;
    for (const auto& bar : hud().token_bars()) {
        auto r = bar.row->global_rect();
        EXPECT_GE(r.x, right) << bar.kind;
        EXPECT_LE(r.x + r.w, engine::LOGICAL_WIDTH) << bar.kind;
        EXPECT_LE(r.y + r.h, engine::LOGICAL_HEIGHT) << bar.kind;
        EXPECT_GE(r.y, UI::HUD::HEIGHT) << bar.kind;
        right = r.x + r.w;
    }
}

TEST_F(HudTest, RestartShowsRunningBoosterWithSavedTimes) {
    global().use_token(Global::TOKEN_PRODUCTION_SPEED);
    for (int i = 0; i < 40; ++i) game->tick();
    restart();
    ASSERT_TRUE(token_row("speed_production")->is_visible_in_tree());
    // The maximum is still the full 240 while the value is 240 - 40 = 200, so both times have to
    // survive the restart.
    EXPECT_EQ(token_bar("speed_production")->max_value(), 240);
    EXPECT_EQ(token_bar("speed_production")->value(), 200);
}

}  // namespace
}  // namespace orvik::testing
