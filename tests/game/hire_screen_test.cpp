// The tavern's hire screen and the two ways to post a worker, pressed as a player presses them:
// the boxes' forms (for hire, locked, hired, at the top), paying, the upgrade that posts the
// worker again, the assign buttons over the zone and the list a post's menu opens.
#include <gtest/gtest.h>

#include <algorithm>

#include "Buildings/compost.h"
#include "Managers/LevelChanger.h"
#include "Managers/UiPrefabs.h"
#include "Managers/WorkersManager.h"
#include "Managers/ZoneManager.h"
#include "Plot_nodes/Art.h"
#include "Plot_nodes/plotNode.h"
#include "ScreensFixture.h"
#include "UI/Assign_worker_UI.h"
#include "UI/Assign_worker_button.h"
#include "UI/Hire_UI/Assign_worker_box.h"
#include "UI/Hire_UI/Hire_Box.h"
#include "UI/Hire_UI/Hire_UI.h"
#include "UI/Hire_UI/PostPicture.h"
#include "UI/ScreenOpeners.h"
#include "UI/UI_darken_BG.h"
#include "engine/controls/Label.h"

namespace orvik::testing {
namespace {

constexpr const char* HIRE = "/root/World/UI/Hire_UI";

class HireScreen : public ScreensTest {
protected:
    UI::Hire_UI* open() {
        auto* screen = dynamic_cast<UI::Hire_UI*>(UI::open_hire_menu(*game));
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    std::string box_path(int id) const {
        return std::string(HIRE) + "/Panel/Hire_Box" + (id == 1 ? "" : std::to_string(id));
    }
    ZoneManager& farm() const { return game->zone_manager(Zone::FARM); }
    const c_worker& worker(int id, Zone z = Zone::FARM) const {
        return *game->WorkersManager->get_worker_by_id(z, id);
    }
    // An owned, empty farm plot.
    void own(int plot) {
        farm().get_plot_data_by_ID(plot)->plot_state = PLOT_STATE::CAN_PLANT;
        farm().get_plot_node_by_ID(plot)->change_appearence_on_state_change();
    }
    void rich() {
        global().player_data.silver = 10'000'000;
        global().player_data.gold = 10'000;
        global().player_data.gems = 10'000;
    }
    std::vector<UI::Assign_worker_button*> assign_buttons() const {
        std::vector<UI::Assign_worker_button*> out;
        for (engine::Node* n : game->tree().get_nodes_in_group(UI::Assign_worker_button::GROUP))
            if (!n->is_queued_for_deletion()) out.push_back(dynamic_cast<UI::Assign_worker_button*>(n));
        return out;
    }
};

TEST_F(HireScreen, BoxesShowForHireLockedHiredAndTopForms) {
    rich();
    ASSERT_TRUE(game->WorkersManager->hire_worker(Zone::FARM, 3));
    for (int i = 1; i < 4; ++i) ASSERT_TRUE(game->WorkersManager->levelup_worker(Zone::FARM, 3));
    ASSERT_TRUE(game->WorkersManager->hire_worker(Zone::FARM, 4));
    global().player_data.level = 7;  // boxes 1 to 4 are open, box 5 (level 9) is not
    UI::Hire_UI* screen = open();

    UI::Hire_Box* for_hire = screen->box(1);
    EXPECT_FALSE(for_hire->locked_panel()->visible());
    EXPECT_TRUE(for_hire->hire_button()->visible());
    EXPECT_FALSE(for_hire->upgrade_button()->visible());
    EXPECT_FALSE(for_hire->level_label()->visible());
    EXPECT_FALSE(for_hire->place_area()->visible());
    EXPECT_EQ(for_hire->hire().price->silver().label->text(), "80");  // 40 x level 1 x 2
    EXPECT_FALSE(for_hire->hire().price->gold().panel->visible());

    UI::Hire_Box* locked = screen->box(5);
    EXPECT_TRUE(locked->locked_panel()->visible());
    EXPECT_TRUE(draw().has_text("Lvl.9"));

    UI::Hire_Box* top = screen->box(3);
    EXPECT_EQ(top->level_label()->text(), "MAX");
    EXPECT_TRUE(top->max_marker()->visible());
    EXPECT_FALSE(top->hire_button()->visible());
    EXPECT_FALSE(top->upgrade_button()->visible());
    EXPECT_TRUE(top->place_area()->visible());

    UI::Hire_Box* hired = screen->box(4);
    EXPECT_EQ(hired->level_label()->text(), "lvl.1");
    EXPECT_TRUE(hired->upgrade_button()->visible());
    EXPECT_EQ(hired->place_picture()->glyph(), UI::post_picture(std::nullopt).glyph);
}

TEST_F(HireScreen, TheLockedPanelKeepsATooHighWorkerFromBeingHired) {
    rich();
    UI::Hire_UI* screen = open();
    UI::Hire_Box* box = screen->box(2);  // needs level 3
    ASSERT_TRUE(box->locked_panel()->visible());
    // A tap where the hire control lies lands on the panel; a press through the tree is refused.
    const engine::Vec2 at = box->hire_button()->global_position() + engine::Vec2{20, 20};
    EXPECT_TRUE(game->tree().tap(at));
    std::string why;
    EXPECT_FALSE(box->hire_button()->press(&why));
    box->_on_hire_button_pressed();  // and the handler itself does not hire it either
    EXPECT_FALSE(worker(2).available);
    EXPECT_EQ(global().player_data.silver, 10'000'000);
}

TEST_F(HireScreen, HirePaysAndUpgradesPostTheWorkerAgainPaidOrNot) {
    global().player_data.silver = 80 + 80;
    UI::Hire_UI* screen = open();
    press(box_path(1) + "/Hire_Button");
    EXPECT_TRUE(worker(1).available);
    EXPECT_EQ(global().player_data.silver, 80);
    EXPECT_TRUE(screen->box(1)->upgrade_button()->visible());

    own(1);
    ASSERT_TRUE(game->WorkersManager->assign_worker(1, Zone::FARM, 1));
    auto* plot = dynamic_cast<PlotNode*>(farm().get_plot_node_by_ID(1));
    ASSERT_EQ(plot->assigned_worker_level, 1);
    press(box_path(1) + "/Upgrade_Button");  // 80: paid
    EXPECT_EQ(worker(1).level, 2);
    EXPECT_EQ(plot->assigned_worker_level, 2);
    EXPECT_EQ(screen->box(1)->upgrade().price->silver().label->text(), "160");

    // Refused for lack of money: still posted anew, at the level it has.
    audio.effects.clear();
    press(box_path(1) + "/Upgrade_Button");
    EXPECT_EQ(worker(1).level, 2);
    EXPECT_EQ(farm().get_plot_id_for_worker(1), 1);
    EXPECT_EQ(plot->assigned_worker_level, 2);
    EXPECT_EQ(audio.effects, (std::vector<std::string>{"click", "deny"}));
    EXPECT_EQ(screen->box(1)->place_picture()->glyph(), UI::post_picture(1).glyph);
}

TEST_F(HireScreen, AnUpgradePostsTheWorkerAgainInTheBoxsOwnZone) {
    rich();
    ASSERT_TRUE(game->WorkersManager->hire_worker(Zone::FARM, 1));
    ASSERT_TRUE(game->WorkersManager->assign_worker(1, Zone::FARM, Global::PLOT_COMPOST));
    open();
    // The zone changes under the open screen: the box still shows the farm's worker.
    game->LevelChanger->goto_zone(Zone::PLANE);
    press(box_path(1) + "/Upgrade_Button");
    EXPECT_EQ(worker(1).level, 2);
    EXPECT_EQ(farm().compost_current_worker_timer, ZoneManager::COMPOST_TIMER_MED);
    EXPECT_EQ(game->zone_manager(Zone::PLANE).worker_assigned_to_compost, 0);
}

TEST_F(HireScreen, ThePostControlOpensTheAssignModeOverEveryPostOfTheZone) {
    rich();
    ASSERT_TRUE(game->WorkersManager->hire_worker(Zone::FARM, 1));
    own(1);
    own(2);
    open();
    press(box_path(1) + "/Place/Assign_Button");
    frames();
    // The hire screen gives way; the owned plots and the heap take buttons, the unbuilt
    // factory and the plots still for sale do not.
    EXPECT_EQ(node(HIRE), nullptr);
    std::vector<int> posts;
    for (auto* b : assign_buttons()) posts.push_back(b->plot_ID());
    std::sort(posts.begin(), posts.end());
    EXPECT_EQ(posts, (std::vector<int>{1, 2, Global::PLOT_COMPOST}));
    const auto& dark = node("/root/World/Farm/dark_BG_holder")->children();
    ASSERT_EQ(dark.size(), 1u);
    EXPECT_EQ(dynamic_cast<UI::UI_darken_BG&>(*dark[0]).prompt,
              "Tap a place for Ada, or elsewhere to cancel.");
    // The heap's button leaves its name tag in sight.
    const auto* heap = dynamic_cast<const Buildings::compost*>(node("/root/World/Farm/compost"));
    for (auto* b : assign_buttons())
        if (b->plot_ID() == Global::PLOT_COMPOST) {
            const engine::Rect r = b->button()->global_rect();
            EXPECT_LE(r.y + r.h, heap->global_position().y + heap->HEIGHT - art::NAME_TAG_H);
        }

    // With the factory built it takes one too; a press posts the worker and closes the mode.
    farm().factory_level = 0;
    UI::open_assign_menu_for_each_plot(*game, 1);
    frames();
    ASSERT_EQ(assign_buttons().size(), 4u);
    audio.effects.clear();
    for (auto* b : assign_buttons())
        if (b->plot_ID() == Global::PLOT_FACTORY) press(b->path() + "/Assign_Button");
    EXPECT_EQ(farm().worker_assigned_to_factory, 1);
    EXPECT_EQ(audio.effects.front(), "click");
    frames();
    EXPECT_TRUE(assign_buttons().empty());
    EXPECT_TRUE(game->tree().get_nodes_in_group(UiPrefabs::PLOTS_UI_GROUP).empty());

    // Opened again, the captions say what a press changes: for Ada, the factory she holds; for
    // Bram, the post he would take from her.
    ASSERT_TRUE(game->WorkersManager->hire_worker(Zone::FARM, 2));
    for (const auto& [worker_id, at_factory] : {std::pair{1, "Works here"}, std::pair{2, "Ada leaves"}}) {
        UI::open_assign_menu_for_each_plot(*game, worker_id);
        frames();
        ASSERT_EQ(assign_buttons().size(), 4u);
        for (auto* b : assign_buttons()) {
            const auto* caption = dynamic_cast<const engine::Label*>(b->button()->find_child("Caption"));
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(caption->text(), b->plot_ID() == Global::PLOT_FACTORY ? at_factory : "Post here")
                << "worker " << worker_id << ", post " << b->plot_ID();
        }
    }
}

TEST_F(HireScreen, AGrowingCropKeepsItsAssignButton) {
    ASSERT_TRUE(game->WorkersManager->hire_worker(Zone::FARM, 1));
    own(1);
    UI::open_assign_menu_for_each_plot(*game, 1);
    farm().get_plot_node_by_ID(1)->change_appearence_on_state_change();  // a redraw, as a tick makes
    frames();
    bool on_plot = false;
    for (auto* b : assign_buttons()) on_plot |= b->plot_ID() == 1;
    EXPECT_TRUE(on_plot);
}

TEST_F(HireScreen, TheAssignListOffersTheHiredWorkersOfTheZone) {
    own(1);
    auto* empty = dynamic_cast<UI::Assign_worker_UI*>(UI::open_assign_UI(*game, Zone::FARM, 1));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(draw().has_text("No workers hired yet"));
    const std::string empty_path = empty->path();
    game->tree().tap({5, 5});  // the darkened background
    frames();
    EXPECT_EQ(node(empty_path), nullptr);

    for (int id : {1, 2}) ASSERT_TRUE(game->WorkersManager->hire_worker(Zone::FARM, id));
    ASSERT_TRUE(game->WorkersManager->hire_worker(Zone::PLANE, 1));
    ASSERT_TRUE(game->WorkersManager->assign_worker(2, Zone::FARM, Global::PLOT_COMPOST));
    auto* list = dynamic_cast<UI::Assign_worker_UI*>(UI::open_assign_UI(*game, Zone::FARM, 1));
    ASSERT_NE(list, nullptr);
    std::vector<int> rows;
    for (const auto& child : list->card()->children())
        if (auto* row = dynamic_cast<UI::Assign_worker_box*>(child.get())) rows.push_back(row->worker_ID());
    EXPECT_EQ(rows, (std::vector<int>{1, 2}));
    const std::string list_path = list->path();
    press(list->card()->path() + "/Worker_2");
    EXPECT_EQ(farm().get_plot_id_for_worker(2), 1);
    EXPECT_EQ(farm().worker_assigned_to_compost, 0);
    frames();
    EXPECT_EQ(node(list_path), nullptr);
}

}  // namespace
}  // namespace orvik::testing
