// The cloud snapshot: formed from the game, taken apart again, checked whole before anything is
// written, and the world rebuilt behind the restart screen.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "CaseNames.h"
#include "FakeGameService.h"
#include "Managers/AchievementManager.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/GpgManager.h"
#include "Managers/InventoryManager.h"
#include "Managers/QuestManager.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/ZoneManager.h"
#include "engine/FileStore.h"
#include "engine/Platform.h"

namespace orvik::testing {
namespace {

using Kind = FakeGameService::Kind;

// Each test gets a Game over a file store held in memory and a fake game service. Both belong to
// the fixture and not to the game, so restart() can stand for closing and reopening the app: the
// Game object is new, the files are the ones the last game left.
class CloudLoad : public ::testing::Test {
protected:
    void SetUp() override { start(); }
    void start() {
        GameServices s;
        s.files = files.get();
        s.game_service = &service;
        s.seed = 1;
        game = std::make_unique<Game>(s);
        game->start();
    }
    void restart() {
        // The old game is told to quit and destroyed before start() builds the next. Without the
        // reset, the assignment in start() would construct the new Game first and destroy the old
        // one afterwards, with both alive on the same store.
        game->on_quit();
        game.reset();
        start();
    }

    Global& g() { return *game->Global; }
    // The keys in which two dictionaries differ, for a failure to name.
    static std::string differing(const nlohmann::json& a, const nlohmann::json& b) {
        // Collects text for each key that differs, so a failed comparison names the culprits and
        // two equal dictionaries give an empty string. For {x:1} against {x:2, y:3} the result is
        // "x=1/2 y only in the second ". A dash stands for a value the second dictionary lacks.
        std::string out;
        for (const auto& [k, v] : a.items())
            if (!b.contains(k) || b[k] != v)
                out += k + "=" + v.dump() + "/" + (b.contains(k) ? b[k].dump() : "-") + " ";
        // The first loop walks only the keys of a, so keys found in b alone need this second pass.
        for (const auto& [k, v] : b.items())
            if (!a.contains(k)) out += k + " only in the second ";
        return out;
    }
    nlohmann::json dict() { return game->SaveLoadManager->form_save_game_dictionary(); }
    std::vector<std::string> screens() { return game->dump()["screens"].get<std::vector<std::string>>(); }
    // Searches the whole list of screens, not just the top one, so a screen left open by an
    // earlier step still counts.
    bool screen_open(const std::string& name) {
        const auto s = screens();
        return std::find(s.begin(), s.end(), name) != s.end();
    }
    // Every save file as the store holds it.
    std::map<std::string, std::string> files_now() {
        std::map<std::string, std::string> out;
        // A name the store can't read is left out of the map, so comparing two maps also catches a
        // file that appeared or vanished.
        for (const std::string& name : SaveLoadManager::save_set_files())
            if (auto text = files->read(name)) out[name] = *text;
        return out;
    }
    // Some progress of this device, saved.
    void play_a_little() {
        // The values are written straight into the managers, past the game's rules. The numbers
        // all differ from each other, so a value restored into the wrong place shows up.
        g().player_data.level = 14;
        g().player_data.silver = 5000;
        g().tokens_quant.set("q_double_money", 7);
        g().tokens_timers.set("production_speed", 111);
        g().tokens_timers_max.set("travel_time_max", 300);
        g().settings.tutorial_stage = 12;
        g().settings.sfx = false;
        game->FarmManager->compost = 17;
        g().check_if_plots_available_for_purchase();
        // The files are written here as well as the memory, because the tests that compare
        // files_now() take these files as the device's own progress.
        game->SaveLoadManager->Save_player_data();
        game->SaveLoadManager->Save_configure();
        game->SaveLoadManager->Save_Data();
        game->SaveLoadManager->commit();
    }

    // Members are destroyed in reverse order, so the game goes first. It was given plain pointers
    // to the store and the service, which therefore have to be declared above it.
    std::unique_ptr<engine::FileStore> files = engine::make_memory_file_store();
    FakeGameService service;
    std::unique_ptr<Game> game;
};

TEST_F(CloudLoad, ASavedSnapshotLoadedBackRestoresBoostersSettingsAndTheTutorial) {
    play_a_little();
    // A copy by value, so the changes made to the game below don't reach it.
    const nlohmann::json saved = dict();
    EXPECT_EQ(saved["tokens_quant_q_double_money"], 7);
    EXPECT_EQ(saved["tokens_timers_production_speed"], 111);
    // Dictionary keys are flat: the group's prefix joined to the entry's own name, here
    // tokens_timers_max_ and travel_time_max.
    EXPECT_EQ(saved["tokens_timers_max_travel_time_max"], 300);
    EXPECT_EQ(saved["node_data_0_zone_ID"], "farm");

    // The device goes on; its inventory and quest are its own.
    g().tokens_quant.set("q_double_money", 1);
    // Every restored value is first moved away from the saved one, such as 111 to 0 here, so the
    // checks after the load can't pass on values that were simply left alone.
    g().tokens_timers.set("production_speed", 0);
    g().tokens_timers_max.set("travel_time_max", 0);
    g().settings.tutorial_stage = 30;
    g().settings.sfx = true;
    game->FarmManager->compost = 2;
    game->InventoryManager->add_item_to_inventory("p_tomato", 9, Zone::FARM);
    // Taken after the tomatoes are added and before the load, since the load has to leave the
    // inventory and the quest as they are now and not as they were at the save.
    const nlohmann::json inventory = game->dump()["inventory"];
    const nlohmann::json quest = game->dump()["current_quest"];

    ASSERT_TRUE(game->SaveLoadManager->load_from_cloud(saved));
    EXPECT_EQ(g().tokens_quant.get("q_double_money"), 7);
    EXPECT_EQ(g().tokens_timers.get("production_speed"), 111);
    EXPECT_EQ(g().tokens_timers_max.get("travel_time_max"), 300);
    EXPECT_EQ(g().settings.tutorial_stage, 12);
    EXPECT_FALSE(g().settings.sfx);
    EXPECT_EQ(game->FarmManager->compost, 17);
    EXPECT_EQ(game->dump()["inventory"], inventory);
    EXPECT_EQ(game->dump()["current_quest"], quest);
    game->frame(1.0 / 60);
    EXPECT_TRUE(screen_open("UI/Restart_game_UI"));

    // The next start reads what the load wrote, and finds the same game in it.
    restart();
    EXPECT_FALSE(g().flag_cloud_load);
    // Compares the whole dictionary, so this also covers saved keys that the checks above don't
    // name.
    EXPECT_EQ(differing(dict(), saved), "");
    EXPECT_EQ(game->dump()["inventory"], inventory);
}

TEST_F(CloudLoad, KeysTheSnapshotLacksKeepTheirValues) {
    play_a_little();
    const nlohmann::json before = dict();
    // A partial snapshot is accepted: one key the game knows and one it doesn't. The unknown key
    // must not make the load fail.
    ASSERT_TRUE(game->SaveLoadManager->load_from_cloud({{"player_data_gold", 42}, {"not_ours_at_all", "x"}}));
    game->frame(1.0 / 60);  // the fresh world comes in
    // Only the gold is changed in the expectation. If not_ours_at_all had found its way into the
    // game's dictionary, differing() would report it as present on one side only.
    nlohmann::json expected = before;
    expected["player_data_gold"] = 42;
    EXPECT_EQ(differing(dict(), expected), "");
}

struct HostileCase {
    const char* name;
    const char* key;
    // Held as JSON so that one table can mix text, whole numbers, fractions and objects.
    nlohmann::json value;
};
// GoogleTest finds this overload through the type's namespace and prints the name instead of the
// raw bytes.
void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name;
}

class HostileSnapshot : public CloudLoad, public ::testing::WithParamInterface<HostileCase> {};

// One bad value in an otherwise real snapshot: nothing is written, the failure screen opens.
TEST_P(HostileSnapshot, ChangesNothingAndSaysSo) {
    play_a_little();
    nlohmann::json snapshot = dict();
    // Replaces the value when the key exists and adds the key when it doesn't, as for
    // node_data_x_plot_state.
    snapshot[GetParam().key] = GetParam().value;
    g().player_data.silver = 1;  // so the game in memory is told from the snapshot's
    // Taken after the silver is set to 1. A load that wrote even part of the snapshot before
    // refusing it would bring back the 5000 and be caught.
    const nlohmann::json game_before = dict();
    const auto files_before = files_now();

    EXPECT_FALSE(game->SaveLoadManager->load_from_cloud(snapshot));
    game->frame(1.0 / 60);
    EXPECT_TRUE(screen_open("UI/Failed_to_load_from_cloud"));
    EXPECT_FALSE(screen_open("UI/Restart_game_UI"));
    EXPECT_FALSE(g().flag_cloud_load);
    EXPECT_EQ(differing(dict(), game_before), "");
    EXPECT_EQ(files_now(), files_before);
}

// Some rows break the type, some the range, some the shape of the key and some the agreement
// between records. The cave crop is wrong only because position 0 is a farm plot, as the first
// test checks, and ID 1 at position 1 is wrong only because another record already has it.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileSnapshot,
    ::testing::Values(HostileCase{"text_for_a_number", "settings_tutorial_stage", "five"},
                      HostileCase{"negative_level", "player_data_level", -3},
                      HostileCase{"huge_money", "player_data_silver", 1e300},
                      HostileCase{"object_value", "player_data_gold", {{"a", 1}}},
                      HostileCase{"fraction_of_a_booster", "tokens_quant_q_travel_time", 1.5},
                      HostileCase{"booster_past_its_duration", "tokens_timers_double_money", 354},
                      HostileCase{"building_countdown_of_years", "building_time_buildings_bt_farm_shop", 1e9},
                      HostileCase{"no_plot_state", "node_data_0_plot_state", 99},
                      HostileCase{"no_such_zone", "node_data_0_zone_ID", "moon"},
                      HostileCase{"no_such_plot", "node_data_0_ID", 999},
                      HostileCase{"same_plot_twice", "node_data_1_ID", 1},
                      HostileCase{"crop_of_another_zone", "node_data_0_plant_ID", "c_cave_berries"},
                      HostileCase{"no_position", "node_data_x_plot_state", 1},
                      HostileCase{"leading_zero", "node_data_01_plot_state", 1},
                      HostileCase{"worker_level_out_of_range", "worker_data_0_level", 1e9},
                      HostileCase{"no_factory_slot", "factory_data_0_ID", 40},
                      HostileCase{"compost_as_text", "compost_dict_farm_compost", "lots"},
                      HostileCase{"availability_as_number", "pdb_availability_p_tomato", 3}),
    case_names::Printed{});

TEST_F(CloudLoad, RecordsBeyondTheCapacitiesAreIgnored) {
    play_a_little();
    nlohmann::json snapshot = dict();
    // The same plot_state of 99 is refused at position 0 in the table above. Here the position
    // itself is out of range, so the value is never held against the snapshot.
    snapshot["node_data_21_plot_state"] = 99;
    snapshot["worker_data_27_level"] = -5;
    snapshot["factory_data_24_ID"] = 1000;
    EXPECT_TRUE(game->SaveLoadManager->load_from_cloud(snapshot));
}

TEST_F(CloudLoad, TextThatIsNoSnapshotOpensTheFailureScreen) {
    // The array and the 42 are valid JSON but not objects, so parsing alone doesn't settle whether
    // a text is a snapshot.
    for (const char* text : {"", "not json", "[1,2,3]", "{\"a\":", "42"}) {
        service.answer(Kind::snapshot_loaded, text);
        game->frame(1.0 / 60);
        EXPECT_TRUE(screen_open("UI/Failed_to_load_from_cloud")) << text;
        EXPECT_FALSE(g().flag_cloud_load) << text;
        // Closed before the next text, or screen_open() would find the screen left from this
        // round.
        game->screens().close_top_screen();
    }
}

TEST_F(CloudLoad, TheFilesItReplacesAreKeptAsABackupFirst) {
    play_a_little();
    const auto device = files_now();
    nlohmann::json snapshot = dict();
    snapshot["player_data_silver"] = 1;
    ASSERT_TRUE(game->SaveLoadManager->load_from_cloud(snapshot));
    // Shows that the load really replaced something, so the backup below is compared with files
    // that are no longer in place.
    EXPECT_NE(files_now(), device);
    // A missing backup reads as an empty optional, which never equals the text, so it fails here
    // just as altered content does.
    for (const auto& [name, text] : device)
        EXPECT_EQ(files->read(std::string(SaveLoadManager::CLOUD_BACKUP_PREFIX) + name), text) << name;
}

TEST_F(CloudLoad, TheFlowFromTheServiceEndsBehindTheRestartScreenWithTheClockOff) {
    play_a_little();
    const std::string text = dict().dump();
    game->GpgManager->logged_in = true;
    game->GpgManager->GPG_Load_from_cloud();
    // Exactly one request went out, under the expected name. The answer is then fed by hand, since
    // the fake service doesn't reply by itself.
    ASSERT_EQ(service.loads, std::vector<std::string>{GpgManager::SNAPSHOT_NAME});
    service.answer(Kind::snapshot_loaded, text);
    game->frame(1.0 / 60);
    game->frame(1.0 / 60);
    EXPECT_TRUE(g().flag_cloud_load);
    EXPECT_TRUE(screen_open("UI/Restart_game_UI"));
    const auto timers = game->dump()["tokens_timers"];
    // 120 frames of 1/30 second are four seconds of play. The snapshot holds production_speed at
    // 111, so there is a countdown that a running clock would move.
    for (int i = 0; i < 120; ++i) game->frame(1.0 / 30);
    EXPECT_EQ(game->dump()["tokens_timers"], timers);
}

TEST_F(CloudLoad, SavingHandsTheDictionaryToTheServiceAndShowsItsAnswer) {
    play_a_little();
    game->GpgManager->GPG_save_to_cloud(game->SaveLoadManager->form_save_game_dictionary());
    EXPECT_TRUE(service.saved_data.empty()) << "nothing goes out signed out";
    game->GpgManager->logged_in = true;
    game->SaveLoadManager->save_to_cloud_GPG();
    EXPECT_EQ(service.saved_name, "ORVIK_SAVE");
    EXPECT_EQ(service.saved_description, "ORVIK_Saved_Game");
    // Compared as parsed JSON, so the test doesn't depend on how the text is laid out.
    EXPECT_EQ(nlohmann::json::parse(service.saved_data), dict());
    service.answer(Kind::snapshot_saved);
    game->frame(1.0 / 60);
    EXPECT_TRUE(screen_open("UI/Game_succesefully_saved"));
    // The success screen isn't closed first. That does no harm, because each screen is looked up
    // by its own name.
    service.answer(Kind::snapshot_save_failed);
    game->frame(1.0 / 60);
    EXPECT_TRUE(screen_open("UI/Game_failed_to_save"));
}

}  // namespace
}  // namespace orvik::testing
