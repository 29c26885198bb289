// The menus of build mode over plots and buildings, read from what they draw.
#include <gtest/gtest.h>

#include "Buildings/compost.h"
#include "Buildings/tavern.h"
#include "Managers/Global.h"
#include "Managers/LevelChanger.h"
#include "Managers/PlantDatabase.h"
#include "Managers/ZoneManager.h"
#include "Plot_nodes/plotNode.h"
#include "TestGame.h"
#include "UI/PlotMenus.h"
#include "UI/ScreenOpeners.h"
#include "UI/compost_without_worker.h"
#include "UI/plant_crops_menu.h"
#include "UI/plant_menu/plant_button.h"
#include "ZoneFixture.h"
#include "engine/RecordingCanvas.h"
#include "plants/plant_resource.h"

namespace orvik::testing {
namespace {

// Looks at direct children only and returns the first match, or null. Menus queued for deletion
// are skipped because they stay in the tree until the next frame. The parent still owns the
// result, so it must not be used after a frame that may delete it.
template <class T>
T* find_menu(engine::Node& parent) {
    for (const auto& c : parent.children())
        if (auto* m = dynamic_cast<T*>(c.get()); m && !c->is_queued_for_deletion()) return m;
    return nullptr;
}

// Returns the texts a player would see, parents before children, each followed by "|" so that
// neighbouring texts cannot run together into a false match.
std::string drawn_texts(engine::SceneTree& tree, engine::Node& node) {
    engine::RecordingCanvas canvas;
    // Draw only the node's own subtree, as the tree would.
    std::function<void(engine::Node&)> walk = [&](engine::Node& n) {
        // Returning here leaves out the whole subtree, so a visible child of a hidden node adds
        // nothing.
        if (!n.visible()) return;
        n.draw(canvas);
        for (const auto& c : n.children()) walk(*c);
    };
    (void)tree;
    walk(node);
    std::string all;
    for (const auto& t : canvas.texts()) all += t + "|";
    return all;
}

class PlotMenus : public ZoneFixture {
protected:
    // The frame of zero length lets queued deletions finish, so the tests see the tree as it
    // stands once the menus are open.
    void build_mode() {
        UI::open_build_menu_for_each_plot(*g);
        g->frame(0);
    }
};

TEST_F(PlotMenus, EachStateOpensItsMenuInBuildMode) {
    rich();
    own(2);
    g->Global->plant_crop(Zone::FARM, 2, "p_tomato");
    build_mode();
    // Plot 1 is for sale, 2 planted, 3 locked (level 3) on a fresh farm.
    EXPECT_NE(find_menu<UI::buy_plot_ui>(node(1)), nullptr);
    auto* planted = find_menu<UI::ocuppied_plot>(node(2));
    // Stops the test here, since the lines below use the pointer.
    ASSERT_NE(planted, nullptr);
    EXPECT_TRUE(planted->sell_section()->visible());
    EXPECT_FALSE(planted->plant_section()->visible());
    auto* locked = find_menu<UI::level_needed_for_plot>(node(3));
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->label()->text(), "lvl.3");
    // Every menu closes with the darkened background.
    auto menus = g->tree().get_nodes_in_group("plots_UI");
    EXPECT_GE(menus.size(), 9u + 3u);
    UI::close_all_UI_for_plots(*g);
    // Closing only queues the menus, so the group is empty after the next frame, not before.
    g->frame(0);
    EXPECT_TRUE(g->tree().get_nodes_in_group("plots_UI").empty());
}

TEST_F(PlotMenus, BuyMenuShowsFreeAndFollowsTheBalance) {
    // This menu is never put into the tree, so no balance change reaches it and
    // check_for_availability has to be called by hand.
    UI::buy_plot_ui free_menu(*g);
    free_menu.set_zone_ID(Zone::FARM);
    free_menu.set_price(0, 0, 0);
    g->Global->player_data.silver = 0;
    free_menu.check_for_availability();
    // A price of 0 is covered by a balance of 0, so the button must be on even for a player with
    // nothing.
    EXPECT_FALSE(free_menu.buy_button()->disabled());
    const std::string free_text = drawn_texts(g->tree(), free_menu);
    EXPECT_NE(free_text.find("FREE"), std::string::npos) << free_text;
    EXPECT_FALSE(free_menu.price_row()->silver().panel->visible());
    EXPECT_FALSE(free_menu.price_row()->gems().icon->visible());

    // A 700-silver plot turns its control on the moment a payment reaches 700.
    auto* menu = static_cast<UI::buy_plot_ui*>(node(1).add_child(std::make_unique<UI::buy_plot_ui>(*g)));
    // Payments find open menus through this group; without it the button would stay off after the
    // payments below.
    menu->add_to_group("plots_UI");
    menu->set_zone_ID(Zone::FARM);
    menu->set_plot_ID(1);
    menu->set_price(700, 0, 0);
    EXPECT_TRUE(menu->buy_button()->disabled());
    EXPECT_FALSE(menu->price_row()->gold().panel->visible());
    // Silver is still 0 from the first half, so 699 leaves the player one short and the next
    // payment of 1 lands exactly on the price.
    g->Global->give_money(699, 0, 0);
    EXPECT_TRUE(menu->buy_button()->disabled());
    g->Global->give_money(1, 0, 0);
    EXPECT_FALSE(menu->buy_button()->disabled());
}

TEST_F(PlotMenus, BuyingThroughTheMenuBuildsThePlotAndReopensBuildMode) {
    build_mode();
    auto* menu = find_menu<UI::buy_plot_ui>(node(1));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->buy_button()->press());
    g->frame(0);
    // BUILDED is the state of a site still under construction; the plot becomes CAN_PLANT when the
    // building time is over.
    EXPECT_EQ(rec(1).plot_state, PLOT_STATE::BUILDED);
    // The game starts with 300 silver and the first farm plot costs 100.
    EXPECT_EQ(g->Global->player_data.silver, 200);
    // Fresh menus for the new states: none over the site, a buy menu still over plot 2.
    EXPECT_EQ(find_menu<UI::buy_plot_ui>(node(1)), nullptr);
    EXPECT_NE(find_menu<UI::buy_plot_ui>(node(2)), nullptr);
}

TEST_F(PlotMenus, AnOpenMenuFollowsItsPlotsState) {
    build_mode();
    ASSERT_TRUE(find_menu<UI::buy_plot_ui>(node(1))->buy_button()->press());
    g->frame(0);
    ASSERT_EQ(find_menu<UI::ocuppied_plot>(node(1)), nullptr) << "a site under construction shows no menu";
    // Construction advances by ticks, not by frames, so the frames run so far have not shortened
    // it.
    for (int i = 0; i < Global::BUILDING_TIME; ++i) g->tick();
    ASSERT_EQ(rec(1).plot_state, PLOT_STATE::CAN_PLANT);
    auto* menu = find_menu<UI::ocuppied_plot>(node(1));
    ASSERT_NE(menu, nullptr) << "the construction's end brings the plot's menu at once";
    EXPECT_TRUE(menu->plant_section()->visible());
    EXPECT_TRUE(menu->upgrade_offered());

    // A level that opens a plot turns its level sign into a buy menu.
    ASSERT_NE(find_menu<UI::level_needed_for_plot>(node(3)), nullptr);
    // Two calls are needed because one call raises at most one level. 30 completes level 1 and 42
    // completes level 2, which reaches the level 3 that plot 3 asks for; a single call with 72
    // would stop at level 2.
    g->Global->add_exp(30);
    g->Global->add_exp(42);
    g->frame(0);
    EXPECT_EQ(find_menu<UI::level_needed_for_plot>(node(3)), nullptr);
    EXPECT_NE(find_menu<UI::buy_plot_ui>(node(3)), nullptr);
}

TEST_F(PlotMenus, PlotMenuFormsAndFenceUpgrade) {
    rich();
    own(1);
    struct Case {
        int fence;
        bool offered;
    };
    // Fence levels 0 and 1 can still be raised and 2 is the top, where the upgrade block
    // disappears but planting stays possible.
    for (Case c : {Case{0, true}, Case{1, true}, Case{2, false}}) {
        UI::ocuppied_plot menu(*g);
        menu.set_plot_ID(1);
        menu.set_zone_ID(Zone::FARM);
        // Takes the present fence level, not a price; the menu works out the cost and whether to
        // offer an upgrade at all.
        menu.set_upgr_cost(c.fence);
        menu.set_occupation(false);
        EXPECT_EQ(menu.upgrade_offered(), c.offered) << "fence " << c.fence;
        EXPECT_EQ(menu.upgrade_block()->visible(), c.offered);
        EXPECT_TRUE(menu.plant_section()->visible());
        EXPECT_FALSE(menu.sell_section()->visible());
    }
    // Fence level 0 on the farm costs 700 silver; paying builds the fence.
    build_mode();
    auto* menu = find_menu<UI::ocuppied_plot>(node(1));
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(drawn_texts(g->tree(), *menu).find("700"), std::string::npos);
    // Read just before the press, so the check is on the difference and does not depend on how
    // much rich() gives.
    const long long before = g->Global->player_data.silver;
    ASSERT_TRUE(menu->upgrade().button->press());
    g->frame(0);
    EXPECT_EQ(g->Global->player_data.silver, before - 700);
    EXPECT_EQ(rec(1).plot_state, PLOT_STATE::BUILDED);
    // A newly bought plot also goes to BUILDED, so the state alone does not tell a fence upgrade
    // from a first construction; this flag has to be set with it.
    EXPECT_TRUE(rec(1).upgrade_needed);
}

TEST_F(PlotMenus, UnpaidFenceUpgradeChangesNothingAndKeepsTheMenus) {
    own(1);
    g->Global->player_data.silver = 10;
    build_mode();
    auto* menu = find_menu<UI::ocuppied_plot>(node(1));
    ASSERT_NE(menu, nullptr);
    // The press itself succeeds although 10 silver cannot cover 700: this button stays enabled and
    // the refusal comes at payment.
    ASSERT_TRUE(menu->upgrade().button->press());
    g->frame(0);
    EXPECT_EQ(rec(1).plot_state, PLOT_STATE::CAN_PLANT);
    // Comparing the pointer shows that the very same menu is still open, not a new one built in
    // its place.
    EXPECT_EQ(find_menu<UI::ocuppied_plot>(node(1)), menu);
}

TEST_F(PlotMenus, CropMenuListsOnlyUnlockedCropsAndPlantsWhenPaid) {
    own(1);
    auto* opened = UI::open_plant_menu(*g, Zone::FARM, 1);
    auto* menu = dynamic_cast<UI::plant_crops_menu*>(opened);
    ASSERT_NE(menu, nullptr);
    g->frame(0);
    std::vector<std::string> rows;
    for (auto* row : menu->plants_buttons)
        if (!row->is_queued_for_deletion()) rows.push_back(row->plant_ID());
    // Built from the database in its own order, so the comparison checks the order of the rows as
    // well as which crops are listed.
    std::vector<std::string> expected;
    for (const plant_resource* p : g->PlantDatabase->get_plants_by_zone(Zone::FARM))
        if (g->PlantDatabase->availability.is_available(p->plant_ID)) expected.push_back(p->plant_ID);
    EXPECT_EQ(rows, expected);
    ASSERT_FALSE(rows.empty());

    // Too poor: the menu closes and nothing is planted.
    g->Global->player_data.silver = 0;
    auto* first = menu->plants_buttons.front();
    // The row can be pressed without money; payment is what fails, and the menu closes all the
    // same.
    ASSERT_TRUE(first->plant_control()->press());
    g->frame(0);
    EXPECT_EQ(rec(1).plot_state, PLOT_STATE::CAN_PLANT);
    EXPECT_TRUE(g->tree().get_nodes_in_group("plots_UI").empty());

    // Paid: the crop is planted and its seed price is gone.
    g->Global->player_data.silver = 300;
    // The refused attempt closed the first menu, so a new one has to be opened before trying
    // again.
    auto* again = dynamic_cast<UI::plant_crops_menu*>(UI::open_plant_menu(*g, Zone::FARM, 1));
    ASSERT_NE(again, nullptr);
    // Looked up before the press, because the menu and its rows are gone after the next frame,
    // while the crop record belongs to the database and can still be read.
    const plant_resource* crop = g->PlantDatabase->get_plant_by_id(again->plants_buttons.front()->plant_ID());
    ASSERT_TRUE(again->plants_buttons.front()->plant_control()->press());
    g->frame(0);
    EXPECT_EQ(rec(1).plot_state, PLOT_STATE::PLANTED);
    EXPECT_EQ(rec(1).plant_ID, crop->plant_ID);
    EXPECT_EQ(g->Global->player_data.silver, 300 - crop->base_cost_silver);

    // A crop menu still open for a plot that is planted by now, or for a plot the zone does
    // not have, takes no seed money: it says no and closes.
    for (int plot : {1, 99}) {
        const long long before = g->Global->player_data.silver;
        auto* stale = dynamic_cast<UI::plant_crops_menu*>(UI::open_plant_menu(*g, Zone::FARM, plot));
        ASSERT_NE(stale, nullptr);
        ASSERT_TRUE(stale->plants_buttons.front()->plant_control()->press());
        g->frame(0);
        EXPECT_EQ(g->Global->player_data.silver, before) << plot;
        // Also checked in the pass for 99, so an unknown plot number must not end up changing plot
        // 1.
        EXPECT_EQ(rec(1).plant_ID, crop->plant_ID) << plot;
        EXPECT_TRUE(g->tree().get_nodes_in_group("plots_UI").empty()) << plot;
    }
}

TEST_F(PlotMenus, UpgradeMenusOfHeapFactoryAndShop) {
    struct Case {
        int plot;
        Zone zone;
        int level;  // set on the zone before the menu opens
        // Empty when the building is at its highest level and there is nothing left to buy.
        std::optional<Price> price;
        // Whether the button for assigning a worker shows. It does not depend on the price: a heap
        // at level 2 has no upgrade left but still takes a worker.
        bool assign;
    };
    const Case cases[] = {
        // A factory not built yet has no worker post.
        {Global::PLOT_FACTORY, Zone::FARM, -1, Price{450, 0, 0}, false},
        {Global::PLOT_FACTORY, Zone::CAVE, -1, Price{1500, 1200, 900}, false},
        {Global::PLOT_FACTORY, Zone::FARM, 3, std::nullopt, true},
        {Global::PLOT_COMPOST, Zone::FARM, 0, Price{7000, 0, 0}, true},
        {Global::PLOT_COMPOST, Zone::FARM, 2, std::nullopt, true},
        {Global::PLOT_SHOP, Zone::PLANE, 0, Price{25000, 3000, 0}, false},
        {Global::PLOT_SHOP, Zone::FARM, 2, std::nullopt, false},
    };
    for (const Case& c : cases) {
        ZoneManager& z = zone(c.zone);
        UI::compost_without_worker menu(*g);
        menu.set_plot_ID(c.plot);
        menu.set_zone_ID(c.zone);
        if (c.plot == Global::PLOT_FACTORY) {
            // The level has to be set before the cost call, which takes only the zone and so reads
            // the building's level from there.
            z.factory_level = c.level;
            menu.set_upgr_cost_fact(c.zone);
        } else if (c.plot == Global::PLOT_COMPOST) {
            z.compost_level = c.level;
            menu.set_upgr_cost_comp(c.zone);
        } else {
            z.shop_level = c.level;
            menu.set_upgr_cost_shop(c.zone);
        }
        // The cases share the checks below, so the trace is what tells which building, zone and
        // level failed.
        SCOPED_TRACE(std::string(zone_word(c.zone)) + " plot " + std::to_string(c.plot) + " level " +
                     std::to_string(c.level));
        EXPECT_EQ(menu.price(), c.price);
        // The upgrade part is visible exactly when there is a price, so a building at its top
        // level shows no empty offer.
        EXPECT_EQ(menu.content()->visible(), c.price.has_value());
        EXPECT_EQ(menu.assign_button()->visible(), c.assign);
    }
}

TEST_F(PlotMenus, PaidBuildingUpgradesRiseAndReopenBuildMode) {
    rich();
    build_mode();
    // Build mode hangs each building's menu under the building's own node, so the search starts
    // there.
    auto* heap_menu = find_menu<UI::compost_without_worker>(*g->tree().get_node("/root/World/Farm/compost"));
    ASSERT_NE(heap_menu, nullptr);
    ASSERT_TRUE(heap_menu->upgrade().button->press());
    g->frame(0);
    // The heap rises as soon as it is paid for, and so does the shop below; only the factory takes
    // time.
    EXPECT_EQ(zone().compost_level, 1);

    // Searched for only after the frame, because the heap's upgrade reopened build mode and
    // replaced the menus that were open before.
    auto* shop_menu = find_menu<UI::compost_without_worker>(*g->tree().get_node("/root/World/Farm/shop"));
    ASSERT_NE(shop_menu, nullptr);
    ASSERT_TRUE(shop_menu->upgrade().button->press());
    g->frame(0);
    EXPECT_EQ(zone().shop_level, 1);

    // The factory is built over ten ticks and shows no menu meanwhile.
    engine::Node& factory = *g->tree().get_node("/root/World/Farm/factory");
    auto* factory_menu = find_menu<UI::compost_without_worker>(factory);
    ASSERT_NE(factory_menu, nullptr);
    ASSERT_TRUE(factory_menu->upgrade().button->press());
    g->frame(0);
    EXPECT_EQ(find_menu<UI::compost_without_worker>(factory), nullptr);
    for (int i = 0; i < 9; ++i) g->tick();
    // After nine ticks the factory still counts as not built, and the tenth brings it to level 0.
    // Checking both sides catches a construction that ends one tick early or late.
    EXPECT_EQ(zone().factory_level, -1);
    g->tick();
    EXPECT_EQ(zone().factory_level, 0);
}

TEST_F(PlotMenus, TavernTapOpensTheHireScreenOnlyWhileShown) {
    auto* tavern = dynamic_cast<Buildings::tavern*>(g->tree().get_node("/root/World/Farm/tavern"));
    ASSERT_NE(tavern, nullptr);
    EXPECT_EQ(tavern->animation, "farm");
    // The box is relative to the tavern, so its centre is moved by the tavern's global position to
    // give the point the tree expects.
    const engine::Vec2 at = tavern->global_position() + tavern->box.center();
    EXPECT_TRUE(g->tree().tap(at));
    g->frame(0);
    EXPECT_EQ(g->dump()["screens"], nlohmann::json::array({"UI/Hire_UI"}));
    g->LevelChanger->goto_plane();
    // Calls the handler directly, past the tree's own search for a target, so the tavern itself
    // has to refuse while its zone is hidden.
    EXPECT_FALSE(tavern->tap_tavern());
}

TEST(ZoneSwitching, AHiddenZoneAnswersNoTapAndKeepsTicking) {
    TestGame g;
    g->Global->player_data.silver = 100000;
    auto& farm = *g->FarmManager;
    auto* farm_plot = dynamic_cast<PlotNode*>(farm.get_plot_node_by_ID(1));
    farm.buy_plot_with_ID(1, 100, 0, 0);
    // Clears any open menus, so that none of them can take the taps that follow.
    UI::close_all_UI_for_plots(*g);
    g->frame(0);
    g->LevelChanger->goto_plane();
    EXPECT_EQ(g->LevelChanger->current_zone, Zone::PLANE);
    EXPECT_FALSE(g->tree().get_node("/root/World/Farm")->visible());
    EXPECT_TRUE(g->tree().get_node("/root/World/Plane")->visible());
    EXPECT_FALSE(g->tree().get_node("/root/World/Cave")->visible());
    // The farm's construction goes on while the plane is shown.
    for (int i = 0; i < 10; ++i) g->tick();
    EXPECT_EQ(farm.get_plot_data_by_ID(1)->plot_state, PLOT_STATE::CAN_PLANT);
    // A tap where the farm's heap stands reaches nothing of the farm.
    auto* heap = dynamic_cast<Buildings::compost*>(g->tree().get_node("/root/World/Farm/compost"));
    ASSERT_NE(heap, nullptr);
    // Kept for both taps: the same point gives nothing while the plane is shown and compost once
    // the farm is back, so only the shown zone makes the difference.
    const engine::Vec2 at = heap->global_position() + engine::Vec2{heap->WIDTH / 2, heap->HEIGHT / 2};
    g->tree().tap(at);
    EXPECT_EQ(farm.compost, 0);
    // The handlers are also called directly, because a tap that merely missed would leave the
    // compost at 0 as well.
    EXPECT_FALSE(heap->tap_heap());
    EXPECT_FALSE(farm_plot->tap_plot());
    // Back on the farm the same tap works.
    g->LevelChanger->goto_farm();
    // Going to the zone that is already shown must leave it shown, not switch it off.
    g->LevelChanger->goto_farm();
    EXPECT_TRUE(g->tree().get_node("/root/World/Farm")->visible());
    EXPECT_FALSE(g->tree().get_node("/root/World/Plane")->visible());
    g->tree().tap(at);
    EXPECT_GT(farm.compost, 0);
}

TEST(ZoneSwitching, EveryStartOpensOnTheFarm) {
    TestGame g;
    // Leaves the farm first; otherwise a restart that kept the last zone would pass as well.
    g->LevelChanger->goto_cave();
    g.restart();
    EXPECT_EQ(g->LevelChanger->current_zone, Zone::FARM);
    EXPECT_TRUE(g->tree().get_node("/root/World/Farm")->visible());
    EXPECT_FALSE(g->tree().get_node("/root/World/Cave")->visible());
}

}  // namespace
}  // namespace orvik::testing
