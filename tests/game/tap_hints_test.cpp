// A tap on a plot that has nothing to do outside build mode answers with a short bubble that
// says where the action is, and changes nothing else.
#include <gtest/gtest.h>

#include <algorithm>

#include "Managers/Global.h"
#include "Managers/ZoneManager.h"
#include "ScreensFixture.h"
#include "UI/ScreenOpeners.h"
#include "UI/TapHint.h"

namespace orvik::testing {
namespace {

class TapHints : public ScreensTest {
protected:
    UI::TapHint* hint(int plot) {
        return node_as<UI::TapHint>("/root/World/Farm/plot_" + std::to_string(plot) + "/" +
                                    UI::TapHint::NAME);
    }
    void tap_plot(int plot) {
        auto* p = node("/root/World/Farm/plot_" + std::to_string(plot));
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(game->tree().tap(p->global_position() + engine::Vec2{60, 60}));
        frames();
    }
};

TEST_F(TapHints, EachPlotWithoutAnActionSaysWhereItIs) {
    global().give_money(1000, 0, 0);
    game->FarmManager->buy_plot_with_ID(2, 250, 0, 0);
    for (int i = 0; i < 10; ++i) game->tick();
    game->FarmManager->buy_plot_with_ID(1, 100, 0, 0);  // still being built
    UI::close_all_UI_for_plots(*game);
    frames();
    audio.effects.clear();
    const std::string before = game->dump().dump();
    struct Case {
        int plot;
        const char* says;  // "" for no bubble
    };
    const Case cases[] = {
        {3, "Opens at lvl.3"},
        {2, "Plant it in Build mode:\nMenu, then Build"},
        {1, ""},
    };
    for (const Case& c : cases) {
        tap_plot(c.plot);
        if (!*c.says) {
            EXPECT_EQ(hint(c.plot), nullptr) << c.plot;
            continue;
        }
        ASSERT_NE(hint(c.plot), nullptr) << c.plot;
        EXPECT_EQ(hint(c.plot)->text(), c.says);
        EXPECT_TRUE(draw().has_text(std::string(c.says).substr(0, 10))) << c.plot;
    }
    EXPECT_EQ(game->dump().dump(), before) << "no state, screen or sound changes";
    EXPECT_TRUE(audio.effects.empty());

    // A second tap shows the same bubble afresh, and it goes by itself.
    tap_plot(3);
    int hints = 0;
    for (const auto& child : node("/root/World/Farm/plot_3")->children())
        hints += dynamic_cast<UI::TapHint*>(child.get()) != nullptr;
    EXPECT_EQ(hints, 1);
    frames(static_cast<int>(UI::TapHint::SHOWN * 60) + 2);
    EXPECT_EQ(hint(3), nullptr);
}

TEST_F(TapHints, ForSaleAndEmptyHeapSayWhatToDo) {
    tap_plot(1);
    ASSERT_NE(hint(1), nullptr);
    EXPECT_EQ(hint(1)->text(), "Buy it in Build mode:\nMenu, then Build");
    game->FarmManager->buy_plot_with_ID(1, 100, 0, 0);
    for (int i = 0; i < 10; ++i) game->tick();
    UI::close_all_UI_for_plots(*game);
    global().plant_crop(Zone::FARM, 1, "p_tomato");
    frames(200);
    tap_plot(1);  // the heap is empty: the shovel sounds and nothing grows
    ASSERT_NE(hint(1), nullptr);
    EXPECT_EQ(hint(1)->text(), "No compost yet:\ntap the heap below");
    frames(200);
    game->FarmManager->add_compost();
    tap_plot(1);
    EXPECT_EQ(hint(1), nullptr) << "fertilised, it says nothing";
}

TEST_F(TapHints, AnUpgradeThePlayerCannotPaySaysSoOverItsButton) {
    UI::open_build_menu_for_each_plot(*game);
    frames();
    const std::string button = "/root/World/Farm/compost/compost_without_worker/Board/Content/Upgrade_Button";
    press(button);
    frames();
    auto* said = node_as<UI::TapHint>(button + "/" + UI::TapHint::NAME);
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->text(), UI::TapHint::NOT_ENOUGH_MONEY);
    // It stands over the darkened zone, where the player is looking.
    auto order = game->tree().drawn_in_order();
    auto at = [&](engine::Node* n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
    EXPECT_GT(at(said), at(node("/root/World/Farm/dark_BG_holder/UI_darken_BG")));
    EXPECT_TRUE(draw().has_text(UI::TapHint::NOT_ENOUGH_MONEY));
    EXPECT_FALSE(game->tree().get_nodes_in_group("plots_UI").empty()) << "the menus stay";
}

}  // namespace
}  // namespace orvik::testing
