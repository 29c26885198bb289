// The factory screen: which slots it opens, its pause controls, the recipe chooser and the bars.
#include <gtest/gtest.h>

#include "Managers/FactoryManager.h"
#include "Managers/InventoryManager.h"
#include "Managers/QuestManager.h"
#include "Managers/UiPrefabs.h"
#include "Managers/ZoneManager.h"
#include "ScreensFixture.h"
#include "UI/FactoryProduction_Choose.h"
#include "UI/Factory_Button.h"
#include "UI/Factory_UI.h"
#include "UI/ScreenOpeners.h"

namespace orvik::testing {
namespace {

constexpr const char* SCREEN = "/root/World/UI/Factory_UI";

class FactoryScreen : public ScreensTest {
protected:
    ZoneManager& zone(Zone z = Zone::FARM) { return game->zone_manager(z); }
    factorySlot& slot(int id, Zone z = Zone::FARM) { return *zone(z).get_slot_data(id); }
    // EXPECT and not ASSERT, since a fatal assertion can only stand in a function returning void;
    // on a wrong screen type the caller gets null and the test goes on.
    UI::Factory_UI* open(Zone z = Zone::FARM) {
        auto* s = dynamic_cast<UI::Factory_UI*>(UI::open_factory(*game, z));
        EXPECT_NE(s, nullptr);
        return s;
    }
    UI::Factory_Button* button(int id) {
        return node_as<UI::Factory_Button>(std::string(SCREEN) + "/Panel/slot_" + std::to_string(id));
    }
    std::string slot_path(int id) { return std::string(SCREEN) + "/Panel/slot_" + std::to_string(id); }
    // Ids of the buttons that can be pressed, in rising order. Ids without a button are passed
    // over, so it serves a factory of four slots too. On the way it checks that locked(), which
    // holds the pause controls, shows exactly on the enabled buttons.
    std::vector<int> enabled() {
        std::vector<int> out;
        for (int id = 1; id <= 8; ++id)
            if (auto* b = button(id); b && !b->texture_button()->disabled()) {
                EXPECT_TRUE(b->locked()->visible()) << "slot " << id << " has its pause controls";
                out.push_back(id);
            } else if (b) {
                EXPECT_FALSE(b->locked()->visible()) << "slot " << id << " shows no pause controls";
            }
        return out;
    }
    std::vector<std::string> screens() {
        nlohmann::json d;
        game->UiPrefabs->dump(d);
        return d["screens"].get<std::vector<std::string>>();
    }
};

TEST_F(FactoryScreen, LevelOneOpensSlotsOneTwoFiveSixOnTheFarmAndOneTwoElsewhere) {
    // Level 50 takes the player's level out of play, leaving the factory's level to decide which
    // slots open.
    global().player_data.level = 50;
    zone().factory_level = 1;
    open();
    EXPECT_EQ(enabled(), (std::vector<int>{1, 2, 5, 6}));
    // queue_free only marks the farm's screen; the frames after it remove it, so that the plane's
    // screen does not open beside it and lookups by path find the right one.
    node(SCREEN)->queue_free();
    frames();
    zone(Zone::PLANE).factory_level = 1;
    open(Zone::PLANE);
    EXPECT_EQ(enabled(), (std::vector<int>{1, 2}));
    EXPECT_EQ(button(5), nullptr) << "the plane's factory has one row of four";
}

// Here the player's level is the bar: it stays at the fixture's start value, below the 5 that slot
// 2 asks for, so even a level 3 factory opens no more than slots 1 and 5.
TEST_F(FactoryScreen, ASlotAboveThePlayersLevelStaysShutAndSaysWhy) {
    zone().factory_level = 3;
    open();
    EXPECT_EQ(enabled(), (std::vector<int>{1, 5}));
    EXPECT_EQ(button(2)->name_label()->text(), "Opens at lvl.5");
}

TEST_F(FactoryScreen, ChooserOffersQuestRecipesOnlyAfterTheirQuest) {
    zone().factory_level = 0;
    open();
    press(slot_path(1) + "/TextureButton");
    auto* chooser = node_as<UI::FactoryProduction_Choose>(std::string(SCREEN) + "/FactoryProduction_Choose");
    ASSERT_NE(chooser, nullptr);
    EXPECT_NE(chooser->card()->find_child("f_ketchup"), nullptr);
    EXPECT_EQ(chooser->card()->find_child("f_carrot_sticks"), nullptr);
    chooser->close();
    // The flag is set directly, keyed by the quest's number as text. The chooser is then looked up
    // again, since the first pointer belongs to the closed one.
    game->QuestManager->quests_complete.set("3", true);
    press(slot_path(1) + "/TextureButton");
    frames();
    chooser = node_as<UI::FactoryProduction_Choose>(std::string(SCREEN) + "/FactoryProduction_Choose");
    ASSERT_NE(chooser, nullptr);
    EXPECT_NE(chooser->card()->find_child("f_carrot_sticks"), nullptr);
}

TEST_F(FactoryScreen, PausingAnEmptySlotFlipsItsControlsAndChoosingLaterClearsThePause) {
    zone().factory_level = 0;
    game->InventoryManager->add_item_to_inventory("p_tomato", 3, Zone::FARM);
    open();
    press(slot_path(1) + "/locked/PauseButton");
    EXPECT_TRUE(slot(1).paused);
    EXPECT_TRUE(button(1)->continue_button()->visible());
    EXPECT_FALSE(button(1)->pause_button()->visible());
    // The test asks for no tick or quit between the press and this read, so pressing pause must
    // itself have written the file.
    ASSERT_NE(files().read("fctry.frm"), std::nullopt);
    EXPECT_NE(files().read("fctry.frm")->find("\"paused\":true"), std::string::npos) << "the pause is saved";

    press(slot_path(1) + "/TextureButton");
    press(std::string(SCREEN) + "/FactoryProduction_Choose/Panel/f_ketchup/Button");
    frames();
    EXPECT_EQ(screens(), std::vector<std::string>{"UI/Factory_UI"}) << "a fresh screen, the chooser gone";
    EXPECT_FALSE(slot(1).paused);
    EXPECT_EQ(slot(1).productID, "f_ketchup");
    EXPECT_EQ(button(1)->find_child("TextureButton")->find_child("Icon")->display_text(), "🥫");
    EXPECT_TRUE(button(1)->progress_bar()->visible());
    // The tomatoes are in stock, but the choice alone starts no count; the tick below moves the
    // bar to 1 of 20.
    EXPECT_EQ(button(1)->progress_bar()->value(), 0);
    // The bar follows the product once a second.
    game->tick();
    EXPECT_EQ(button(1)->progress_bar()->value(), 1);
    EXPECT_EQ(button(1)->progress_bar()->max_value(), 20);
}

TEST_F(FactoryScreen, SlotsTellRunningPausedAndMissingApart) {
    global().player_data.level = 50;
    zone().factory_level = 2;
    game->InventoryManager->add_item_to_inventory("p_tomato", 2, Zone::FARM);
    for (int id : {1, 2, 5}) ASSERT_TRUE(game->FactoryManager->choose_recipe(Zone::FARM, id, "f_ketchup"));
    game->tick();  // slots 1 and 2 take the two tomatoes, slot 5 finds none
    // Paused after the tick, so slot 2 already has its tomato and slot 5 is the one that went
    // short.
    slot(2).paused = true;
    open();
    // One tick has passed, yet the label still gives the full 20 seconds and not 00:19.
    EXPECT_EQ(button(1)->status_label()->text(), "00:20");
    EXPECT_EQ(button(2)->status_label()->text(), "Paused");
    EXPECT_EQ(button(5)->status_label()->text(), "Needs");
    EXPECT_EQ(button(5)->find_child("TextureButton")->find_child("Needed")->display_text(), "🍅");
}

TEST_F(FactoryScreen, BackgroundTapCloses) {
    zone().factory_level = 0;
    open();
    // Beside the card, above the title bar.
    game->tree().tap({360, 120});
    // The list is read after frames have run, since a node queued for deletion leaves the tree
    // only then.
    frames();
    EXPECT_TRUE(screens().empty());
}

}  // namespace
}  // namespace orvik::testing
