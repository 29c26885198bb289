// The quest chain: counting goods, the clients at the shops, handing in at any shop, and the
// stored progress of the current quest.
#include <gtest/gtest.h>

#include "Buildings/shop.h"
#include "Managers/InventoryManager.h"
#include "Managers/ItemsDatabase.h"
#include "Managers/LevelChanger.h"
#include "Managers/PlantDatabase.h"
#include "Managers/QuestManager.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/UiPrefabs.h"
#include "Managers/ZoneManager.h"
#include "Plot_nodes/Scripts/Client.h"
#include "Quests/CurrentQuestFile.h"
#include "ScreensFixture.h"
#include "StoreDoubles.h"
#include "TestGame.h"
#include "engine/Log.h"

namespace orvik::testing {
namespace {

QuestManager& quests(Game& g) {
    return *g.QuestManager;
}
// Returns what the current quest still wants of the item. The -1 for an item it does not want
// keeps that apart from 0, which means fully delivered. The answer moves to another quest as soon
// as the current one is handed in.
int remaining(Game& g, const char* item) {
    return quests(g).current_quest_resource->wanted(item).value_or(-1);
}
void reach_level(Game& g, int level) {
    while (g.Global->player_data.level < level) g.Global->add_exp(g.Global->player_data.exp_to_next_level);
}
// The cast result is dereferenced unchecked, so the zone's shop_node must already be set and be a
// Buildings::shop.
Buildings::shop& shop_of(Game& g, Zone zone) {
    return *dynamic_cast<Buildings::shop*>(g.zone_manager(zone).shop_node);
}
constexpr Zone ALL_ZONES[] = {Zone::FARM, Zone::PLANE, Zone::CAVE};
// Reads the screens from the same dump that UiPrefabs writes as JSON, so the tests name a screen
// by its path and need no access to the screen objects.
std::vector<std::string> open_screens(Game& g) {
    nlohmann::json out;
    g.UiPrefabs->dump(out);
    return out["screens"].get<std::vector<std::string>>();
}
bool has_screen(Game& g, const std::string& path) {
    const auto s = open_screens(g);
    return std::find(s.begin(), s.end(), path) != s.end();
}

TEST(QuestChain, OneQuestPerThirdLevelRewardsItsCrop) {
    TestGame g;
    const std::pair<int, const char*> chain[] = {
        {3, "p_carrot"},       {6, "p_corn"},         {9, "p_strawberry"},    {12, "p_potato"},
        {15, "p_turnip"},      {18, "p_sheep"},       {21, "p_cow"},          {24, "p_turtle"},
        {27, "p_mooffalo"},    {30, "p_antelope"},    {33, "c_cave_berries"}, {36, "c_ore_spud"},
        {39, "c_ghost_fruit"}, {42, "c_jelly_berry"}, {45, "c_gem_spud"}};
    ASSERT_EQ(quests(*g).quests().size(), 15u);
    for (const auto& [level, reward] : chain) {
        SCOPED_TRACE(level);
        const quest_res* q = quests(*g).get_quest_by_level(level);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->reward, reward);
        EXPECT_FALSE(q->is_met());
        // This asks whether the quest has an entry in the table of completed quests, not whether
        // it is done.
        EXPECT_TRUE(quests(*g).quests_complete.has(q->key()));
        EXPECT_FALSE(g->PlantDatabase->availability.is_available(reward));
        for (const auto& [item, amount] : q->items_needed) {
            const Item_class* record = g->ItemsDatabase->get_item_by_id(item);
            ASSERT_NE(record, nullptr) << item;
            EXPECT_GT(amount, 0);
            // Farm products are never counted, so no quest may ask for one.
            EXPECT_FALSE(record->zone == Zone::FARM && item.rfind("f_", 0) == 0) << item;
        }
    }
    EXPECT_EQ(quests(*g).get_quest_by_level(4), nullptr);
    // The first quest is current from the start, at a level below 3. Being current does not mean
    // that its client has come.
    EXPECT_EQ(quests(*g).current_quest, "3");
}

TEST(QuestCounting, CountsClampAtZeroAndOnlyFromTheQuestsLevel) {
    struct Case {
        const char* name;
        int level;
        const char* item;
        int quant;
        int tomatoes_left;
        bool counted;
    };
    // Quest "3" wants 8 tomatoes.
    const Case cases[] = {
        {"before the quest has come", 2, "p_tomato", 5, 8, false},
        {"at the quest's level", 3, "p_tomato", 5, 3, true},
        {"more than wanted", 3, "p_tomato", 12, 0, true},
        {"a good the quest does not want", 3, "p_carrot", 5, 8, false},
        {"no goods", 3, "p_tomato", 0, 8, false},
        {"a negative amount", 3, "p_tomato", -4, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case, so that every count starts from 8 again.
        TestGame g;
        reach_level(*g, c.level);
        EXPECT_EQ(quests(*g).submit_to_quest(c.item, c.quant), c.counted);
        EXPECT_EQ(remaining(*g, "p_tomato"), c.tomatoes_left);
    }
}

TEST(QuestCounting, MetQuestChangesTheSignsAndCountsNoMore) {
    TestGame g;
    reach_level(*g, 3);
    engine::Receiver sign;
    int completed = 0, captions = 0;
    quests(*g).change_quest_sign_to_complete.connect(sign, "sign_completed", [&] { ++completed; });
    quests(*g).update_UI_captions.connect(sign, "update_caption", [&] { ++captions; });
    // Seven of eight leaves one tomato, so the quest is not met yet. The next seven bring it to 0
    // and complete it, with the surplus dropped.
    quests(*g).submit_to_quest("p_tomato", 7);
    EXPECT_EQ(completed, 0);
    quests(*g).submit_to_quest("p_tomato", 7);
    EXPECT_EQ(completed, 1);
    // The captions are refreshed once for each delivery that counted. The third delivery finds the
    // quest met, returns false and refreshes nothing.
    EXPECT_EQ(captions, 2);
    EXPECT_FALSE(quests(*g).submit_to_quest("p_tomato", 1));
    EXPECT_EQ(captions, 2);
    EXPECT_TRUE(quests(*g).check_if_quest_sign_should_be_changed());
    for (Zone zone : ALL_ZONES)
        EXPECT_EQ(shop_of(*g, zone).client()->sign(), shop_of(*g, zone).client()->quest_completed);
}

TEST(QuestClients, ReachingTheLevelCallsTheClientAtEveryShop) {
    TestGame g;
    // One level short of the first quest, no zone may have a client. This makes the check at level
    // 3 prove that the level-up called them.
    reach_level(*g, 2);
    for (Zone zone : ALL_ZONES) EXPECT_FALSE(g->zone_manager(zone).quest_here);
    reach_level(*g, 3);
    for (Zone zone : ALL_ZONES) {
        SCOPED_TRACE(zone_word(zone));
        EXPECT_TRUE(g->zone_manager(zone).quest_here);
        EXPECT_TRUE(shop_of(*g, zone).client()->present());
        EXPECT_TRUE(shop_of(*g, zone).client()->sign_shown());
    }
    // A restart places the client standing at once.
    g.restart();
    EXPECT_TRUE(g->FarmManager->quest_here);
    EXPECT_EQ(shop_of(*g, Zone::FARM).client()->moves()->current(), "iddle");
}

TEST(QuestClients, MetQuestIsHandedInByATapOnAnyShop) {
    for (Zone zone : ALL_ZONES) {
        SCOPED_TRACE(zone_word(zone));
        TestGame g;
        reach_level(*g, 28);  // every zone open; quest "3" still waits
        ASSERT_EQ(quests(*g).current_quest, "3");
        // The player is moved to the zone under test first, so that the shop tapped is the one in
        // view.
        g->LevelChanger->goto_zone(zone);
        Buildings::shop& shop = shop_of(*g, zone);
        EXPECT_TRUE(shop.on_tap(shop.global_position()));
        EXPECT_TRUE(has_screen(*g, "UI/Shop_UI")) << "not met: the tap opens the shop";
        EXPECT_FALSE(quests(*g).is_quest_complete("3"));

        quests(*g).submit_to_quest("p_tomato", 8);
        // Counted with the shop screen from the first tap already open, so the one extra screen
        // below can only come from the hand-in.
        const auto screens_before = open_screens(*g).size();
        EXPECT_TRUE(shop.on_tap(shop.global_position()));
        g->frame(0);
        EXPECT_TRUE(quests(*g).is_quest_complete("3"));
        EXPECT_TRUE(g->PlantDatabase->availability.is_available("p_carrot"));
        EXPECT_TRUE(has_screen(*g, "UI/Quest_UI/Quest_complete_UI"));
        EXPECT_EQ(open_screens(*g).size(), screens_before + 1) << "the hand-in opens no shop screen";
        // Level 28 already reaches quest "6": its client is back at every shop at once.
        EXPECT_EQ(quests(*g).current_quest, "6");
        // Eight carrots is the full demand of quest "6": the tomatoes delivered before do not
        // carry over.
        EXPECT_EQ(remaining(*g, "p_carrot"), 8);
        for (Zone z : ALL_ZONES) {
            EXPECT_TRUE(g->zone_manager(z).quest_here) << zone_word(z);
            EXPECT_EQ(shop_of(*g, z).client()->moves()->current(), "walk_in") << zone_word(z);
        }
    }
}

TEST(QuestClients, NextClientWaitsForItsLevel) {
    TestGame g;
    reach_level(*g, 3);
    quests(*g).submit_to_quest("p_tomato", 8);
    // Hands the quest in directly, without a tap. The current quest moves on to "6" at once, while
    // the player is still at level 3 and its client has to wait.
    ASSERT_TRUE(quests(*g).check_if_quest_complete());
    EXPECT_EQ(quests(*g).current_quest, "6");
    for (Zone zone : ALL_ZONES) {
        EXPECT_FALSE(g->zone_manager(zone).quest_here);
        EXPECT_EQ(shop_of(*g, zone).client()->moves()->current(), "walk_out");
        EXPECT_FALSE(shop_of(*g, zone).client()->sign_shown()) << "a client walking away shows no sign";
    }
    // A second call has nothing to hand in, because the current quest is now "6" and still wants
    // its carrots.
    EXPECT_FALSE(quests(*g).check_if_quest_complete());
    EXPECT_FALSE(quests(*g).submit_to_quest("p_carrot", 3)) << "quest 6 has not come yet";
    reach_level(*g, 6);
    EXPECT_TRUE(g->FarmManager->quest_here);
    EXPECT_TRUE(quests(*g).submit_to_quest("p_carrot", 3));
}

TEST(QuestClients, AfterTheLastQuestNoClientComesAndShopsOpen) {
    TestGame g;
    // Marks the whole chain as done before the level rises, so that the level-ups find no quest
    // left to choose. Level 46 lies past the last quest, which comes at 45.
    for (const auto& [key, done] : quests(*g).quests_complete.entries())
        quests(*g).quests_complete.set(key, true);
    reach_level(*g, 46);
    EXPECT_EQ(quests(*g).get_next_quest(), std::nullopt);
    EXPECT_FALSE(g->FarmManager->quest_here);
    EXPECT_FALSE(quests(*g).submit_to_quest("p_tomato", 5));
    Buildings::shop& shop = shop_of(*g, Zone::FARM);
    shop.on_tap(shop.global_position());
    EXPECT_TRUE(has_screen(*g, "UI/Shop_UI"));
}

TEST(StoredQuest, ProgressSurvivesARestartAndBelongsToItsQuest) {
    TestGame g;
    reach_level(*g, 3);
    quests(*g).submit_to_quest("p_tomato", 5);
    g.restart();
    // Five of the eight tomatoes were counted before the restart, so 3 must come back from the
    // file and not the catalogue's 8.
    EXPECT_EQ(remaining(*g, "p_tomato"), 3);
    quests(*g).submit_to_quest("p_tomato", 3);
    ASSERT_TRUE(quests(*g).check_if_quest_complete());
    // Quest "6" starts from the catalogue; the file still holds quest "3" until a count changes.
    g.restart();
    EXPECT_EQ(quests(*g).current_quest, "6");
    EXPECT_EQ(remaining(*g, "p_carrot"), 8);
    EXPECT_EQ(quests(*g).get_quest_by_level(3)->wanted("p_tomato"), 8) << "the catalogue stays as read";
}

TEST(StoredQuest, FileIsCheckedAgainstTheCatalogue) {
    struct Case {
        const char* name;
        const char* text;
        int tomatoes_left;
        bool kept_aside;
    };
    // A result of 8 means the stored progress was not used. The file may also be partly used: with
    // a wrong reward or an unwanted good, the valid tomato amount still counts although the file
    // is set aside. A file for another quest and an amount above the demand are passed over with
    // the file left in place.
    const Case cases[] = {
        {"the game's own",
         R"({"level_needed":3,"items_needed":{"p_tomato":3},"reward":"p_carrot","xp_reward":0})", 3, false},
        {"an earlier quest's", R"({"level_needed":6,"items_needed":{"p_carrot":1},"reward":"p_corn"})", 8,
         false},
        {"not JSON", "{\"level_needed\":3,", 8, true},
        {"not text", "\xff\xfe\x01", 8, true},
        {"a negative amount", R"({"level_needed":3,"items_needed":{"p_tomato":-5},"reward":"p_carrot"})", 8,
         true},
        {"more than asked", R"({"level_needed":3,"items_needed":{"p_tomato":99},"reward":"p_carrot"})", 8,
         false},
        {"another reward", R"({"level_needed":3,"items_needed":{"p_tomato":0},"reward":"c_gem_spud"})", 0,
         true},
        {"a good not wanted", R"({"level_needed":3,"items_needed":{"p_tomato":2,"c_gem_spud":0}})", 2, true},
        {"no amounts", R"({"level_needed":3,"reward":"p_carrot"})", 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto store = engine::make_memory_file_store();
        // Written before the game is built, because the game reads the stored quest as it starts.
        store->write(QuestManager::CURRENT_QUEST_FILE, c.text);
        TestGame g(store.get());
        EXPECT_EQ(remaining(*g, "p_tomato"), c.tomatoes_left);
        // A file kept aside is no longer found under its own name, which is how the test sees it.
        EXPECT_EQ(store->exists(QuestManager::CURRENT_QUEST_FILE), !c.kept_aside);
        // A changed file can hand in nothing but the quest's own reward.
        reach_level(*g, 3);
        // The return value is ignored on purpose: where the file already left 0 tomatoes, the
        // delivery counts nothing, yet the quest is met and can be handed in.
        quests(*g).submit_to_quest("p_tomato", 8);
        ASSERT_TRUE(quests(*g).check_if_quest_complete());
        EXPECT_TRUE(g->PlantDatabase->availability.is_available("p_carrot"));
        EXPECT_FALSE(g->PlantDatabase->availability.is_available("c_gem_spud"));
    }
}

TEST(StoredQuest, FullDiskLosesNoCountedGoods) {
    FlakyStore store;
    TestGame g(&store);
    reach_level(*g, 3);
    quests(*g).submit_to_quest("p_tomato", 2);
    g->SaveLoadManager->commit();
    // From here the two copies part: the file stays at 8 - 2 = 6 tomatoes while the game counts on
    // to 3.
    store.fail_writes = true;
    quests(*g).submit_to_quest("p_tomato", 3);
    g->SaveLoadManager->commit();
    // The expected text comes from the game's own encoder, so the check does not depend on the
    // layout of the file. Fields not set in the lambda keep the defaults of quest_res, which must
    // match quest "3" for the texts to be equal.
    EXPECT_EQ(store.read(QuestManager::CURRENT_QUEST_FILE).value_or(""), encode_current_quest([] {
                  quest_res q;
                  q.items_needed = {{"p_tomato", 6}};
                  q.reward = "p_carrot";
                  return q;
              }()));
    // A level-up chooses the quest again: the counts in hand stay, not the file's older ones.
    reach_level(*g, 4);
    EXPECT_EQ(remaining(*g, "p_tomato"), 3);
    store.fail_writes = false;
    // Once writing works again, a new count stores the full state: 3 - 1 = 2 survives the restart,
    // including the three tomatoes whose write had failed.
    quests(*g).submit_to_quest("p_tomato", 1);
    g.restart();
    EXPECT_EQ(remaining(*g, "p_tomato"), 2);
}

}  // namespace
}  // namespace orvik::testing
