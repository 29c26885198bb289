/*
 * Checks how goods enter, fill and leave the inventory of a started game, and how its file
 * survives restarts and damage. Goods mostly go in through add(), which hands them to the manager
 * to be split into stacks of at most ten, and come back through stacks() as pairs in list order.
 * Where a test needs a list that the adding rules would not produce, it writes the stacks into the
 * inventory directly. Refusals are read from the captured log and from signals that stay silent.
 */
#include <gtest/gtest.h>

#include <set>

#include "Managers/Global.h"
#include "Managers/InventoryManager.h"
#include "Managers/ItemsDatabase.h"
#include "Managers/LevelChanger.h"
#include "Managers/ZoneManager.h"
#include "Plot_nodes/warnings/shop_full.h"
#include "TestGame.h"
#include "engine/Log.h"

namespace orvik {
namespace {

using Stacks = std::vector<std::pair<std::string, int>>;

class InventoryTest : public ::testing::Test {
protected:
    InventoryManager& inv() { return *game->InventoryManager; }
    void add(const std::string& id, int q, Zone zone = Zone::FARM) {
        inv().add_item_to_inventory(id, q, zone);
    }
    // Copies ids and quantities out of the shared stacks, so the result is a snapshot that can be
    // compared with an expected list, order included.
    Stacks stacks() {
        Stacks out;
        for (const auto& s : inv().get_items()) out.emplace_back(s->item_reference->ID, s->quantity);
        return out;
    }
    // Distinct farm goods to fill shop places with, one full stack each.
    void fill_farm(int n) {
        const char* goods[] = {"f_ketchup",    "f_carrot_sticks", "f_popcorn", "f_jam",
                               "f_chips",      "f_aged_turnip",   "p_carrot",  "p_corn",
                               "p_strawberry", "p_potato",        "p_turnip",  "p_tomato"};
        // n must not pass 12, the number of goods listed. The tests use 3 or 4, which leaves
        // p_tomato and p_corn out, so adding those later cannot top up a stack made here.
        for (int i = 0; i < n; ++i) add(goods[i], 10);
    }

    testing::TestGame game;
    // Declared after the game, so it is built once the game's first start is over and destroyed
    // before the game is.
    engine::LogCapture log;
};

TEST_F(InventoryTest, OneAdditionMayPassTheCapacityAndTheNextFindsTheShopFull) {
    fill_farm(3);
    // Three of the four places are taken, so there is room when the addition begins and it goes
    // through whole: 25 becomes 10 + 10 + 5, which makes six stacks for four places.
    add("p_tomato", 25);
    EXPECT_EQ(stacks(), (Stacks{{"f_ketchup", 10},
                                {"f_carrot_sticks", 10},
                                {"f_popcorn", 10},
                                {"p_tomato", 10},
                                {"p_tomato", 10},
                                {"p_tomato", 5}}));
    // No corn stack exists to top up and the shop is over its capacity, so the four units are
    // dropped.
    add("p_corn", 4);
    EXPECT_EQ(stacks().size(), 6u);
}

TEST_F(InventoryTest, AFullShopStillTopsUpExistingStacksAndLosesTheRest) {
    fill_farm(3);
    add("p_tomato", 7);
    ASSERT_TRUE(inv().check_if_shop_filled(Zone::FARM));
    // The stack of 7 takes 3 units to reach 10. The other 2 would need a fifth place and are lost.
    add("p_tomato", 5);
    EXPECT_EQ(stacks().back(), (std::pair<std::string, int>{"p_tomato", 10}));
    EXPECT_EQ(stacks().size(), 4u);
}

TEST_F(InventoryTest, TopUpFillsStacksInListOrder) {
    add("p_tomato", 14);  // 10 + 4
    add("p_carrot", 1);
    // 6 of the 9 units bring the second tomato stack from 4 to 10. The remaining 3 open a new
    // stack at the end of the list, behind the carrots, not beside the other tomatoes.
    add("p_tomato", 9);
    EXPECT_EQ(stacks(), (Stacks{{"p_tomato", 10}, {"p_tomato", 10}, {"p_carrot", 1}, {"p_tomato", 3}}));
}

TEST_F(InventoryTest, ShopPlacesFollowTheShopLevel) {
    // The places are four for each level, counting from level 0: (0 + 1) * 4 = 4, up to (2 + 1) *
    // 4 = 12.
    struct Case {
        int level, places;
    } cases[] = {{0, 4}, {1, 8}, {2, 12}};
    for (const auto& c : cases) {
        game->FarmManager->shop_level = c.level;
        EXPECT_EQ(inv().shop_places(Zone::FARM), c.places) << "level " << c.level;
        // Pushed straight into the list to get an exact number of stacks, one short of full,
        // without going through the manager's adding rules. The next push is the one that must
        // turn the answer.
        for (int i = 0; i < c.places - 1; ++i)
            inv().inventory._items.push_back(std::make_shared<InventoryStack>(
                InventoryStack{game->ItemsDatabase->get_item_by_id("p_corn"), 10}));
        EXPECT_FALSE(inv().check_if_shop_filled(Zone::FARM)) << "level " << c.level;
        inv().inventory._items.push_back(std::make_shared<InventoryStack>(
            InventoryStack{game->ItemsDatabase->get_item_by_id("p_corn"), 10}));
        EXPECT_TRUE(inv().check_if_shop_filled(Zone::FARM)) << "level " << c.level;
        // Other zones' stacks take none of the farm's places.
        EXPECT_FALSE(inv().check_if_shop_filled(Zone::PLANE));
        // Empties the list for the next level, whose count starts from nothing.
        inv().inventory.replace({});
    }
}

TEST_F(InventoryTest, RoomForAnItemInAFullShop) {
    // The answer is true only when the shop is full and no stack of the item has room. With {10,
    // 3} and two others the four places are taken, yet the stack of 3 can still take 7 units, so
    // the item is not filled.
    struct Case {
        const char* name;
        std::vector<int> tomato_stacks;
        int other_stacks;
        bool filled;
    } cases[] = {
        {"shop not full", {10}, 0, false},
        {"full, a stack below 10", {10, 3}, 2, false},
        {"full, every stack at 10", {10, 10}, 2, true},
        {"full, no stack of the item", {}, 4, true},
    };
    const Item_class* tomato = game->ItemsDatabase->get_item_by_id("p_tomato");
    const Item_class* corn = game->ItemsDatabase->get_item_by_id("p_corn");
    for (const auto& c : cases) {
        std::vector<StackRef> list;
        for (int q : c.tomato_stacks)
            list.push_back(std::make_shared<InventoryStack>(InventoryStack{tomato, q}));
        for (int i = 0; i < c.other_stacks; ++i)
            list.push_back(std::make_shared<InventoryStack>(InventoryStack{corn, 10}));
        // Replaces the whole list, so nothing is left over from the case before.
        inv().inventory.replace(list);
        EXPECT_EQ(inv().check_if_shop_and_item_filled(Zone::FARM, "p_tomato"), c.filled) << c.name;
    }
}

TEST_F(InventoryTest, CheckingAShopWithRoomTakesItsFullSignAway) {
    struct Sign : engine::Receiver {
        int destroyed = 0;
    } sign;
    game->FarmManager->shop_full_sign_destroy.connect(sign, "destroy_self", [&] { ++sign.destroyed; });
    fill_farm(4);
    // The check does more than answer: it can also fire shop_full_sign_destroy. On a full shop it
    // must stay silent, or the sign would vanish while it is still true.
    inv().check_if_shop_filled(Zone::FARM);
    EXPECT_EQ(sign.destroyed, 0);
    inv().remove_item_by_index(0);
    EXPECT_TRUE(log.contains("Item with index:0 REMOVED"));
    inv().check_if_shop_filled(Zone::FARM);
    // By now one stack has been removed and the shop checked again, and the signal must have fired
    // exactly once.
    EXPECT_EQ(sign.destroyed, 1);
}

TEST_F(InventoryTest, TheShopFullSignIsRenewedOnTheShopAndGoesWhenRoomIsFound) {
    ZoneManager& farm = *game->FarmManager;
    ASSERT_NE(farm.shop_node, nullptr);
    // Leaves out signs already queued for deletion, since such a node can still be among the
    // shop's children until it is really freed.
    auto signs = [&farm] {
        int n = 0;
        for (const auto& child : dynamic_cast<engine::Node*>(farm.shop_node)->children())
            if (dynamic_cast<const Plot_nodes::warnings::shop_full*>(child.get()) &&
                !child->is_queued_for_deletion())
                ++n;
        return n;
    };
    fill_farm(4);
    farm.show_shop_full_sign();
    farm.show_shop_full_sign();
    game->frame(0.01);
    EXPECT_EQ(signs(), 1) << "a renewed sign replaces the old one";
    ASSERT_TRUE(inv().check_if_shop_filled(Zone::FARM));
    EXPECT_EQ(signs(), 1) << "a full shop keeps its sign";
    // Ketchup is the first good of fill_farm() and has one stack of 10, so taking all ten removes
    // the stack and leaves three of four places in use.
    ASSERT_TRUE(inv().take_item_from_inventory("f_ketchup", 10));
    EXPECT_FALSE(inv().check_if_shop_filled(Zone::FARM));
    EXPECT_EQ(signs(), 0);
}

TEST_F(InventoryTest, TakingComesFromOneStackOnly) {
    // Stands for a box of the shop screen: connect_update_box_signal() leads to its update(), and
    // the counter shows how often it was told.
    struct Box : engine::Receiver {
        int updates = 0;
        void update() { ++updates; }
    } box;
    EXPECT_EQ(inv().take_item_from_inventory("p_tomato", 1), std::nullopt);  // empty inventory

    add("p_tomato", 3);
    // This shared reference keeps the stack alive after the inventory has dropped it, so its
    // quantity can still be read below.
    StackRef held = inv().get_item_by_index(0);
    inv().connect_update_box_signal(box);
    EXPECT_EQ(inv().take_item_from_inventory("p_tomato", 3), 3);
    EXPECT_TRUE(stacks().empty());
    EXPECT_EQ(held->quantity, 0) << "a box holding the stack must see it used up";
    EXPECT_EQ(box.updates, 1);

    // Two stacks of 6 cannot be made with add(), which would fill the first to 10 and leave 2 in
    // the second.
    inv().inventory.replace(
        {std::make_shared<InventoryStack>(InventoryStack{game->ItemsDatabase->get_item_by_id("p_tomato"), 6}),
         std::make_shared<InventoryStack>(
             InventoryStack{game->ItemsDatabase->get_item_by_id("p_tomato"), 6})});
    // The inventory holds 12 units, but neither stack holds 8 or even 7. Units are not gathered
    // from several stacks, and a refused take must leave both as they were.
    EXPECT_EQ(inv().take_item_from_inventory("p_tomato", 8), std::nullopt);
    EXPECT_EQ(inv().take_item_from_inventory("p_tomato", 7), std::nullopt);
    EXPECT_EQ(stacks(), (Stacks{{"p_tomato", 6}, {"p_tomato", 6}}));
    // Zero is refused with nullopt too, not answered with 0.
    EXPECT_EQ(inv().take_item_from_inventory("p_tomato", 0), std::nullopt);
    EXPECT_EQ(inv().take_item_from_inventory("p_tomato", -4), std::nullopt);
    EXPECT_EQ(stacks(), (Stacks{{"p_tomato", 6}, {"p_tomato", 6}})) << "a negative take must not add units";
}

TEST_F(InventoryTest, RefusedAdditionsChangeNothingAndFireNoChange) {
    struct Listener : engine::Receiver {
        int changes = 0;
    } listener;
    inv().inventory.inventory_changed.connect(listener, "count",
                                              [&](const Inventory&) { ++listener.changes; });
    // Each case must be turned down before the list changes, with a log line that contains the
    // given words. The last quantity is one unit over the limit for a single addition.
    struct Case {
        const char* id;
        int quantity;
        Zone zone;
        const char* line;
    } cases[] = {
        {"p_tomato", 0, Zone::FARM, "Cant add 0 or less item quantity"},
        {"p_tomato", -3, Zone::FARM, "Cant add 0 or less item quantity"},
        {"p_banana", 2, Zone::FARM, "Item with id:p_banana not found"},
        {"p_tomato", InventoryManager::MAX_UNITS_PER_ADD + 1, Zone::FARM, "at once"},
    };
    for (const auto& c : cases) {
        add(c.id, c.quantity, c.zone);
        EXPECT_TRUE(log.contains(c.line)) << c.line;
    }
    EXPECT_TRUE(stacks().empty());
    // inventory_changed must not fire for a refusal, or listeners would react to a change that
    // never happened.
    EXPECT_EQ(listener.changes, 0);
}

TEST_F(InventoryTest, UnknownIndicesAreReportedAndChangeNothing) {
    add("p_tomato", 2);
    EXPECT_EQ(inv().get_item_by_index(5), nullptr);
    EXPECT_EQ(inv().get_item_by_index(-1), nullptr);
    inv().remove_item_by_index(3);
    // A stack that the inventory never held, so removing it must find no match and leave the list
    // alone.
    InventoryStack stranger;
    inv().remove_item_by_object(&stranger);
    EXPECT_EQ(stacks().size(), 1u);
}

TEST_F(InventoryTest, RemovingAStackByObjectKeepsTheOthersInOrder) {
    add("p_tomato", 1);
    add("p_corn", 1);
    add("p_carrot", 1);
    // The temporary reference lives until the end of this statement, which keeps the raw pointer
    // valid during the call.
    inv().remove_item_by_object(inv().get_item_by_index(1).get());
    EXPECT_EQ(stacks(), (Stacks{{"p_tomato", 1}, {"p_carrot", 1}}));
    EXPECT_EQ(inv().get_items_by_zone(Zone::FARM).size(), 2u);
    EXPECT_TRUE(inv().get_items_by_zone(Zone::PLANE).empty());
}

TEST(InventoryRecord, ANonStackableGoodMakesAStackPerUnit) {
    Item_class single;
    single.ID = "x_single";
    single.zone = Zone::FARM;
    single.stackable = false;
    Inventory inventory;
    // Three additions of one unit must stay three stacks of 1. A stackable good would be gathered
    // in one stack of 3.
    for (int i = 0; i < 3; ++i) inventory.add_item(single, 1, false);
    ASSERT_EQ(inventory._items.size(), 3u);
    for (const auto& s : inventory._items) EXPECT_EQ(s->quantity, 1);
}

TEST_F(InventoryTest, RandomQuantStaysInBoundsAndIsRepeatableForASeed) {
    for (int i = 0; i < 100; ++i) EXPECT_EQ(inv().random_quant(1, 1), 1);
    std::set<int> seen;
    std::vector<int> first;
    for (int i = 0; i < 300; ++i) {
        int v = inv().random_quant(2, 5);
        ASSERT_GE(v, 2);
        ASSERT_LE(v, 5);
        seen.insert(v);
        first.push_back(v);
    }
    // With 300 draws from the four values 2 to 5, each must have turned up, so both bounds are
    // included.
    EXPECT_EQ(seen.size(), 4u);
    // Bounds in the wrong order must still give at least 1. This draw comes after the recorded
    // ones, so it does not disturb the comparison below.
    EXPECT_EQ(inv().random_quant(3, 1) >= 1, true);

    testing::TestGame again;  // same seed
    // Repeats the hundred calls made at the start of the test, so that both games stand at the
    // same point of their random sequence before the compared draws begin.
    for (int i = 0; i < 100; ++i) again->InventoryManager->random_quant(1, 1);
    std::vector<int> second;
    for (int i = 0; i < 300; ++i) second.push_back(again->InventoryManager->random_quant(2, 5));
    EXPECT_EQ(first, second);
}

// --- the inventory file ---

TEST_F(InventoryTest, TheFileRoundTripsThroughARestart) {
    add("p_tomato", 14);
    add("p_egg", 3, Zone::PLANE);
    add("c_jelly", 1, Zone::CAVE);
    // The goods come from three zones and the tomatoes lie in two stacks, 10 + 4, so the
    // comparison also shows that the split and the order are kept.
    const auto before = game->dump()["inventory"];
    game.restart();
    EXPECT_TRUE(log.contains("Inventory found and loaded"));
    EXPECT_EQ(game->dump()["inventory"], before);
    // Every stack points at the catalogue's own record again.
    for (const auto& s : game->InventoryManager->get_items())
        EXPECT_EQ(s->item_reference, game->ItemsDatabase->get_item_by_id(s->item_reference->ID));
}

TEST_F(InventoryTest, AFirstStartFindsNoInventory) {
    // A second game is started here because the fixture's own first start was over before the log
    // began to capture.
    testing::TestGame fresh;
    EXPECT_TRUE(fresh->InventoryManager->get_items().empty());
    EXPECT_TRUE(log.contains("Inventory not found"));
}

TEST_F(InventoryTest, BadLinesAreLoggedAndSkippedAndTheOriginalIsKeptAside) {
    // Only the first and the last line can be loaded. A quantity must be a whole number above zero
    // and within range, so 0, 2.5, the text "5" and 1e30 are refused. 25.0 counts as whole and is
    // split into 10 + 10 + 5.
    game.files().write(InventoryManager::INVENTORY_FILE,
                       "{\"item\":\"p_tomato\",\"quantity\":4}\n"
                       "not json at all\n"
                       "{\"item\":\"p_banana\",\"quantity\":2}\n"
                       "{\"item\":\"p_corn\",\"quantity\":0}\n"
                       "{\"item\":\"p_corn\",\"quantity\":2.5}\n"
                       "{\"item\":\"p_corn\",\"quantity\":\"5\"}\n"
                       "{\"item\":\"p_corn\",\"quantity\":1e30}\n"
                       "[1,2,3]\n"
                       "{\"quantity\":3}\n"
                       "{\"item\":\"p_carrot\",\"quantity\":25.0}\n");
    // Counts by the start of the name, so a copy kept aside is found whatever follows "inventory"
    // in its name.
    auto inventory_files = [&] {
        int n = 0;
        for (const auto& name : game.files().list()) n += name.rfind("inventory", 0) == 0 ? 1 : 0;
        return n;
    };
    // Taken after the damaged file is written, so that file is already counted and the restart may
    // add exactly one more.
    const int files_before = inventory_files();
    game.restart();
    EXPECT_EQ(stacks(), (Stacks{{"p_tomato", 4}, {"p_carrot", 10}, {"p_carrot", 10}, {"p_carrot", 5}}));
    EXPECT_TRUE(log.contains("inventory line 2"));
    EXPECT_TRUE(log.contains("p_banana"));
    EXPECT_EQ(inventory_files(), files_before + 1) << "the original was not kept aside";
    // The rewritten file now holds exactly what was loaded.
    game.restart();
    EXPECT_EQ(stacks(), (Stacks{{"p_tomato", 4}, {"p_carrot", 10}, {"p_carrot", 10}, {"p_carrot", 5}}));
}

TEST_F(InventoryTest, AFileThatIsNotTextIsKeptAsideAndTheInventoryStartsEmpty) {
    // The length is given because the bytes contain a zero, at which a string built from the bare
    // literal would end.
    game.files().write(InventoryManager::INVENTORY_FILE, std::string("\xff\xfe\x00\x01", 4));
    game.restart();
    EXPECT_TRUE(stacks().empty());
    EXPECT_TRUE(log.contains("Inventory not found"));
    bool aside = false;
    // The inventory file itself does not count: there must be another file whose name starts with
    // "inventory".
    for (const auto& name : game.files().list())
        aside |= name != InventoryManager::INVENTORY_FILE && name.rfind("inventory", 0) == 0;
    EXPECT_TRUE(aside);
}

TEST_F(InventoryTest, OnlyANewStackOfTheShownZoneIsAnnouncedToTheShopScreen) {
    struct Screen : engine::Receiver {
        std::vector<std::pair<std::string, int>> boxes;
    } screen;
    game->Global->add_box_to_shop.connect(screen, "add_product_box", [&screen](StackRef s) {
        screen.boxes.emplace_back(s->item_reference->ID, s->quantity);
    });
    // The expectation below rests on this: farm goods belong to the zone shown, cave goods do not.
    ASSERT_EQ(game->LevelChanger->current_zone, Zone::FARM);
    add("p_corn", 15);                   // two new stacks: the last one appended is announced
    add("p_corn", 3);                    // a top-up makes no new box
    add("c_brown_mush", 2, Zone::CAVE);  // goods of a zone not shown
    EXPECT_EQ(screen.boxes, (Stacks{{"p_corn", 5}}));
    EXPECT_EQ(stacks(), (Stacks{{"p_corn", 10}, {"p_corn", 8}, {"c_brown_mush", 2}}));
}

TEST_F(InventoryTest, DumpListsStacksInOrder) {
    add("p_corn", 2);
    add("p_tomato", 1);
    EXPECT_EQ(game->dump()["inventory"],
              nlohmann::json::parse(R"([{"item":"p_corn","quantity":2},{"item":"p_tomato","quantity":1}])"));
}

TEST_F(InventoryTest, DriverOperationsReachTheInventory) {
    std::string error;
    auto& ops = game->operations();
    ASSERT_TRUE(ops.call("InventoryManager.add_item", {"p_tomato", 3, "farm"}, error)) << error;
    EXPECT_EQ(ops.call("InventoryManager.take_item_from_inventory", {"p_tomato", 2}, error),
              nlohmann::json(2));
    // One unit is left of the three, so taking 5 is refused. The operation still runs and answers
    // null, unlike the calls with bad arguments below, which give no result at all.
    EXPECT_EQ(ops.call("InventoryManager.take_item_from_inventory", {"p_tomato", 5}, error),
              nlohmann::json(nullptr));
    EXPECT_EQ(ops.call("InventoryManager.check_if_shop_filled", {"farm"}, error), nlohmann::json(false));
    EXPECT_EQ(ops.call("InventoryManager.random_quant", {4, 4}, error), nlohmann::json(4));
    EXPECT_EQ(stacks(), (Stacks{{"p_tomato", 1}}));
    // Bad arguments are refused by the driver, not by a crash.
    EXPECT_FALSE(ops.call("InventoryManager.add_item", {"p_tomato", 1e12, "farm"}, error));
    EXPECT_FALSE(ops.call("InventoryManager.add_item", {"p_tomato"}, error));
    // Neither refused call may have added part of its goods, so the single tomato is still alone.
    EXPECT_EQ(stacks(), (Stacks{{"p_tomato", 1}}));
}

}  // namespace
}  // namespace orvik
