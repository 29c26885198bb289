// The recipe catalogue, which recipes the chooser offers, and which slots a factory opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CaseNames.h"
#include "FactoryFixture.h"
#include "Managers/ItemsDatabase.h"
#include "Managers/PlantDatabase.h"
#include "Managers/QuestManager.h"
#include "engine/Log.h"

namespace orvik::testing {
namespace {

namespace fs = std::filesystem;

// Tests the recipe catalogue and the two gates in front of it, quests for recipes and levels for
// slots. Recipes reads the shipped data through the fixture's game and checks it against the
// items, the plants and a table of quests. The file test loads a folder of its own into a separate
// manager, so the shipped recipes play no part in it. SlotUsability sets levels directly and asks
// the manager about each slot in turn.
class Recipes : public FactoryFixture {};

TEST_F(Recipes, ShippedRecipesMatchTheQuestTableAndEachZoneCooksItsStartCrop) {
    // Recipe and the key of its quest. Keys are strings, as in the quest manager's record of
    // completed quests.
    const std::pair<const char*, const char*> gated[] = {
        {"f_carrot_sticks", "3"}, {"f_popcorn", "6"},      {"f_jam", "9"},        {"f_chips", "12"},
        {"f_aged_turnip", "15"},  {"p_wool_cloth", "18"},  {"p_butter", "21"},    {"p_mayo_big", "24"},
        {"p_cheese", "27"},       {"p_magic_cloth", "30"}, {"c_cave_jam", "33"},  {"c_cutted_ore", "36"},
        {"c_cutted_ghost", "39"}, {"c_jelly", "42"},       {"c_cutted_gem", "45"}};
    int with_quest = 0;
    for (const auto& rec : g->FactoryManager->recipes()) {
        with_quest += rec.quest_needed.empty() ? 0 : 1;
        // Every good a recipe names is an item of the recipe's own zone, and it has its pictures.
        const Item_class* product = g->ItemsDatabase->get_item_by_id(rec.ID);
        const Item_class* ingredient = g->ItemsDatabase->get_item_by_id(rec.ingredient_ID);
        // Has to be an ASSERT, as both pointers are read on the next lines.
        ASSERT_TRUE(product && ingredient) << rec.ID;
        EXPECT_EQ(product->zone, rec.zone) << rec.ID;
        EXPECT_EQ(ingredient->zone, rec.zone) << rec.ID;
        EXPECT_FALSE(rec.factory_icon.empty() || rec.button_up_texture.empty()) << rec.ID;
    }
    // Together with the loop below this closes the table: its 15 recipes all have a quest, so a
    // sixteenth with a quest would fail here.
    EXPECT_EQ(with_quest, 15);
    for (auto [id, quest] : gated) {
        const Factory_Item_class* rec = g->FactoryManager->get_recipe_by_id(id);
        ASSERT_NE(rec, nullptr) << id;
        EXPECT_EQ(rec->quest_needed, quest) << id;
    }
    for (Zone z : {Zone::FARM, Zone::PLANE, Zone::CAVE}) {
        // The zone's first plant counts as its start crop, so the order of the plant list matters
        // and the list must not be empty.
        const std::string start_good = g->PlantDatabase->get_plants_by_zone(z).front()->product_ID;
        bool cooked = false;
        // One match is enough; the zone's other recipes may need a quest or use another crop.
        for (const Factory_Item_class* rec : g->FactoryManager->get_recipes_by_zone(z))
            cooked |= rec->quest_needed.empty() && rec->ingredient_ID == start_good;
        EXPECT_TRUE(cooked) << zone_word(z) << " has no always-available recipe of " << start_good;
    }
}

TEST_F(Recipes, ChooserOffersAQuestRecipeOnlyOnceItsQuestIsComplete) {
    EXPECT_TRUE(g->FactoryManager->is_recipe_available("f_ketchup"));
    EXPECT_FALSE(g->FactoryManager->is_recipe_available("f_carrot_sticks"));
    // Completing a quest opens its own recipe and no other: popcorn still waits for quest "6".
    g->QuestManager->quests_complete.set("3", true);
    EXPECT_TRUE(g->FactoryManager->is_recipe_available("f_carrot_sticks"));
    EXPECT_FALSE(g->FactoryManager->is_recipe_available("f_popcorn"));
}

TEST(RecipeFiles, BadFilesAreSkippedByName) {
    const fs::path dir = fs::temp_directory_path() / "orvik_recipes_bad";
    // Clears what an interrupted earlier run may have left, which would otherwise be loaded too.
    fs::remove_all(dir);
    // Makes the folder itself and a directory inside it, so the loader also meets an entry that is
    // not a recipe file.
    fs::create_directories(dir / "sub");
    // The stream is a temporary and closes at the end of the statement, so each file is complete
    // before the loader reads it.
    auto write = [&](const char* name, const char* text) { std::ofstream(dir / name) << text; };
    const char* good = R"({"ID":"f_ketchup","zone":"farm","ingredient_ID":"p_tomato","production_time":20,
                           "product_sprite":"🥫"})";
    write("1_good.json", good);
    // The same ID a second time: the first file keeps its place and the later one is reported.
    write("2_again.json", good);
    write("3_moon.json", R"({"ID":"f_jam","zone":"moon","ingredient_ID":"p_strawberry","production_time":9,
                             "product_sprite":"🍯"})");
    write("4_unknown_good.json", R"({"ID":"f_gold","zone":"farm","ingredient_ID":"p_tomato",
                                     "production_time":9,"product_sprite":"🪙"})");
    write("5_no_time.json", R"({"ID":"f_jam","zone":"farm","ingredient_ID":"p_strawberry","production_time":0,
                                "product_sprite":"🍯"})");
    // Starts before the load, so that the loader's messages are caught.
    engine::LogCapture log;
    TestGame g;
    FactoryManager fresh(*g);
    fresh.load_from(dir.string());
    // An ASSERT, because the next check reads the first recipe.
    ASSERT_EQ(fresh.recipes().size(), 1u);
    EXPECT_EQ(fresh.recipes()[0].factory_icon, "🥫") << "a missing picture is the product's";
    for (const char* file : {"2_again.json", "3_moon.json", "4_unknown_good.json", "5_no_time.json"})
        EXPECT_TRUE(log.contains(std::string("recipe file ") + file)) << file;
    fs::remove_all(dir);
}

struct UsableCase {
    Zone zone;
    // -1 stands for a factory not built yet, since 0 is already a working level.
    int factory_level;
    int player_level;
    // The player level asked for by the slot's button; reaching it exactly is enough, as the cave
    // case with 10 and 10 shows.
    int level_needed;
    std::vector<int> usable;  // of slots 1 to 8
};

void PrintTo(const UsableCase& c, std::ostream* os) {
    *os << zone_word(c.zone) << " factory ";
    if (c.factory_level < 0)
        *os << "unbuilt";
    else
        *os << c.factory_level;
    *os << " player " << c.player_level << " button needs " << c.level_needed;
}

class SlotUsability : public FactoryFixture, public ::testing::WithParamInterface<UsableCase> {};

// A factory of level n opens the first n + 1 slots of a row. The farm has two rows, 1 to 4 and 5
// to 8, so level 1 opens 1, 2, 5 and 6; the plane and cave cases open slots of the first row only.
TEST_P(SlotUsability, FactoryLevelOpensSlotsRowByRowAndThePlayerLevelGatesEach) {
    const UsableCase& c = GetParam();
    // Written straight to the zone, so no building countdown has to run.
    zone(c.zone).factory_level = c.factory_level;
    g->Global->player_data.level = c.player_level;
    std::vector<int> usable;
    // Slots are asked in rising order, so the expected lists must be in rising order too.
    for (int id = 1; id <= ZoneManager::FACTORY_SLOT_COUNT; ++id)
        if (g->FactoryManager->is_slot_usable(c.zone, id, c.level_needed)) usable.push_back(id);
    EXPECT_EQ(usable, c.usable);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlotUsability,
    ::testing::Values(UsableCase{Zone::FARM, -1, 50, 1, {}}, UsableCase{Zone::FARM, 0, 50, 1, {1, 5}},
                      UsableCase{Zone::FARM, 1, 50, 1, {1, 2, 5, 6}},
                      UsableCase{Zone::FARM, 3, 50, 1, {1, 2, 3, 4, 5, 6, 7, 8}},
                      UsableCase{Zone::PLANE, 0, 50, 1, {1}}, UsableCase{Zone::PLANE, 1, 50, 1, {1, 2}},
                      UsableCase{Zone::CAVE, 3, 50, 1, {1, 2, 3, 4}},
                      // A button's own level holds even where the factory would open it.
                      UsableCase{Zone::FARM, 3, 9, 10, {}}, UsableCase{Zone::CAVE, 3, 10, 10, {1, 2, 3, 4}}),
    case_names::Printed{});

}  // namespace
}  // namespace orvik::testing
