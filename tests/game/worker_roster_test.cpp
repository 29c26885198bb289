// The roster of workers: the data records, the price rule, hiring, levels and "wrkrs.frm".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Managers/DataDir.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/WorkersManager.h"
#include "TestGame.h"
#include "engine/Log.h"

namespace orvik::testing {
namespace {

// Both lookups are checked against each other: the list for a zone must hold, at index id - 1, the
// very object that the lookup by number returns, so worker 1 sits at index 0 and worker 9 at index
// 8.
TEST(WorkerRoster, NineWorkersPerZoneNumberedLikeTheHireBoxes) {
    TestGame g;
    const WorkersManager& roster = *g->WorkersManager;
    EXPECT_EQ(roster.workers.size(), 27u);
    for (const ZoneFacts& z : zones()) {
        const auto list = roster.get_workers_by_zone(z.zone);
        // This one is fatal because the loop below indexes the list by id - 1; a shorter list
        // would be read past its end.
        ASSERT_EQ(list.size(), 9u) << z.word;
        for (int id = 1; id <= 9; ++id) {
            const c_worker* w = roster.get_worker_by_id(z.zone, id);
            ASSERT_NE(w, nullptr) << z.word << " " << id;
            EXPECT_EQ(list[static_cast<std::size_t>(id - 1)], w) << "roster order is the boxes' order";
            EXPECT_EQ(w->level, 1);
            EXPECT_FALSE(w->available);
            EXPECT_FALSE(w->name.empty());
            // Levels 1 to 4 are the whole range a worker can have, and each must give a look even
            // where the data record sets none for it.
            for (int level = 1; level <= 4; ++level) EXPECT_FALSE(w->look(level).empty());
        }
        // The first worker of a zone can be hired as soon as the zone opens.
        EXPECT_EQ(roster.get_worker_by_id(z.zone, 1)->level_req, z.unlock_level) << z.word;
        EXPECT_TRUE(roster.get_available_workers_by_zone(z.zone).empty());
    }
    EXPECT_EQ(roster.get_worker_by_id(Zone::FARM, 0), nullptr) << "0 is no worker";
}

// The price grows by the same amount with each level: 100 silver and 3 gold cost 200 and 6 at
// level 1, 400 and 12 at level 2, 600 and 18 at level 3.
TEST(WorkerRoster, HireCostsTheFirstUpgradeAndEachUpgradeOneStepMore) {
    c_worker w;
    w.c_silver = 100;
    w.c_gold = 3;
    std::vector<Price> prices;
    // The worker's own level is the loop variable, since price() takes nothing else to go by. It
    // stops at 3 because level 4 is the top and has no further upgrade to pay for.
    for (w.level = 1; w.level <= 3; ++w.level) prices.push_back(w.price());
    EXPECT_EQ(prices, (std::vector<Price>{{200, 6, 0}, {400, 12, 0}, {600, 18, 0}}));
}

// Both helpers look their object up again on every call, so a test that restarts the game reads
// the new roster and not a reference kept from before.
class Hiring : public ::testing::Test {
protected:
    TestGame g;
    WorkersManager& roster() { return *g->WorkersManager; }
    const c_worker& ada() { return *roster().get_worker_by_id(Zone::FARM, 1); }
};

TEST_F(Hiring, HireAndUpgradesToTheTopThenRefused) {
    EXPECT_TRUE(roster().hire_worker(Zone::FARM, 1));
    // The check on "wrkrs.frm" below reads the store and not the roster, so the save is committed
    // first.
    g->SaveLoadManager->commit();
    EXPECT_TRUE(ada().available);
    ASSERT_EQ(roster().get_available_workers_by_zone(Zone::FARM).size(), 1u);
    // An absent file counts as empty text here, so it fails the search instead of reading an empty
    // optional. The entry is matched as exact text, which also fixes the order of its keys and the
    // absence of spaces.
    EXPECT_TRUE(g.files()
                    .read("wrkrs.frm")
                    .value_or("")
                    .find(R"({"ID":1,"level":1,"zone":"farm","available":true})") != std::string::npos);
    EXPECT_FALSE(roster().hire_worker(Zone::FARM, 1)) << "hired once only";
    // A hired worker starts at level 1, so three upgrades reach 4 and the next one has to be
    // refused without changing the level.
    for (int level = 2; level <= 4; ++level) {
        EXPECT_TRUE(roster().levelup_worker(Zone::FARM, 1));
        EXPECT_EQ(ada().level, level);
    }
    EXPECT_FALSE(roster().levelup_worker(Zone::FARM, 1)) << "4 is the top";
    EXPECT_EQ(ada().level, 4);
    // A worker the roster does not hold.
    EXPECT_FALSE(roster().hire_worker(Zone::FARM, 10));
    EXPECT_FALSE(roster().levelup_worker(Zone::CAVE, 0));
    EXPECT_FALSE(roster().assign_worker(2, Zone::FARM, 1)) << "not hired";
}

// Two upgrades from level 1 give 3. The test calls no commit itself, so the hire and both upgrades
// must have reached the store by the time the restarted game loads.
TEST_F(Hiring, LevelsAndHiresSurviveARestart) {
    roster().hire_worker(Zone::PLANE, 3);
    roster().levelup_worker(Zone::PLANE, 3);
    roster().levelup_worker(Zone::PLANE, 3);
    g.restart();
    // The worker is looked up after the restart, as a pointer taken earlier would belong to the
    // roster of the game that ended.
    const c_worker* w = roster().get_worker_by_id(Zone::PLANE, 3);
    EXPECT_TRUE(w->available);
    EXPECT_EQ(w->level, 3);
    EXPECT_FALSE(roster().get_worker_by_id(Zone::FARM, 3)->available) << "same number, other zone";
}

// The save holds one JSON object per line. An entry is matched by number and zone together, and
// then each of its values is judged by itself: a bad or absent one leaves what the roster has,
// level 1 and not hired.
TEST(WorkerSaveFile, EntriesMatchByNumberAndZoneAndBadValuesKeepTheRosters) {
    auto store = engine::make_memory_file_store();
    // The entries must be in the store before the game is built, because it loads them as it
    // starts. The second one writes its numbers as 2.0 and 4.0, which count as whole numbers.
    store->write("wrkrs.frm",
                 "{\"ID\":2,\"level\":3,\"zone\":\"farm\",\"available\":true}\n"
                 "{\"ID\":2.0,\"level\":4.0,\"zone\":\"cave\",\"available\":true}\n"
                 // A level no worker can have, and availability that is no flag.
                 "{\"ID\":5,\"level\":9,\"zone\":\"plane\",\"available\":\"yes\"}\n"
                 "{\"ID\":4,\"level\":2,\"zone\":\"moon\",\"available\":true}\n"
                 "{\"ID\":12,\"level\":2,\"zone\":\"farm\",\"available\":true}\n"
                 "{\"level\":2,\"zone\":\"farm\",\"available\":true}\n"
                 "{\"ID\":6,\"zone\":\"farm\",\"available\":true}\n");
    // The capture starts before the game does, so that it also holds what is logged while the save
    // is loaded.
    engine::LogCapture log;
    TestGame g(store.get());
    const WorkersManager& roster = *g->WorkersManager;
    auto state = [&](Zone z, int id) {
        const c_worker* w = roster.get_worker_by_id(z, id);
        return std::pair{w->level, w->available};
    };
    EXPECT_EQ(state(Zone::FARM, 2), std::pair(3, true));
    EXPECT_EQ(state(Zone::CAVE, 2), std::pair(4, true));
    // Level 9 lies outside 1 to 4 and "yes" is no boolean, so both values of this entry are
    // dropped.
    EXPECT_EQ(state(Zone::PLANE, 5), std::pair(1, false));
    EXPECT_EQ(state(Zone::FARM, 6), std::pair(1, true)) << "what the entry holds is taken";
    // The entry with number 4 names the zone "moon"; it must not fall back to the farm's worker 4.
    EXPECT_EQ(state(Zone::FARM, 4), std::pair(1, false));
    // Just 2 and 6 are hired on the farm. Number 12 and the entry without a number match no
    // worker, and neither adds one.
    EXPECT_EQ(roster.get_available_workers_by_zone(Zone::FARM).size(), 2u);
    EXPECT_TRUE(log.contains("\"level\" is not a whole number from 1 to 4"));
}

// Five small records are loaded: two are taken, three are skipped with the file's name in the log.
// The order of loading matters, since "1.json" has to come before "2.json" for Ada to be the copy
// that stays.
TEST(WorkerDataFiles, BadRecordsAndSecondCopiesAreSkippedByName) {
    namespace fs = std::filesystem;
    // The process id keeps test programs running at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("orvik-workers-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // text is on disk before load_from() reads it.
    auto write = [&](const char* name, const char* text) { std::ofstream(dir / name) << text; };
    write("1.json", R"({"ID": 1, "zone": "farm", "name": "Ada", "c_silver": 10, "wrk_anim2": "X"})");
    write("2.json", R"({"ID": 1, "zone": "farm", "name": "Again"})");
    write("3.json", R"({"ID": 10, "zone": "farm"})");
    write("4.json", R"({"ID": 2, "zone": "sea"})");
    write("5.json", R"({"ID": 2, "zone": "cave", "cost_multiplier": -1})");
    engine::LogCapture log;
    TestGame g;
    // A roster of its own is filled here, apart from the one in the game, which already has its 27
    // workers.
    WorkersManager roster(*g);
    roster.load_from(dir.string());
    // The directory goes before the checks, because a failing ASSERT leaves the test at once and
    // would leave it behind.
    fs::remove_all(dir);
    ASSERT_EQ(roster.workers.size(), 2u);
    EXPECT_EQ(roster.workers[0].name, "Ada");
    // A level without a look of its own wears the one below.
    EXPECT_EQ(roster.workers[0].look(1), "🧑‍🌾");
    // The record gives a look for level 2 only, so level 4 steps down past 3 to reach "X".
    EXPECT_EQ(roster.workers[0].look(4), "X");
    // A multiplier of -1 is refused but the worker is still taken, with 2 in its place. Only a bad
    // number, a bad zone or a second copy costs the whole record.
    EXPECT_EQ(roster.workers[1].cost_multiplier, 2);
    EXPECT_TRUE(log.contains("worker file 2.json: worker 1 of farm is already in the roster, skipped"));
    EXPECT_TRUE(log.contains("worker file 3.json: no \"ID\" from 1 to 9, skipped"));
    EXPECT_TRUE(log.contains("worker file 4.json: no \"zone\" of farm, plane or cave, skipped"));
}

}  // namespace
}  // namespace orvik::testing
