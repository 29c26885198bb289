/*
 * Checks how durations are written as text, what upgrades cost, how construction countdowns run
 * and what selling a shop's stock does. Most tests call Global directly and then repeat the
 * request through game().operations(), where the zone arrives as a word and not as a Zone value,
 * so an unknown word has to be refused there. Prices and countdowns that don't exist come back as
 * an empty optional, not as zero. The selling test follows the goods from the inventory to the
 * silver on the zone's cart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "GlobalFixture.h"
#include "Managers/Global.h"
#include "Managers/InventoryManager.h"
#include "Managers/ItemsDatabase.h"
#include "Managers/ZoneManager.h"
#include "engine/Log.h"

namespace orvik::testing {
namespace {

// Seconds are cut, not rounded, so 59.6 gives 00:59, and minutes run past 60 without turning into
// hours. Zero, negative and NaN give no text, yet 0.5 gives 00:00. Infinity is held at
// 1,000,000,000,000 seconds, which is 16666666666 minutes and 40 seconds.
TEST(FormTimerString, MinutesColonSeconds) {
    const std::pair<double, const char*> cases[] = {
        {0, ""},         {-4, ""},           {5, "00:05"},
        {59.6, "00:59"}, {60, "01:00"},      {75, "01:15"},
        {600, "10:00"},  {6000, "100:00"},   {7500, "125:00"},
        {0.5, "00:00"},  {std::nan(""), ""}, {std::numeric_limits<double>::infinity(), "16666666666:40"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Global::form_timer_string(seconds), text) << seconds;
    EXPECT_EQ(Global::form_timer_string_leg(75), "01:15");
}

struct PriceCase {
    const char* building;
    Zone zone;
    // The level the building has now; the price is for the step to the next one. An empty price
    // means there is no such step.
    int level;
    std::optional<Price> price;
};

TEST_F(GlobalTest, PriceTablesAtTheirLevels) {
    const PriceCase cases[] = {
        {"plot", Zone::FARM, 0, Price{700, 0, 0}},
        {"plot", Zone::FARM, 1, Price{1800, 50, 0}},
        {"plot", Zone::PLANE, 1, Price{4000, 500, 50}},
        {"plot", Zone::CAVE, 0, Price{6000, 6000, 100}},
        {"plot", Zone::FARM, 2, std::nullopt},  // the highest fence has no next step
        {"shop", Zone::FARM, 1, Price{20000, 1500, 0}},
        {"shop", Zone::CAVE, 0, Price{60000, 20000, 1000}},
        {"compost", Zone::PLANE, 0, Price{9000, 2000, 0}},
        {"compost", Zone::CAVE, 1, Price{80000, 9000, 4000}},
        {"factory", Zone::FARM, 2, Price{60000, 800, 0}},
        {"factory", Zone::PLANE, 0, Price{22000, 1000, 0}},
        {"factory", Zone::CAVE, 2, Price{80000, 30000, 20000}},
        {"factory", Zone::FARM, 3, std::nullopt},
        {"factory", Zone::FARM, -1, std::nullopt},  // building it is priced apart
        {"tavern", Zone::FARM, 0, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(g().upgrade_cost(c.building, c.zone, c.level), c.price)
            << c.building << " " << zone_word(c.zone) << " " << c.level;
    // One entry per step: the factory has prices at levels 0 to 2 and the shop at 0 and 1.
    EXPECT_EQ(Global::upgrade_cost_table("factory", Zone::FARM).size(), 3u);
    EXPECT_EQ(Global::upgrade_cost_table("shop", Zone::CAVE).size(), 2u);
    EXPECT_EQ(Global::factory_build_cost(Zone::FARM), (Price{450, 0, 0}));
    EXPECT_EQ(Global::factory_build_cost(Zone::CAVE), (Price{1500, 1200, 900}));
    // A script names the zone by its word; another word is refused.
    std::string error;
    EXPECT_EQ(game().operations().call("Global.upgrade_cost", {"shop", "cave", 1}, error),
              nlohmann::json({{"silver", 80000}, {"gold", 50000}, {"gems", 9000}}));
    EXPECT_FALSE(game().operations().call("Global.upgrade_cost", {"shop", "moon", 0}, error));
}

TEST_F(GlobalTest, ConstructionTakesTenOrFiveWithTheBooster) {
    EXPECT_EQ(g().get_building_time(), 10);
    // The upgrade starts at 10 seconds and the booster is used afterwards, so the 5 read below
    // shows that it also shortens a countdown already running.
    ASSERT_TRUE(g().start_building_upgrade("factory", Zone::FARM));
    ASSERT_TRUE(g().use_token(Global::TOKEN_BUILDING_SPEED));
    EXPECT_EQ(g().get_building_upgrade_timers("factory", Zone::FARM), 5);
    // The factory tick counts the countdown down; it rests at 0.
    for (long long want : {4, 3, 2, 1, 0, 0})
        EXPECT_EQ(g().decrease_building_upgrade_timers("factory", Zone::FARM), want);
    // After 360 ticks the booster has run out and new constructions take 10 again.
    ticks(360);
    EXPECT_EQ(g().get_building_time(), 10);
}

TEST_F(GlobalTest, BuildingCountdownsOutsideTheTableGiveNothing) {
    engine::LogCapture log;
    EXPECT_FALSE(g().start_building_upgrade("tavern", Zone::FARM));
    // The building and zone are valid here; the negative number is what gets refused, and it is
    // logged with the same message as an unknown building.
    EXPECT_FALSE(g().set_building_upgrade_timers("factory", Zone::FARM, -4));
    EXPECT_EQ(g().get_building_upgrade_timers("", Zone::PLANE), std::nullopt);
    // Building names are matched with their case, so "Compost" isn't found.
    EXPECT_EQ(g().decrease_building_upgrade_timers("Compost", Zone::CAVE), std::nullopt);
    for (const char* refused : {"tavern in farm", "factory in farm", "Compost in cave"})
        EXPECT_TRUE(log.contains(std::string("no building countdown for ") + refused)) << refused;
    std::string error;
    EXPECT_FALSE(
        game().operations().call("Global.set_building_upgrade_timers", {"factory", "moon", 4}, error));
    // None of the refused calls may have changed a countdown or added an entry, so the table still
    // has its nine. The order of the entries is checked as well, from the farm's shop to the
    // cave's compost.
    for (const auto& [key, seconds] : g().building_time_buildings.entries()) EXPECT_EQ(seconds, 0) << key;
    EXPECT_EQ(g().building_time_buildings.entries().size(), 9u);
    EXPECT_EQ(g().building_time_buildings.entries().front().first, "bt_farm_shop");
    EXPECT_EQ(g().building_time_buildings.entries().back().first, "bt_cave_compost");
}

TEST_F(GlobalTest, AutosellTogglesAndShopLevelsAreReadByZone) {
    EXPECT_FALSE(g().get_autosell());
    // The toggle returns the new state, not the one it replaced.
    EXPECT_TRUE(g().toggle_autosell());
    EXPECT_TRUE(g().get_autosell());
    EXPECT_FALSE(g().toggle_autosell());
    EXPECT_EQ(g().get_shop_level_by_id(Zone::FARM), 0);
}

}  // namespace
}  // namespace orvik::testing

namespace orvik::testing {
namespace {

TEST_F(GlobalTest, SellingPutsTheWholeStockOfTheZoneOnItsCart) {
    game().InventoryManager->add_item_to_inventory("p_tomato", 12, Zone::FARM);  // 4 silver each
    game().InventoryManager->add_item_to_inventory("p_carrot", 1, Zone::FARM);
    game().InventoryManager->add_item_to_inventory("p_egg", 2, Zone::PLANE);
    // Looked up from the database, so the expected sum follows the carrot's price: 12 tomatoes at
    // 4 make 48, plus one carrot.
    const long long carrot = game().ItemsDatabase->get_item_by_id("p_carrot")->cost_silver;
    game().FarmManager->travel_m_silver = 999;  // left from an earlier trip: replaced, not added to
    engine::Receiver shop_screen;
    int reopened = 0;
    g().reopen_shop_on_autosell.connect(shop_screen, "reopen_shop_on_autosell", [&] { ++reopened; });

    g().sell_shop_items(Zone::FARM);
    EXPECT_EQ(game().FarmManager->travel_m_silver, 48 + carrot);
    EXPECT_TRUE(game().InventoryManager->get_items_by_zone(Zone::FARM).empty());
    // Selling is limited to the zone named, so the eggs of the plane zone stay.
    EXPECT_EQ(game().InventoryManager->get_items_by_zone(Zone::PLANE).size(), 1u);
    EXPECT_EQ(reopened, 1);
    EXPECT_EQ(g().player_data.silver, 300);  // the money comes with the cart

    // A script sends the cart the same way; a word that names no zone sends nothing.
    game().InventoryManager->add_item_to_inventory("p_tomato", 3, Zone::FARM);
    std::string error;
    EXPECT_FALSE(game().operations().call("Global.sell_shop_items", {"moon"}, error));
    // Still 1: the refused call didn't reach the point where the shop is told to reopen.
    EXPECT_EQ(reopened, 1);
    ASSERT_TRUE(game().operations().call("Global.sell_shop_items", {"farm"}, error)) << error;
    // Three tomatoes at 4 silver. The sum of the first sale is replaced, so selling again before
    // the cart's money is collected doesn't add up.
    EXPECT_EQ(game().FarmManager->travel_m_silver, 12);
    EXPECT_TRUE(game().InventoryManager->get_items_by_zone(Zone::FARM).empty());
    EXPECT_EQ(reopened, 2);
}

}  // namespace
}  // namespace orvik::testing
