// The zone shop's cart: its trip on the clock, the boosters that change it, autosell and
// the shop's places by level.
#include <gtest/gtest.h>

#include "GlobalFixture.h"
#include "Managers/InventoryManager.h"
#include "Managers/ItemsDatabase.h"
#include "Managers/ZoneManager.h"

namespace orvik::testing {
namespace {

// Runs the zone's cart on the game's own clock. A new game has 300 silver and the usual load is
// worth 100, so most sums below start from these two numbers.
class ShopCartTest : public GlobalTest {
protected:
    // Looked up on each call and not stored, so tests can go on using it after a restart.
    ZoneManager& farm() { return *game().FarmManager; }
    InventoryManager& inventory() { return *game().InventoryManager; }
    // 25 tomatoes at 4 silver: stacks of 10, 10 and 5, worth 100 silver.
    void stock_100_silver() { inventory().add_item_to_inventory("p_tomato", 25, Zone::FARM); }
    // Sends a zone's whole stock in three steps: the cart sets out, the goods are turned into its
    // load, and the sending is finished. Afterwards the travel flag is up, the zone's stock is
    // empty and the load holds the money.
    void send_whole_stock(ZoneManager& zone) {
        zone.send_cart();
        g().sell_shop_items(zone.zone());
        zone.after_sending();
    }
    // Ticks until the money is paid; the number of ticks it took.
    int ticks_until_paid(long long before, int limit = 60) {
        // Counts from 1, so a payment on the very first tick gives 1.
        for (int i = 1; i <= limit; ++i) {
            game().tick();
            if (g().player_data.silver != before) return i;
        }
        // Nothing changed within the limit. Silver alone is watched, so a load without silver
        // would also end here.
        return -1;
    }
};

// The timer has to reach the trip length first and the payment follows one tick later: 15 + 1 = 16
// ticks, or 5 + 1 = 6 with the booster.
TEST_F(ShopCartTest, TripPaysOnTheSecondAfterTheCounterReachesItsLength) {
    struct Case {
        const char* name;
        bool travel_booster;
        int ticks;
    };
    for (const Case c : {Case{"plain trip of 15", false, 16}, Case{"booster trip of 5", true, 6}}) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh game, as the sums are absolute and a booster or money left from
        // the last one would change them.
        game_.start_over();
        // The booster is started before sending here; the next test starts it during the trip.
        if (c.travel_booster) g().use_token(Global::TOKEN_TRAVEL_TIME);
        stock_100_silver();
        send_whole_stock(farm());
        EXPECT_TRUE(farm().travel_flag);
        EXPECT_TRUE(inventory().get_items_by_zone(Zone::FARM).empty());
        EXPECT_EQ(farm().travel_m_silver, 100);
        EXPECT_EQ(ticks_until_paid(300), c.ticks);
        EXPECT_EQ(g().player_data.silver, 400);
        EXPECT_FALSE(farm().travel_flag);
        EXPECT_EQ(farm().travel_timer, 0);
        EXPECT_EQ(farm().travel_m_silver, 0);
        // Longer than a full trip, so a second payment would have shown up by now.
        ticks(20);
        EXPECT_EQ(g().player_data.silver, 400) << "paid once";
    }
}

TEST_F(ShopCartTest, TravelBoosterCutsATripUnderWay) {
    struct Case {
        int away_before_booster;
        int ticks_after;
    };
    // Away 9 of 15 seconds: back on the next second. Away 3: it still travels to 5.
    for (const Case c : {Case{9, 1}, Case{5, 1}, Case{3, 3}}) {
        SCOPED_TRACE(c.away_before_booster);
        // The same game runs through the cases, so the booster of the last one is stopped and the
        // tokens are filled up again.
        g().tokens_timers.set(Global::TOKEN_TRAVEL_TIME, 0);
        g().tokens_quant.set("q_travel_time", 2);
        stock_100_silver();
        send_whole_stock(farm());
        ticks(c.away_before_booster);
        ASSERT_EQ(farm().travel_timer, c.away_before_booster);
        // Money adds up over the cases, so the payment is measured from here and not from 300.
        const long long before = g().player_data.silver;
        g().use_token(Global::TOKEN_TRAVEL_TIME);
        EXPECT_EQ(ticks_until_paid(before), c.ticks_after);
        EXPECT_EQ(g().player_data.silver, before + 100);
    }
}

TEST_F(ShopCartTest, DoubleMoneyIsJudgedWhenTheCartComesBack) {
    // Sent while the booster runs, back after it ended: 100. Sent before it starts, back while
    // it runs: 200.
    stock_100_silver();
    g().use_token(Global::TOKEN_DOUBLE_MONEY);
    // Leaves five seconds of the booster, which then ends while the cart is still on its trip of
    // 16 ticks.
    ticks(Global::token_duration(Global::TOKEN_DOUBLE_MONEY) - 5);
    send_whole_stock(farm());
    ticks(16);
    EXPECT_FALSE(g().check_if_token_active(Global::TOKEN_DOUBLE_MONEY));
    EXPECT_EQ(g().player_data.silver, 400);

    inventory().add_item_to_inventory("p_tomato", 25, Zone::FARM);
    send_whole_stock(farm());
    // Set after the sending, straight on the load, as tomatoes bring in no gold.
    farm().travel_m_gold = 5;  // a load with gold too: every currency doubles
    ticks(5);
    g().use_token(Global::TOKEN_DOUBLE_MONEY);
    // Five ticks before the booster and eleven after make the full 16. The load of 100 silver and
    // 5 gold pays 200 and 10, which takes silver from 400 to 600.
    ticks(11);
    EXPECT_EQ(g().player_data.silver, 600);
    EXPECT_EQ(g().player_data.gold, 10);
}

TEST_F(ShopCartTest, ThreeCartsTravelAtOnceAndEachPaysItsOwn) {
    inventory().add_item_to_inventory("p_tomato", 10, Zone::FARM);
    inventory().add_item_to_inventory("p_egg", 1, Zone::PLANE);
    inventory().add_item_to_inventory("c_brown_mush", 1, Zone::CAVE);
    // Prices come from the database, so the sums follow when a good is repriced.
    const long long egg = game().ItemsDatabase->get_item_by_id("p_egg")->cost_silver;
    const long long mush = game().ItemsDatabase->get_item_by_id("c_brown_mush")->cost_silver;
    const long long mush_gold = game().ItemsDatabase->get_item_by_id("c_brown_mush")->cost_gold;
    const long long egg_gold = game().ItemsDatabase->get_item_by_id("p_egg")->cost_gold;
    send_whole_stock(farm());
    ticks(3);
    send_whole_stock(*game().PlaneManager);
    send_whole_stock(*game().CaveManager);
    EXPECT_EQ(game().PlaneManager->travel_m_silver, egg);
    EXPECT_EQ(game().CaveManager->travel_m_silver, mush);
    // The farm's cart has now been away 3 + 13 = 16 ticks and pays its 10 tomatoes, 40 silver. The
    // other two, sent three ticks later, are at 13.
    ticks(13);
    EXPECT_EQ(g().player_data.silver, 340);
    EXPECT_TRUE(game().PlaneManager->travel_flag);
    // Brings the two later carts to 16 ticks, and both pay on the same one.
    ticks(3);
    EXPECT_EQ(g().player_data.silver, 340 + egg + mush);
    EXPECT_EQ(g().player_data.gold, egg_gold + mush_gold);
}

TEST_F(ShopCartTest, AutosellSendsTheWholeStockOnlyWhenOnAndTheCartIsHome) {
    stock_100_silver();
    // A refused autosell must leave the stock as it was, here three stacks.
    EXPECT_FALSE(farm().try_to_autosell()) << "autosell is off at first";
    EXPECT_EQ(inventory().get_items_by_zone(Zone::FARM).size(), 3u);

    g().toggle_autosell();
    EXPECT_TRUE(farm().try_to_autosell());
    EXPECT_TRUE(farm().travel_flag);
    EXPECT_TRUE(inventory().get_items_by_zone(Zone::FARM).empty());
    inventory().add_item_to_inventory("p_tomato", 5, Zone::FARM);
    // These five tomatoes stay in the shop, and the load under way keeps its value of 100.
    EXPECT_FALSE(farm().try_to_autosell()) << "one trip at a time";
    EXPECT_EQ(inventory().get_items_by_zone(Zone::FARM).size(), 1u);
    EXPECT_EQ(farm().travel_m_silver, 100);
    ticks(16);
    EXPECT_EQ(g().player_data.silver, 400);

    // An empty shop still sends the cart; it comes back with nothing.
    inventory().take_item_from_inventory("p_tomato", 5);
    EXPECT_TRUE(farm().try_to_autosell());
    EXPECT_TRUE(farm().travel_flag);
    // The empty trip takes as long as a full one, after which the flag drops and silver is
    // unchanged.
    ticks(16);
    EXPECT_FALSE(farm().travel_flag);
    EXPECT_EQ(g().player_data.silver, 400);
}

TEST_F(ShopCartTest, SendingTakesTheShopFullSignAway) {
    // Four stacks of different goods take up the four places a shop has at level 0.
    for (const char* good : {"p_tomato", "p_carrot", "p_corn", "p_strawberry"})
        inventory().add_item_to_inventory(good, 10, Zone::FARM);
    ASSERT_TRUE(inventory().check_if_shop_filled(Zone::FARM));
    farm().show_shop_full_sign();
    game().frame(0);
    // The sign listens to this signal while it stands, so the number of connections tells whether
    // there is one.
    ASSERT_EQ(farm().shop_full_sign_destroy.connection_count(), 1u);
    send_whole_stock(farm());
    game().frame(0);
    EXPECT_EQ(farm().shop_full_sign_destroy.connection_count(), 0u);
}

TEST_F(ShopCartTest, ShopPlacesFollowTheShopLevel) {
    struct Case {
        int level;
        int places;
    };
    // Each level adds four places: 4 * (level + 1).
    for (const Case c : {Case{0, 4}, Case{1, 8}, Case{2, 12}}) {
        SCOPED_TRACE(c.level);
        while (!inventory().get_items().empty()) inventory().remove_item_by_index(0);
        farm().set_shop_level(c.level);
        EXPECT_EQ(inventory().shop_places(Zone::FARM), c.places);
        // Full stacks take every place but one, and the carrots below take the last. At level 0
        // that is three stacks of tomatoes and one of carrots.
        for (int i = 0; i < c.places - 1; ++i) inventory().add_item_to_inventory("p_tomato", 10, Zone::FARM);
        inventory().add_item_to_inventory("p_carrot", 3, Zone::FARM);
        EXPECT_TRUE(inventory().check_if_shop_filled(Zone::FARM));
        // A new kind of good finds no place, a good whose stack has room still does.
        EXPECT_TRUE(inventory().check_if_shop_and_item_filled(Zone::FARM, "p_corn"));
        // The carrot stack holds 3 of 10 and can take more, while the tomato stacks are full and a
        // new one would need a place.
        EXPECT_FALSE(inventory().check_if_shop_and_item_filled(Zone::FARM, "p_carrot"));
        EXPECT_TRUE(inventory().check_if_shop_and_item_filled(Zone::FARM, "p_tomato"));
    }
    // The upgrade raises the places at once and stops at level 2.
    farm().set_shop_level(0);
    farm().upgrade_shop();
    EXPECT_EQ(inventory().shop_places(Zone::FARM), 8);
    farm().upgrade_shop();
    // The third call comes at the highest level and changes nothing.
    farm().upgrade_shop();
    EXPECT_EQ(farm().shop_level, 2);
}

TEST_F(ShopCartTest, CartSentJustBeforeClosingIsStillAwayAfterTheRestart) {
    // The save right after sending holds the load with a timer of 0; the money must not be lost
    // to the next sending, nor paid twice.
    stock_100_silver();
    send_whole_stock(farm());
    restart();
    EXPECT_TRUE(farm().travel_flag);
    EXPECT_EQ(farm().travel_m_silver, 100);
    inventory().add_item_to_inventory("p_tomato", 5, Zone::FARM);
    g().toggle_autosell();
    // Autosell is on, so it is the cart still being away that stops it. A sending here would
    // replace the load of 100.
    EXPECT_FALSE(farm().try_to_autosell());
    // The timer was saved as 0, so the whole trip still lies ahead.
    ticks(16);
    EXPECT_EQ(g().player_data.silver, 400);
    restart();
    EXPECT_FALSE(farm().travel_flag);
    // After the payment the cart was saved as home, and more than a full trip of ticks brings no
    // further money.
    ticks(20);
    EXPECT_EQ(g().player_data.silver, 400);
}

}  // namespace
}  // namespace orvik::testing
