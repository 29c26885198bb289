// The factory as it stands in the world: its lot, its building site, its looks and its tap.
#include <gtest/gtest.h>

#include "FactoryFixture.h"
#include "Managers/UiPrefabs.h"
#include "Plot_nodes/FactoryLooks.h"
#include "Plot_nodes/factory.h"
#include "UI/ScreenOpeners.h"
#include "UI/TapHint.h"

namespace orvik::testing {
namespace {

class FactoryObject : public FactoryFixture {
protected:
    Plot_nodes::factory& object(Zone z = Zone::FARM) {
        return *dynamic_cast<Plot_nodes::factory*>(zone(z).factory_node);
    }
    std::vector<std::string> screens() {
        nlohmann::json d;
        g->UiPrefabs->dump(d);
        return d["screens"].get<std::vector<std::string>>();
    }
    void frame() { g->frame(1.0 / 60); }
};

TEST_F(FactoryObject, LotGivesWayToTheSiteWithItsCountdownThenToTheFactory) {
    Plot_nodes::factory& f = object();
    ASSERT_NE(f.find_child("build_farm"), nullptr);
    EXPECT_TRUE(f.find_child("build_farm")->visible());
    EXPECT_FALSE(f.sprite_visible);
    ASSERT_TRUE(zone().upgrade_factory());
    auto* site = dynamic_cast<Plot_nodes::BuildSite*>(f.build);
    EXPECT_TRUE(site->visible());
    EXPECT_EQ(site->timer_label()->text(), "00:10");
    frame();
    EXPECT_EQ(f.find_child("build_farm"), nullptr) << "the lot is gone for good";
    // The label shows the time before each second passes.
    ticks(1);
    EXPECT_EQ(site->timer_label()->text(), "00:10");
    ticks(1);
    EXPECT_EQ(site->timer_label()->text(), "00:09");
    ticks(8);
    EXPECT_EQ(zone().factory_level, 0);
    EXPECT_FALSE(site->visible());
    EXPECT_TRUE(f.sprite_visible);
    EXPECT_EQ(f.animation, "farm0");
}

TEST_F(FactoryObject, EachZoneKeepsOnlyItsOwnLot) {
    for (const ZoneFacts& z : zones())
        for (const ZoneFacts& other : zones())
            EXPECT_EQ(object(z.zone).find_child(std::string("build_") + other.word) != nullptr,
                      z.zone == other.zone)
                << z.word << " / " << other.word;
}

TEST_F(FactoryObject, MovesOnlyWhileASlotWorks) {
    build(2);
    zone().update_factory_sprites();
    EXPECT_EQ(object().animation, "farm2");
    EXPECT_FALSE(object().playing);
    stock("p_tomato", 1);
    choose(1, "f_ketchup", 10);
    ticks(1);
    EXPECT_TRUE(object().playing);
    ticks(2);
    EXPECT_EQ(object().frame, 3) << "one frame a second";
    // The one tomato is used; the next take finds none and the factory stops on frame 0.
    ticks(9);
    EXPECT_TRUE(slot(1).no_res);
    EXPECT_FALSE(object().playing);
    EXPECT_EQ(object().frame, 0);
}

TEST_F(FactoryObject, TapOpensTheScreenOnlyWhenBuiltAndNoCountdownRuns) {
    EXPECT_TRUE(object().tap_factory());
    EXPECT_TRUE(screens().empty());
    // The lot says where its build is, as a plot for sale does.
    auto* hint = dynamic_cast<UI::TapHint*>(object().find_child(UI::TapHint::NAME));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text(), "Build it in Build mode:\nMenu, then Build");
    zone().upgrade_factory();
    object().tap_factory();
    EXPECT_TRUE(screens().empty());
    // In build mode the site offers no upgrade menu either.
    object().open_plot_menu();
    EXPECT_EQ(object().find_child("compost_without_worker"), nullptr);
    ticks(10);
    object().tap_factory();
    EXPECT_EQ(screens(), std::vector<std::string>{"UI/Factory_UI"});
}

TEST_F(FactoryObject, BuildModeOffersTheBuildAndNoWorkerPostBeforeTheFactoryStands) {
    object().open_plot_menu();
    engine::Node* menu = object().find_child("compost_without_worker");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->get_node("Board/Content")->visible());
    EXPECT_FALSE(menu->get_node("Board/Assign_Button")->visible());
}

TEST_F(FactoryObject, FarmBuildEndsTheTutorialsFactoryLessonWithASpeedBooster) {
    g->Global->set_tutorial_stage(14);
    const long long boosters = g->Global->check_if_token_available(Global::TOKEN_PRODUCTION_SPEED);
    zone(Zone::PLANE).upgrade_factory();
    EXPECT_EQ(g->Global->get_tutorial_stage(), 14) << "the lesson is the farm's";
    // Leaving build mode without the build takes the hand away with the mode.
    UI::open_build_menu_for_each_plot(*g);
    frame();
    EXPECT_TRUE(object().tut_factory->visible());
    UI::close_all_UI_for_plots(*g);
    frame();
    EXPECT_FALSE(object().tut_factory->visible());
    // Build mode shows the pointer at the factory to build; the build takes it away.
    object().open_plot_menu();
    EXPECT_TRUE(object().tut_factory->visible());
    zone().upgrade_factory();
    EXPECT_FALSE(object().tut_factory->visible());
    EXPECT_EQ(g->Global->get_tutorial_stage(), 15);
    EXPECT_EQ(g->Global->check_if_token_available(Global::TOKEN_PRODUCTION_SPEED), boosters + 1);
}

}  // namespace
}  // namespace orvik::testing
