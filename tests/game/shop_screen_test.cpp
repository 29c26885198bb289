// The shop screen, the quest screen and the reward screen, pressed as a player would.
#include <gtest/gtest.h>

#include "Managers/InventoryManager.h"
#include "Managers/QuestManager.h"
#include "Managers/ZoneManager.h"
#include "ScreensFixture.h"
#include "UI/Quest_UI/Quest_UI.h"
#include "UI/Quest_UI/Quest_complete_UI.h"
#include "UI/ScreenOpeners.h"
#include "UI/Shop_UI.h"
#include "UI/shop_box.h"

namespace orvik::testing {
namespace {

// Used to find the screen and as the start of the paths of its buttons, so it changes with the
// screen's name or place in the tree.
constexpr const char* SHOP = "/root/World/UI/Shop_UI";

class ShopScreenTest : public ScreensTest {
protected:
    InventoryManager& inventory() { return *game->InventoryManager; }
    ZoneManager& farm() { return *game->FarmManager; }
    // The shop screen as a tap on the farm's shop opens it.
    UI::Shop_UI& open() {
        UI::open_shop(*game, Zone::FARM);
        frames();
        auto* shop = node_as<UI::Shop_UI>(SHOP);
        // The ASSERT macros need a function that returns nothing, so an EXPECT reports the missing
        // screen here.
        EXPECT_NE(shop, nullptr);
        return *shop;
    }
    // Finds the shop screen again by its path once the frames after a sale have run. Tests go on
    // with this reference and not with the one they held before the sale.
    UI::Shop_UI& reopened() {
        frames();
        return *node_as<UI::Shop_UI>(SHOP);
    }
    // Marks or unmarks a box by pressing its picture, as a tap would. The press reports a refusal
    // through its text, which is shown when the check fails. A failed check ends this helper but
    // not the test that called it.
    void mark(UI::Shop_UI& shop, std::size_t box) {
        auto boxes = shop.boxes();
        ASSERT_LT(box, boxes.size());
        std::string why;
        ASSERT_TRUE(boxes[box]->picture()->press(&why)) << why;
    }
    // Flags in box order, so that one comparison covers the whole screen.
    std::vector<bool> marks(UI::Shop_UI& shop) {
        std::vector<bool> out;
        for (auto* b : shop.boxes()) out.push_back(b->for_sell_flag);
        return out;
    }
    void reach_level(int level) {
        while (global().player_data.level < level) global().add_exp(global().player_data.exp_to_next_level);
    }
};

// Five goods give four boxes in the first row and one in the second at each level. The level
// changes just the covers: 0 covers the second and third rows, 1 the third, and 2 none.
TEST_F(ShopScreenTest, BoxesFillTheRowsTheShopLevelOpens) {
    struct Case {
        int level;
        std::array<std::size_t, 3> boxes_per_row;
        std::array<bool, 3> covered;
    };
    const Case cases[] = {{0, {4, 1, 0}, {false, true, true}},
                          {1, {4, 1, 0}, {false, false, true}},
                          {2, {4, 1, 0}, {false, false, false}}};
    farm().shop_level = 2;  // room for five kinds; each case then looks at another level
    for (const char* good : {"p_tomato", "p_carrot", "p_corn", "p_strawberry", "p_potato"})
        inventory().add_item_to_inventory(good, 2, Zone::FARM);
    inventory().add_item_to_inventory("p_egg", 2, Zone::PLANE);  // another zone's shop
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Written straight to the field, so the stock stays as it is, even where the level would
        // not have room for it.
        farm().shop_level = c.level;
        UI::Shop_UI& shop = open();
        for (int row = 0; row < 3; ++row) {
            std::size_t n = 0;
            // A row may hold other children than boxes, so the boxes are picked out by type.
            for (const auto& child : shop.box_container(row)->children())
                n += dynamic_cast<UI::shop_box*>(child.get()) != nullptr;
            EXPECT_EQ(n, c.boxes_per_row[static_cast<std::size_t>(row)]) << "row " << row + 1;
            EXPECT_EQ(shop.locked(row)->visible(), c.covered[static_cast<std::size_t>(row)])
                << "row " << row + 1;
        }
        EXPECT_EQ(shop.boxes()[4]->item_ref->ID, "p_potato");
        // The box keeps its stack's place in the inventory, counted from 0; the fifth good is at
        // 4.
        EXPECT_EQ(shop.boxes()[4]->inv_array_position, 4);
        // The screen has to be gone before the next case opens its own under the same path.
        shop.close();
        frames();
    }
}

TEST_F(ShopScreenTest, SelectAllFlipsEveryBoxAndTheIncomeFollows) {
    inventory().add_item_to_inventory("p_tomato", 10, Zone::FARM);  // 4 silver each
    inventory().add_item_to_inventory("p_turnip", 2, Zone::FARM);   // 65 silver and 1 gold each
    inventory().add_item_to_inventory("p_tomato", 10, Zone::FARM);
    UI::Shop_UI& shop = open();
    EXPECT_FALSE(shop.est_income()->visible());
    press(std::string(SHOP) + "/Panel/Select_all_Button");
    EXPECT_EQ(marks(shop), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(shop.est_income()->visible());
    // 10 * 4 for each of the two tomato stacks and 2 * 65 for the turnips: 40 + 130 + 40 = 210,
    // with 2 gold from the turnips.
    EXPECT_EQ(shop.income_line(0)->text(), "210");
    EXPECT_EQ(shop.income_line(1)->text(), "2");
    EXPECT_FALSE(shop.income_line(2)->parent()->visible()) << "no gems, no gems line";
    press(std::string(SHOP) + "/Panel/Select_all_Button");
    EXPECT_EQ(marks(shop), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(shop.est_income()->visible());
    // On a mixed screen the button swaps the marks.
    mark(shop, 1);
    // The turnips alone: 2 * 65.
    EXPECT_EQ(shop.income_line(0)->text(), "130");
    press(std::string(SHOP) + "/Panel/Select_all_Button");
    EXPECT_EQ(marks(shop), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(shop.income_line(0)->text(), "80");
    // With the turnips unmarked no gold is left in the sum, so its line goes as well.
    EXPECT_FALSE(shop.income_line(1)->parent()->visible());
}

TEST_F(ShopScreenTest, SendingWithNothingMarkedOnlySetsTheTripLength) {
    inventory().add_item_to_inventory("p_tomato", 10, Zone::FARM);
    // A value other than 15, so that the press is seen to set it.
    global().player_data.travel_timer_max = 7;
    open();
    press(std::string(SHOP) + "/Panel/Buttons_panel/TextureButton");
    EXPECT_EQ(global().player_data.travel_timer_max, 15);
    // The button was pressed without marks, so the cart stays home and the stack stays in the
    // shop.
    EXPECT_FALSE(farm().travel_flag);
    EXPECT_EQ(inventory().get_items().size(), 1u);
    EXPECT_EQ(farm().travel_m_silver, 0);
}

TEST_F(ShopScreenTest, SendingTakesExactlyTheMarkedStacksAndTheCartCountsDown) {
    for (const char* good : {"p_tomato", "p_carrot", "p_corn", "p_strawberry"})
        inventory().add_item_to_inventory(good, 3, Zone::FARM);
    UI::Shop_UI& shop = open();
    // Tomatoes and corn, the first and third of the four stacks.
    mark(shop, 0);
    mark(shop, 2);
    // A factory uses up an unmarked stack while the screen is open.
    inventory().take_item_from_inventory("p_carrot", 3);
    // With the carrots gone the corn moves from place 2 to place 1. The marks have to follow their
    // stacks, or the strawberries would be sold in its stead.
    frames();
    EXPECT_EQ(shop.boxes().size(), 3u);
    press(std::string(SHOP) + "/Panel/Buttons_panel/TextureButton");
    EXPECT_TRUE(farm().travel_flag);
    // Tomatoes at 4 and corn at 14, three of each: 12 + 42 = 54.
    EXPECT_EQ(farm().travel_m_silver, 3 * 4 + 3 * 14);
    UI::Shop_UI& fresh = reopened();
    ASSERT_EQ(fresh.boxes().size(), 1u);
    EXPECT_EQ(fresh.boxes()[0]->item_ref->ID, "p_strawberry");
    EXPECT_EQ(marks(fresh), std::vector<bool>{false}) << "marks are not kept";
    // While the cart is away only the trip shows, counting down to the arrival.
    EXPECT_TRUE(fresh.travel_panel()->visible());
    EXPECT_FALSE(fresh.buttons_panel()->visible());
    EXPECT_EQ(fresh.travel_time()->text(), "00:15");
    for (int i = 0; i < 4; ++i) game->tick();
    // Four of 15 seconds have passed, so the label shows the 11 left while the bar shows the 4
    // gone.
    EXPECT_EQ(fresh.travel_time()->text(), "00:11");
    EXPECT_DOUBLE_EQ(fresh.travel_bar()->value(), 4);
    std::string why;
    // The button sits in the panel hidden during the trip, so the press must be refused.
    EXPECT_FALSE(node_as<engine::Button>(std::string(SHOP) + "/Panel/Buttons_panel/Auto_sell")->press(&why));
    // Twelve more ticks make 16, the one on which the cart pays.
    for (int i = 0; i < 12; ++i) game->tick();
    EXPECT_EQ(global().player_data.silver, 300 + 54);
    EXPECT_TRUE(fresh.buttons_panel()->visible());
}

TEST_F(ShopScreenTest, AutosellSwitchSellsAFullShopOnlyWhenSwitchedOn) {
    for (const char* good : {"p_tomato", "p_carrot", "p_corn", "p_strawberry"})
        inventory().add_item_to_inventory(good, 10, Zone::FARM);
    // Ten of each at 4, 8, 14 and 24 silver: 10 * 50 = 500.
    const long long value = 10 * (4 + 8 + 14 + 24);
    // Switched on before the screen opens, so the first press turns it off and the second one on
    // again.
    global().player_data.autosell = true;
    UI::Shop_UI& shop = open();
    EXPECT_TRUE(shop.l_on()->visible());
    press(std::string(SHOP) + "/Panel/Buttons_panel/Auto_sell");  // now off: nothing is sold
    EXPECT_FALSE(global().get_autosell());
    EXPECT_TRUE(shop.l_off()->visible());
    EXPECT_EQ(inventory().get_items().size(), 4u);
    EXPECT_FALSE(farm().travel_flag);
    press(std::string(SHOP) + "/Panel/Buttons_panel/Auto_sell");  // on: the whole stock goes
    EXPECT_TRUE(inventory().get_items().empty());
    EXPECT_TRUE(farm().travel_flag);
    // The switch sends the cart at once, and the screen then shows the trip.
    EXPECT_TRUE(reopened().travel_panel()->visible());
    for (int i = 0; i < 16; ++i) game->tick();
    EXPECT_EQ(global().player_data.silver, 300 + value);
}

TEST_F(ShopScreenTest, NewStackOfTheShownZoneGetsOneBox) {
    inventory().add_item_to_inventory("p_tomato", 10, Zone::FARM);
    // Opened before the other goods arrive, so their boxes have to be added to a screen already on
    // view.
    UI::Shop_UI& shop = open();
    inventory().add_item_to_inventory("p_carrot", 2, Zone::FARM);
    inventory().add_item_to_inventory("p_egg", 2, Zone::PLANE);
    // Tomatoes and carrots. The egg belongs to the planes zone and gets no box here.
    ASSERT_EQ(shop.boxes().size(), 2u);
    EXPECT_EQ(shop.boxes()[1]->item_ref->ID, "p_carrot");
    // Index 1 is the carrot stack, which already has its box.
    shop.add_product_box(inventory().get_items()[1]);  // announced twice: still one box
    EXPECT_EQ(shop.boxes().size(), 2u);
    inventory().add_item_to_inventory("p_carrot", 1, Zone::FARM);  // tops up the stack
    EXPECT_EQ(shop.boxes()[1]->quantity_label()->text(), "x3");
}

TEST_F(ShopScreenTest, ClientButtonLeadsToTheQuestAndTheRowsFollowTheCounts) {
    UI::Shop_UI& early = open();
    EXPECT_FALSE(early.client_button()->visible()) << "no client before level 3";
    // Raised while the screen is open, so the button has to appear without opening the shop again.
    reach_level(3);
    EXPECT_TRUE(early.client_button()->visible()) << "a level-up brings it";
    early.close();
    frames();
    open();
    press(std::string(SHOP) + "/Panel/Client_button");
    frames();
    // The client button closes the shop as it opens the quest.
    EXPECT_EQ(node(SHOP), nullptr);
    auto* quest = node_as<UI::Quest_UI::Quest_UI>("/root/World/UI/Quest_UI");
    ASSERT_NE(quest, nullptr);
    auto* row = dynamic_cast<UI::Quest_UI::Item_button*>(quest->rows()->children().at(0).get());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(), " x8");
    // Five of the eight asked for leave three on the row.
    game->QuestManager->submit_to_quest("p_tomato", 5);
    EXPECT_EQ(row->text(), " x3");
    // More than the three still needed: the row is finished and removed, and no negative count is
    // left on it. The row pointer is not used after this.
    game->QuestManager->submit_to_quest("p_tomato", 5);
    frames();
    EXPECT_TRUE(quest->rows()->children().empty()) << "what is met leaves the list";
    EXPECT_TRUE(quest->done_hint()->visible());
    // Handing in closes it and shows the reward, which waits for its picture before a tap closes it.
    ASSERT_TRUE(game->QuestManager->check_if_quest_complete());
    frames();
    EXPECT_EQ(node("/root/World/UI/Quest_UI"), nullptr);
    auto* reward = node_as<UI::Quest_UI::Quest_complete_UI>("/root/World/UI/Quest_complete_UI");
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->picture()->glyph(), "🥕");
    // Pressed too early on purpose: the reward must still be there after the next frames.
    press("/root/World/UI/Quest_complete_UI/Panel/Picture");
    frames();
    EXPECT_NE(node("/root/World/UI/Quest_complete_UI"), nullptr) << "not before the picture has landed";
    // The wait in seconds turned into frames at 60 a second, with two to spare so that rounding
    // down cannot end it early.
    frames(static_cast<int>(UI::Quest_UI::Quest_complete_UI::UNLOCK_SECONDS * 60) + 2);
    EXPECT_TRUE(reward->tap_continue()->visible());
    press("/root/World/UI/Quest_complete_UI/Panel/Picture");
    frames();
    EXPECT_EQ(node("/root/World/UI/Quest_complete_UI"), nullptr);
}

}  // namespace
}  // namespace orvik::testing
