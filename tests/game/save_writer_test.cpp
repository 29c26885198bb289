/*
 * Saves the game through its clock path and compares the two files byte for byte with the JSON
 * lines built from the same records. One test does this for a new game, the other after filling
 * the records with values that are hard to print: limits, negative numbers, fractions, quotes,
 * control characters and broken UTF-8. Both go through one check in the fixture, which saves,
 * commits and then reads the store.
 */
#include <gtest/gtest.h>

#include "Managers/AchievementManager.h"
#include "Managers/Global.h"
#include "Managers/PlantDatabase.h"
#include "Managers/QuestManager.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/ZoneManager.h"
#include "TestGame.h"

namespace {

using orvik::testing::TestGame;

// One compact JSON value per line, each ended by a newline. Non-ASCII text is kept as it is, and
// invalid UTF-8 is replaced, where the library's default would throw.
std::string library_text(const std::vector<nlohmann::ordered_json>& lines) {
    std::string out;
    for (const auto& l : lines)
        out += l.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    return out;
}

// The clock prints "pd.frm" and "psv.frm" straight from the records; the cloud and the
// driver build the same lines as JSON values. Both must give the same bytes, or a file
// would differ from the state it claims to hold.
class ClockFiles : public ::testing::Test {
protected:
    void expect_files_match_the_records() {
        auto& s = *g->SaveLoadManager;
        ASSERT_TRUE(s.Save_player_data());
        ASSERT_TRUE(s.Save_Data());
        // The commit has to come before the reads below, which look at the store and not at the
        // records.
        s.commit();
        EXPECT_EQ(g.files().read("pd.frm").value_or(""), library_text(s.player_data_lines()));
        EXPECT_EQ(g.files().read("psv.frm").value_or(""), library_text(s.gather_save_data()));
        // Each line also holds what the records' own writers write.
        const auto pd = s.player_data_lines();
        // The indexes are fixed places in the file, so a line added or moved in the player data
        // shifts them.
        EXPECT_EQ(pd[0], to_json(g->Global->player_data));
        EXPECT_EQ(pd[9], g->PlantDatabase->availability.to_json());
        EXPECT_EQ(pd[10], g->QuestManager->quests_complete.to_json());
        EXPECT_EQ(pd[11], g->Global->tokens_quant.to_json());
        EXPECT_EQ(pd[16], g->AchievementManager->achievements_progress.to_json());
    }
    TestGame g;
};

TEST_F(ClockFiles, MatchTheRecordsAtTheStart) {
    expect_files_match_the_records();
}

TEST_F(ClockFiles, MatchTheRecordsWithExtremeValuesAndTrickyTexts) {
    auto& gl = *g->Global;
    gl.player_data.silver = std::numeric_limits<long long>::max() / 4;
    gl.player_data.gems = 0;
    gl.player_data.autosell = true;
    gl.player_data.rewarded_timer = -1;
    gl.tokens_timers.set("travel_time", -5);
    g->FarmManager->travel_m_silver = std::numeric_limits<int>::max();
    g->PlaneManager->factory_level = -1;
    g->CaveManager->quest_stage = std::numeric_limits<int>::min();
    g->PlantDatabase->availability.append("p_\"quoted\\crop\n", true);
    g->PlantDatabase->availability.append("p_caf\xC3\xA9_\xF0\x9F\x8D\x85", false);
    // The byte FF can never occur in UTF-8, so both writers must replace it in the same way.
    g->PlantDatabase->availability.append("p_bad_\xFF", true);
    int i = 0;
    for (auto* zm : {g->FarmManager.get(), g->PlaneManager.get(), g->CaveManager.get()})
        for (auto& p : zm->farm_plots) {
            ++i;
            p.plant_ID = i % 2 ? "p_\"odd\"\t\x01" : "c_gem_spud";
            p.inner_timer = i * 1.5;
            // Fractions test the digits printed: the third plot gets 0.1 * 3, which as a double is
            // 0.30000000000000004, while the first gets a large number with a half.
            p.plant_growtime = i % 3 ? 1e12 + 0.5 : 0.1 * i;
            // Every fourth plot has no worker, so the empty optional is written as well as the
            // filled one.
            p.worker_assigned_id = i % 4 ? std::optional<int>(i) : std::nullopt;
            p.build_time = -i;
            p.plot_state = orvik::PLOT_STATE::HARVESTABLE;
            p.prev_state = orvik::PLOT_STATE::LOCKED;
            p.upgrade_needed = i % 2 == 0;
        }
    // Without plots the loop would have set nothing and the comparison would prove little.
    ASSERT_GT(i, 0);
    expect_files_match_the_records();
}

}  // namespace
