/*
 * Checks the item and crop catalogues and the table of unlocked crops. One part loads the shipped
 * records through a started game and compares them with the folders on disk and with each other.
 * Another writes small record files into a temporary folder and calls load_from() on an unstarted
 * game, to see what is refused, reported or given a default. The last part covers the availability
 * table: its start values, unlocking, and merging a saved table into it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "Managers/ItemsDatabase.h"
#include "Managers/PlantDatabase.h"
#include "Managers/SaveLoadManager.h"
#include "TestGame.h"
#include "engine/Log.h"

namespace orvik {
namespace {

namespace fs = std::filesystem;

// A data folder of the test's own, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        // The seed and the test name keep the folders of different tests apart.
        path_ = fs::temp_directory_path() /
                ("orvik_catalogue_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left, since a stray record would change the
        // counts.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    void write(const std::string& name, const std::string& text) const {
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before load_from() reads it. Binary mode keeps the bytes exactly as given,
        // which the garbage record relies on.
        std::ofstream(path_ / name, std::ios::binary) << text;
    }
    std::string str() const { return path_.string(); }

private:
    fs::path path_;
};

// Counts regular files directly in the folder, without entering subfolders. A file there that is
// not a record would therefore break the comparison with the catalogue.
std::size_t count_files(const std::string& folder) {
    std::size_t n = 0;
    for (const auto& e : fs::directory_iterator(folder)) n += e.is_regular_file() ? 1 : 0;
    return n;
}

class ShippedCatalogue : public ::testing::Test {
protected:
    // Declared before the game so that it is already capturing while the game is built; otherwise
    // messages about refused records could be missed.
    engine::LogCapture log;
    testing::TestGame game;
};

TEST_F(ShippedCatalogue, EveryRecordLoadsAndEveryProductIsAnItemOfTheCropsZone) {
    const std::string data = game->services().data_dir;
    // The expected size comes from the disk, so adding a valid record needs no change here, while
    // a refused or duplicate one shows up as a difference.
    EXPECT_EQ(game->ItemsDatabase->items().size(), count_files(data + "/Items/Resources"));
    EXPECT_EQ(game->PlantDatabase->plants().size(), count_files(data + "/plants/resources"));
    EXPECT_FALSE(log.contains("item file")) << "a shipped item record was refused";
    EXPECT_FALSE(log.contains("crop file")) << "a shipped crop record was refused";

    for (const ZoneFacts& zone : zones()) {
        auto crops = game->PlantDatabase->get_plants_by_zone(zone.zone);
        EXPECT_EQ(crops.size(), 6u) << zone.word;
        for (const plant_resource* p : crops) {
            const Item_class* product = game->ItemsDatabase->get_item_by_id(p->product_ID);
            ASSERT_NE(product, nullptr) << p->plant_ID;
            // A crop and its product must agree on zone and sprite, because both records carry
            // these values separately.
            EXPECT_EQ(product->zone, p->zone_ID) << p->plant_ID;
            EXPECT_EQ(p->product_sprite, product->sprite) << p->plant_ID;
            EXPECT_TRUE(game->PlantDatabase->availability.contains(p->plant_ID)) << p->plant_ID;
        }
    }
}

TEST_F(ShippedCatalogue, CropsListInUnlockOrderAndStartCropsComeFirst) {
    const std::vector<std::vector<std::string>> expected = {
        {"p_tomato", "p_carrot", "p_corn", "p_strawberry", "p_potato", "p_turnip"},
        {"p_chicken", "p_sheep", "p_cow", "p_turtle", "p_mooffalo", "p_antelope"},
        {"c_brown_mush", "c_cave_berries", "c_ore_spud", "c_ghost_fruit", "c_jelly_berry", "c_gem_spud"}};
    // The rows of the expected table follow the order of zones(): farm, plane, cave. The first
    // crop of each row must also be open from the start.
    for (int z = 0; z < 3; ++z) {
        std::vector<std::string> ids;
        for (const auto* p : game->PlantDatabase->get_plants_by_zone(zones()[z].zone))
            ids.push_back(p->plant_ID);
        EXPECT_EQ(ids, expected[z]);
        EXPECT_TRUE(game->PlantDatabase->availability.is_available(expected[z][0]));
    }
}

TEST_F(ShippedCatalogue, RecipeProductsAreItemsOfTheirZoneAndPicturesAreDistinct) {
    const std::vector<std::pair<std::string, std::string>> products = {
        {"f_ketchup", "farm"},      {"f_carrot_sticks", "farm"}, {"f_popcorn", "farm"},
        {"f_jam", "farm"},          {"f_chips", "farm"},         {"f_aged_turnip", "farm"},
        {"p_mayo", "plane"},        {"p_wool_cloth", "plane"},   {"p_butter", "plane"},
        {"p_mayo_big", "plane"},    {"p_cheese", "plane"},       {"p_magic_cloth", "plane"},
        {"c_mush_stew", "cave"},    {"c_cave_jam", "cave"},      {"c_cutted_ore", "cave"},
        {"c_cutted_ghost", "cave"}, {"c_jelly", "cave"},         {"c_cutted_gem", "cave"}};
    for (const auto& [id, zone] : products) {
        const Item_class* item = game->ItemsDatabase->get_item_by_id(id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_STREQ(zone_word(item->zone), zone.c_str()) << id;
    }
    std::set<std::string> sprites;
    // insert() reports false in its second part for a sprite already seen, so this covers every
    // item in the catalogue, not just the recipe products above.
    for (const auto& item : game->ItemsDatabase->items())
        EXPECT_TRUE(sprites.insert(item.sprite).second) << item.ID;
}

TEST_F(ShippedCatalogue, TheFirstCropRipensFastAndIsCheap) {
    const plant_resource* tomato = game->PlantDatabase->get_plant_by_id("p_tomato");
    ASSERT_NE(tomato, nullptr);
    // Fence 0 grows one point a tick; the first harvest must come well within two minutes.
    EXPECT_LE(tomato->stage_growtime * (tomato->max_stage - 1), 30);
    EXPECT_LE(tomato->base_cost_silver, 10);
}

TEST_F(ShippedCatalogue, LookupsOfUnknownOrEmptyIdentifiersGiveNone) {
    EXPECT_EQ(game->PlantDatabase->get_plant_by_id(""), nullptr);
    EXPECT_EQ(game->PlantDatabase->get_plant_by_id("p_banana"), nullptr);
    EXPECT_EQ(game->ItemsDatabase->get_item_by_id("p_banana"), nullptr);
}

// --- record files that must be refused ---

struct BadFile {
    // Used twice: as the file name to write and as the text that must turn up in the log.
    std::string name;
    std::string text;
};

class RecordFolders : public ::testing::Test {
protected:
    // A game that is not started, so its catalogues are empty until load_from.
    Game game{GameServices{}};
    TempFolder folder;
    // Declared after the game, so it holds messages from the loading done in the test and none
    // from the game's construction.
    engine::LogCapture log;
};

TEST_F(RecordFolders, BadItemFilesAreReportedByNameAndSkipped) {
    // The number prefixes matter for the duplicate: 08 claims the same identifier for the cave,
    // and the farm zone checked below shows that the first record by name is the one kept.
    folder.write("00_good.json", R"({"ID":"x_good","zone":"farm","sprite":"🍏"})");
    // Each record spoils one thing: syntax, a required field, its type, the outer shape, extreme
    // nesting, a repeated identifier or having any content at all.
    const BadFile bad[] = {
        {"01_not_json.json", "{\"ID\": \"x_broken\""},
        {"02_no_zone.json", R"({"ID":"x_nozone","sprite":"🍏"})"},
        {"03_other_zone.json", R"({"ID":"x_moon","zone":"moon","sprite":"🍏"})"},
        {"04_id_number.json", R"({"ID":12,"zone":"farm","sprite":"🍏"})"},
        {"05_no_sprite.json", R"({"ID":"x_nosprite","zone":"farm"})"},
        {"06_array.json", R"([{"ID":"x_array","zone":"farm","sprite":"🍏"}])"},
        {"07_deep.json",
         "{\"ID\":\"x_deep\",\"zone\":\"farm\",\"sprite\":\"🍏\",\"x\":" + std::string(5000, '[')},
        {"08_duplicate.json", R"({"ID":"x_good","zone":"cave","sprite":"🍎"})"},
        {"09_empty.json", ""},
    };
    for (const auto& b : bad) folder.write(b.name, b.text);
    fs::create_directories(fs::path(folder.str()) / "sub");
    // Valid in itself, so its absence from the catalogue shows that subfolders are not searched.
    folder.write("sub/10_nested.json", R"({"ID":"x_nested","zone":"farm","sprite":"🍏"})");

    game.ItemsDatabase->load_from(folder.str());

    ASSERT_EQ(game.ItemsDatabase->items().size(), 1u);
    EXPECT_EQ(game.ItemsDatabase->get_item_by_id("x_good")->zone, Zone::FARM);
    for (const auto& b : bad) EXPECT_TRUE(log.contains(b.name)) << b.name << " was not reported";
    EXPECT_EQ(game.ItemsDatabase->get_item_by_id("x_nested"), nullptr);
}

TEST_F(RecordFolders, ItemDefaultsAndBadOptionalFields) {
    folder.write("a.json", R"({"ID":"x_plain","zone":"plane","sprite":"🍏"})");
    // A stack size of 0, a fractional price and a text in place of a boolean fall back to 10, 0
    // and true. The valid cost_gold beside them is still taken, so fields are judged one by one.
    folder.write("b.json", R"({"ID":"x_odd","zone":"plane","sprite":"🍏","max_stack_size":0,"cost_silver":2.5,
                               "stackable":"no","cost_gold":3})");
    game.ItemsDatabase->load_from(folder.str());
    const Item_class* plain = game.ItemsDatabase->get_item_by_id("x_plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->max_stack_size, 10);
    EXPECT_EQ(plain->cost_silver, 0);
    EXPECT_TRUE(plain->stackable);
    // A bad optional field is logged and keeps its default; the record still loads.
    const Item_class* odd = game.ItemsDatabase->get_item_by_id("x_odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->max_stack_size, 10);
    EXPECT_EQ(odd->cost_silver, 0);
    EXPECT_TRUE(odd->stackable);
    EXPECT_EQ(odd->cost_gold, 3);
    EXPECT_TRUE(log.contains("max_stack_size"));
}

TEST_F(RecordFolders, BadCropFilesAreReportedByNameAndSkipped) {
    // No items are loaded in this test, so the crop is accepted although its product is not in the
    // item catalogue; load_from() does not look that up.
    folder.write("00_good.json",
                 R"({"plant_ID":"x_crop","zone_ID":"cave","product_ID":"x_good","product_sprite":"🍏"})");
    // The third record has every required field but a minimum of 5 over a maximum of 2, a range
    // with no valid quantity. The last one is not valid UTF-8.
    const BadFile bad[] = {
        {"01_no_product.json", R"({"plant_ID":"x_a","zone_ID":"cave","product_sprite":"🍏"})"},
        {"02_no_zone.json", R"({"plant_ID":"x_b","product_ID":"x_good","product_sprite":"🍏"})"},
        {"03_min_above_max.json",
         R"({"plant_ID":"x_c","zone_ID":"cave","product_ID":"x_good","product_sprite":"🍏",
                                      "product_quantity_min":5,"product_quantity_max":2})"},
        {"04_garbage.json", "\xff\xfe not text"},
    };
    for (const auto& b : bad) folder.write(b.name, b.text);
    game.PlantDatabase->load_from(folder.str());

    ASSERT_EQ(game.PlantDatabase->plants().size(), 1u);
    const plant_resource* p = game.PlantDatabase->get_plant_by_id("x_crop");
    ASSERT_NE(p, nullptr);
    // The good record leaves these four out, so they show the defaults.
    EXPECT_EQ(p->stage_growtime, 15);
    EXPECT_EQ(p->max_stage, 4);
    EXPECT_EQ(p->base_cost_silver, 5);
    EXPECT_EQ(p->exp_for_gather, 15);
    for (const auto& b : bad) EXPECT_TRUE(log.contains(b.name)) << b.name << " was not reported";
    // A crop the start table lacks still gets an entry, so a quest can unlock it.
    EXPECT_TRUE(game.PlantDatabase->availability.contains("x_crop"));
    EXPECT_FALSE(game.PlantDatabase->availability.is_available("x_crop"));
}

TEST_F(RecordFolders, AMissingFolderIsReportedAndLeavesTheCatalogueEmpty) {
    // A folder that does not exist must end in a log line and an empty catalogue, not in an
    // exception that stops the game.
    game.ItemsDatabase->load_from(folder.str() + "/nothing_here");
    EXPECT_TRUE(game.ItemsDatabase->items().empty());
    EXPECT_TRUE(log.contains("nothing_here"));
}

// --- availability ---

TEST(Availability, StartTableHasTheEighteenCropsInOrderWithThreeStartCrops) {
    Availability a = Availability::start_table();
    // Asserted before the entries are indexed, so a short table fails here instead of being read
    // past its end.
    ASSERT_EQ(a.entries().size(), 18u);
    // The table has its own order, which is not the unlock order: the antelope comes first here
    // but last among the crops of its zone.
    EXPECT_EQ(a.entries().front().first, "p_antelope");
    EXPECT_EQ(a.entries()[5].first, "p_corn");
    EXPECT_EQ(a.entries().back().first, "p_turtle");
    std::set<std::string> open;
    for (const auto& [id, v] : a.entries())
        if (v) open.insert(id);
    EXPECT_EQ(open, (std::set<std::string>{"p_tomato", "p_chicken", "c_brown_mush"}));
}

TEST_F(ShippedCatalogue, UnlockPlantSetsTheEntryAndSavesOnlyForKnownCrops) {
    const std::size_t writes = game.files().writes;
    EXPECT_FALSE(game->PlantDatabase->unlock_plant("p_banana"));
    // commit() runs before the counter is read, so a save that was merely requested and still
    // pending would show up as a write.
    game->SaveLoadManager->commit();
    EXPECT_EQ(game.files().writes, writes) << "a refused unlock must save nothing";

    EXPECT_TRUE(game->PlantDatabase->unlock_plant("p_carrot"));
    EXPECT_TRUE(game->PlantDatabase->availability.is_available("p_carrot"));
    EXPECT_TRUE(log.contains("PLANT p_carrot UNLOCKED"));
    game->SaveLoadManager->commit();
    // Asks for more writes, not for an exact number, because one save may touch several files.
    EXPECT_GT(game.files().writes, writes);
    EXPECT_EQ(game->dump()["availability"]["p_carrot"], true);
}

TEST_F(ShippedCatalogue, LoadingAvailabilityReplacesTheTableButNeverLosesAnEntry) {
    // nlohmann reads this list of pairs with text first as an object. It mixes valid booleans,
    // values of the wrong type and a crop outside the start table; entries it leaves out keep what
    // they had.
    game->PlantDatabase->load_availability(
        {{"p_carrot", true}, {"p_tomato", false}, {"p_corn", "yes"}, {"p_cow", 1}, {"x_modded", true}});
    const Availability& a = game->PlantDatabase->availability;
    EXPECT_TRUE(a.is_available("p_carrot"));
    // A saved false wins over the start value, even for a crop that is open in a new game.
    EXPECT_FALSE(a.is_available("p_tomato"));
    EXPECT_FALSE(a.is_available("p_corn"));    // not a boolean: the start value stays
    EXPECT_FALSE(a.is_available("p_cow"));     // 1 is not a boolean either
    EXPECT_TRUE(a.is_available("p_chicken"));  // missing from the save: start value
    EXPECT_TRUE(a.is_available("x_modded"));
    EXPECT_TRUE(log.contains("p_corn"));

    // The reference taken above still sees the table, so this checks that the earlier load
    // survives a refused one.
    game->PlantDatabase->load_availability(nlohmann::json::array({1, 2}));
    EXPECT_TRUE(a.is_available("p_carrot")) << "a save that is not a record changes nothing";
}

}  // namespace
}  // namespace orvik
