// World objects that a manager points at take those pointers with them when they leave the
// tree, so no rule reaches a discarded world (the ASan build turns any such reach into a failure).
#include <gtest/gtest.h>

#include "Farm_nodes/World.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/InventoryManager.h"
#include "Managers/LevelChanger.h"
#include "Managers/ZoneManager.h"
#include "TestGame.h"
#include "engine/Node.h"

namespace orvik::testing {
namespace {

// Every world object a zone manager points at, and whether each stands in the game's tree now.
std::vector<const engine::Node*> pointed_at(const Game& game) {
    std::vector<const engine::Node*> out;
    for (const ZoneManager* zone : game.zone_managers()) {
        for (const PlotObject* plot : zone->plot_nodes)
            out.push_back(dynamic_cast<const engine::Node*>(plot));
        if (zone->shop_node) out.push_back(dynamic_cast<const engine::Node*>(zone->shop_node));
        if (zone->factory_node) out.push_back(zone->factory_node);
    }
    return out;
}

void play_a_little(Game& game) {
    game.Global->player_data.level = 30;
    game.Global->check_if_plots_available_for_purchase();
    for (ZoneManager* zone : game.zone_managers()) zone->buy_plot_with_ID(1, 0, 0, 0);
    game.InventoryManager->add_item_to_inventory("p_tomato", 40, Zone::FARM);
    game.FarmManager->show_shop_full_sign();
    game.FarmManager->open_build_menu_for_each_plot();
    game.LevelChanger->goto_cave();
    game.FarmManager->upgrade_factory();
    for (int i = 0; i < 12; ++i) game.tick();
    game.frame(1.0 / 60);
}

TEST(DiscardedWorld, ItsObjectsLeaveNoPointerInTheManagers) {
    TestGame g;
    ASSERT_FALSE(pointed_at(*g).empty());
    g->world()->queue_free();
    g->frame(0);
    EXPECT_EQ(g->world(), nullptr);
    EXPECT_TRUE(pointed_at(*g).empty());
    // The rules still run without a world to show them.
    play_a_little(*g);
    EXPECT_TRUE(pointed_at(*g).empty());
}

TEST(DiscardedWorld, AfterACloudLoadEveryPointerIsIntoTheFreshWorld) {
    TestGame g;
    play_a_little(*g);
    g->Global->cloud_reload();
    play_a_little(*g);  // the same frame: the old world still stands
    g->frame(0);
    ASSERT_NE(g->world(), nullptr);
    const auto pointers = pointed_at(*g);
    EXPECT_FALSE(pointers.empty());
    for (const engine::Node* node : pointers) {
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(g->tree().get_node(node->path()), node) << node->path();
    }
    play_a_little(*g);
}

}  // namespace
}  // namespace orvik::testing
