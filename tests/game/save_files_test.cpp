/*
 * Checks how the save files are written and read back, mostly by comparing the state of a long
 * game before and after a restart or a load from a prepared store. Damaged input is built from
 * good lines with one fault put in, so that what loads beside the fault can be checked as well.
 * Log captures opened just before a start tell which lines it refused. The later tests use a store
 * that can fail writes and records its calls, to check what a save does on a full disk, when
 * nothing has changed and when the game goes to the background. A store handed to a TestGame is
 * declared before it and so outlives it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "CaseNames.h"
#include "LongGame.h"
#include "Managers/AchievementManager.h"
#include "Managers/Global.h"
#include "Managers/PlantDatabase.h"
#include "Managers/QuestManager.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/ZoneManager.h"
#include "StoreDoubles.h"
#include "TestGame.h"
#include "engine/Log.h"
#include "engine/SafeJson.h"

namespace {

using nlohmann::json;
using orvik::testing::FlakyStore;
using orvik::testing::play_a_long_game;
using orvik::testing::Saved;
using orvik::testing::saved_state;
using orvik::testing::TestGame;

// Every number written as a real, as a file that went through another program once.
json as_reals(const json& v) {
    // 42 becomes 42.0. Booleans are not numbers to the JSON library, so they pass through
    // unchanged.
    if (v.is_number_integer()) return json(v.get<double>());
    if (v.is_object()) {
        // Made an object at once, because a default json value is null and an empty object would
        // come back as null.
        json out = json::object();
        for (const auto& [k, x] : v.items()) out[k] = as_reals(x);
        return out;
    }
    // Strings, booleans, nulls and reals need no change; arrays are returned as they are, with any
    // whole numbers inside them.
    return v;
}

std::string lines_of(const std::vector<json>& lines) {
    std::string out;
    // Each record ends with its own newline, the last one included, as in the files the game
    // writes.
    for (const auto& l : lines) out += l.dump() + "\n";
    return out;
}

TEST(SaveFiles, EverySavedValueSurvivesARestart) {
    TestGame g;
    play_a_long_game(*g);
    const Saved before = saved_state(*g);
    // Guards the comparison below: two states that both lacked a line would still be equal.
    ASSERT_EQ(before.pd.size(), 17u);
    // Keys stand in the order the files list them.
    const std::string pd = g.files().read("pd.frm").value_or("");
    EXPECT_EQ(pd.rfind("{\"silver\":12345,\"gold\":67,\"gems\":8,\"level\":14,", 0), 0u) << pd;
    EXPECT_NE(pd.find("{\"farm_travel_time\":5,\"f_m_silver\":100,\"f_m_gold\":10,\"f_m_gems\":1,"),
              std::string::npos);
    // One newline for each of the 17 records shows that no record spans two lines and that the
    // last one is ended.
    EXPECT_EQ(std::count(pd.begin(), pd.end(), '\n'), 17);
    EXPECT_EQ(g.files().read("psv.frm").value_or("").rfind("{\"ID\":", 0), 0u);
    EXPECT_NE(g.files().read("psv.frm").value_or("").find("\"plot_type\":0,\"plot_state\":4,"),
              std::string::npos);
    // Opened after the long game, so only messages from the restart count.
    engine::LogCapture log;
    g.restart();
    EXPECT_FALSE(log.contains("skipped"));
    EXPECT_FALSE(log.contains("needed keys"));
    EXPECT_EQ(saved_state(*g), before);
    EXPECT_EQ(g->Global->player_data.silver, 12345);
    EXPECT_TRUE(g->FarmManager->travel_flag);  // a cart with time left is away
    EXPECT_TRUE(g->QuestManager->quests_complete.get("45"));
}

// Lines in any order, keys in any order and whole numbers written as reals load the same.
TEST(SaveFiles, PlayerDataInAnyOrderAndWithRealsLoadsTheSame) {
    // This game only supplies the reference state; the rewritten files go into a store of their
    // own, which a second game loads.
    TestGame original;
    play_a_long_game(*original);
    const Saved before = saved_state(*original);

    std::vector<json> pd;
    for (const auto& l : before.pd) pd.push_back(as_reals(json(l)));  // json sorts the keys too
    // A fixed seed gives the same order on every run with the same standard library, so a failure
    // can be repeated.
    std::mt19937 rng(7);
    std::shuffle(pd.begin(), pd.end(), rng);
    std::vector<json> plots;
    for (const auto& l : before.plots) plots.push_back(as_reals(json(l)));
    std::vector<json> slots;
    for (const auto& l : before.slots) slots.push_back(as_reals(json(l)));

    auto store = engine::make_memory_file_store();
    store->write("pd.frm", lines_of(pd));
    store->write("psv.frm", lines_of(plots));
    store->write("cfg.frm", lines_of({as_reals(before.settings)}));
    store->write("fctry.frm", lines_of(slots));
    // Copied as text, so this file takes no part in the reordering and only completes the set.
    store->write("wrkrs.frm", original.files().read("wrkrs.frm").value_or(""));
    TestGame g(store.get());
    EXPECT_EQ(saved_state(*g), before);
}

struct BadLineCase {
    const char* name;
    std::string pd_line;  // replaces (or, without a marker, joins) the file's lines
    const char* log_fragment;
    // Looks at the loaded game for what the fault must leave in place; it is empty where the log
    // message is all there is to check.
    std::function<void(orvik::Game&)> check;
};

void PrintTo(const BadLineCase& c, std::ostream* os) {
    *os << c.name;
}

class BadPlayerDataLine : public ::testing::TestWithParam<BadLineCase> {};

// Builds a player data file from a long game with one bad line in it, loads it in a new game, and
// checks the log, the case's own values and one achievement from an untouched line.
TEST_P(BadPlayerDataLine, IsLoggedAndSkippedTheRestLoads) {
    TestGame source;
    play_a_long_game(*source);
    auto lines = source->SaveLoadManager->player_data_lines();
    std::string text;
    std::string bad_line = GetParam().pd_line;
    // The raw strings in the table run over several source lines; left in, their newlines would
    // split one record into several broken ones.
    std::replace(bad_line.begin(), bad_line.end(), '\n', ' ');  // one line of the file
    // With exceptions turned off, text that does not parse gives a discarded value, which the loop
    // below tests for.
    const json bad = json::parse(bad_line, nullptr, false);
    bool replaced = false;
    // The line to replace is found by the bad line's first key in sorted order. For the compost
    // case that is cave_compost, so the good line with the three compost counts goes and the bad
    // one stands in its place.
    for (const auto& l : lines) {
        // The bad line takes the place of the good line it imitates.
        if (!bad.is_discarded() && bad.is_object() && !bad.empty() && l.contains(bad.begin().key())) {
            text += bad_line + "\n";
            replaced = true;
        } else {
            text += l.dump() + "\n";
        }
    }
    // Reached when no good line matches: the text is not an object, does not parse or has no known
    // key. The good lines are then all still there, which is why the line cut short by a crash
    // expects the compost of 11 from the whole one.
    if (!replaced) text += bad_line + "\n";

    auto store = engine::make_memory_file_store();
    store->write("pd.frm", text);
    engine::LogCapture log;
    TestGame g(store.get());
    EXPECT_TRUE(log.contains(GetParam().log_fragment)) << GetParam().log_fragment;
    GetParam().check(*g);
    // Lines other than the bad one still loaded.
    EXPECT_EQ(g->AchievementManager->achievements_progress.get("ach_seeds"),
              source->AchievementManager->achievements_progress.get("ach_seeds"));
}

INSTANTIATE_TEST_SUITE_P(
    SaveFiles, BadPlayerDataLine,
    ::testing::Values(
        BadLineCase{"NotAnObject", "[1, 2, 3]", "not a JSON object", [](orvik::Game&) {}},
        BadLineCase{"CutShortByACrash", "{\"farm_compost\": 3, \"plane_co", "not valid JSON",
                    [](orvik::Game& g) { EXPECT_EQ(g.FarmManager->compost, 11); }},  // the whole line loads
        BadLineCase{"NoKnownKey", "{\"who\": 1}", "needed keys not found in savefile", [](orvik::Game&) {}},
        BadLineCase{
            "StringForNumber",
            R"({"silver": "500", "gold": 7, "gems": 0, "level": 3, "current_exp": 0, "exp_to_next_level": 58,
                        "travel_timer_max": 0, "autosell": false, "rewarded_chest_here": false, "rewarded_timer": 5})",
            "\"silver\"",
            [](orvik::Game& g) {
                EXPECT_EQ(g.Global->player_data.silver, 300);  // the start value stays
                EXPECT_EQ(g.Global->player_data.gold, 7);      // the rest of the line loads
                EXPECT_EQ(g.Global->player_data.level, 3);
            }},
        BadLineCase{
            "HugeRealForInteger",
            R"({"silver": 1, "gold": 0, "gems": 0, "level": 1e30, "current_exp": 0, "exp_to_next_level": 30,
                        "travel_timer_max": 0, "autosell": false, "rewarded_chest_here": false, "rewarded_timer": 0})",
            "\"level\"", [](orvik::Game& g) { EXPECT_EQ(g.Global->player_data.level, 1); }},
        BadLineCase{"NegativeCount",
                    R"({"q_travel_time": -3, "q_double_production": 1, "q_production_speed": 1,
                        "q_building_speed": 1, "q_double_money": 1})",
                    "\"q_travel_time\"",
                    [](orvik::Game& g) {
                        // A count below zero is refused and the start count stays, while the valid
                        // count in the same line is still taken.
                        EXPECT_EQ(g.Global->tokens_quant.get("q_travel_time"),
                                  orvik::Global::TOKEN_START_COUNT);
                        EXPECT_EQ(g.Global->tokens_quant.get("q_double_money"), 1);
                    }},
        BadLineCase{"HalfForWholeNumber", R"({"farm_compost": 2.5, "plane_compost": 4, "cave_compost": 31})",
                    "\"farm_compost\"",
                    [](orvik::Game& g) {
                        // 2.5 is not a whole number, so the new game keeps its 0. The 11 of the
                        // source game cannot appear, because its line was replaced.
                        EXPECT_EQ(g.FarmManager->compost, 0);
                        EXPECT_EQ(g.PlaneManager->compost, 4);
                        EXPECT_EQ(g.CaveManager->compost, 0);  // above MAX_COMPOST
                    }},
        BadLineCase{"TooDeep", std::string(5000, '[') + std::string(5000, ']'), "nested deeper",
                    [](orvik::Game&) {}}),
    case_names::Printed{});

TEST(SaveFiles, BadPlotRecordsAreSkipped) {
    TestGame source;
    play_a_long_game(*source);
    auto plots = source->SaveLoadManager->gather_save_data();
    ASSERT_GE(plots.size(), 3u);
    // Both IDs are read before the records are damaged, since the second one is about to be
    // overwritten with a string.
    const int bad_state_id = plots[0]["ID"];
    const int string_id = plots[1]["ID"];
    plots[0]["plot_state"] = 7;  // outside PLOT_STATE
    plots[1]["ID"] = "2";        // a string where a number belongs
    std::string text;
    for (const auto& p : plots) text += p.dump() + "\n";
    // A bare string is valid JSON, so this line gets past the parser and is refused for not being
    // an object.
    text += "\"not an object\"\n";

    auto store = engine::make_memory_file_store();
    store->write("psv.frm", text);
    engine::LogCapture log;
    TestGame g(store.get());
    EXPECT_TRUE(log.contains("\"plot_state\""));
    EXPECT_TRUE(log.contains("not a JSON object"));
    const auto* skipped = g->FarmManager->get_plot_data_by_ID(bad_state_id);
    ASSERT_NE(skipped, nullptr);
    EXPECT_NE(skipped->plot_state, orvik::PLOT_STATE::FERTILIZED);
    // The plant must not arrive either: without a usable ID the record belongs to no plot.
    EXPECT_NE(g->FarmManager->get_plot_data_by_ID(string_id)->plant_ID, "p_carrot");
    // The good records loaded.
    const int good_id = plots[2]["ID"];
    const std::string good_zone = plots[2]["zone_ID"];
    // The third record may belong to any zone, so its manager is looked up from the saved word
    // instead of assuming the farm.
    EXPECT_EQ(g->zone_manager(*orvik::zone_from_word(good_zone)).get_plot_data_by_ID(good_id)->plant_ID,
              "p_carrot");
}

TEST(SaveFiles, CartTimerNullOrZeroIsAtHome) {
    auto store = engine::make_memory_file_store();
    // The three carts cover null, zero and a whole number written as a real. The first two are at
    // home; 4.0 counts as time left, so the cave cart is away with its 9 silver.
    store->write("pd.frm", R"({"farm_travel_time": null, "f_m_silver": 0, "f_m_gold": 0, "f_m_gems": 0,)"
                           R"("plane_travel_time": 0, "p_m_silver": 0, "p_m_gold": 0, "p_m_gems": 0,)"
                           R"("cave_travel_time": 4.0, "c_m_silver": 9, "c_m_gold": 0, "c_m_gems": 0})"
                           "\n");
    TestGame g(store.get());
    EXPECT_EQ(g->FarmManager->travel_timer, 0);
    EXPECT_FALSE(g->FarmManager->travel_flag);
    EXPECT_FALSE(g->PlaneManager->travel_flag);
    EXPECT_TRUE(g->CaveManager->travel_flag);
    EXPECT_EQ(g->CaveManager->travel_m_silver, 9);
}

TEST(SaveFiles, QuestLineTakesOnlyKnownKeys) {
    auto store = engine::make_memory_file_store();
    store->write("pd.frm", R"({"3": true, "45": true, "48": true})"
                           "\n");
    TestGame g(store.get());
    EXPECT_TRUE(g->QuestManager->quests_complete.get("3"));
    EXPECT_FALSE(g->QuestManager->quests_complete.get("6"));  // missing: keeps its value
    // An unknown key must not be added to the table, even with a valid value.
    EXPECT_FALSE(g->QuestManager->quests_complete.has("48"));
}

TEST(SaveFiles, LastSettingsAndDateLinesCount) {
    auto store = engine::make_memory_file_store();
    store->write("cfg.frm",
                 "{\"sfx\": false, \"tutorial_stage\": 3}\n{\"sfx\": true, \"tutorial_stage\": 7.0}\n");
    // The two middle lines have no year or month, and 40 is no day of a month. The date that
    // counts is the complete one on the last line, day 9.
    store->write("dt.frm",
                 "{\"year\": 2026, \"month\": 1, \"day\": 4}\n{\"day\": 40}\n{\"day\": 5}\n"
                 "{\"year\": 2026, \"month\": 2, \"day\": 9}\n");
    TestGame g(store.get());
    EXPECT_TRUE(g->Global->settings.sfx);
    EXPECT_EQ(g->Global->settings.tutorial_stage, 7);
    ASSERT_TRUE(g->Global->loaded_date.has_value());
    EXPECT_EQ(g->Global->loaded_date->day, 9);
}

TEST(SaveFiles, FirstStartFindsNoFiles) {
    // Opened before the game is built, because the files are looked for during its start.
    engine::LogCapture log;
    TestGame g;
    EXPECT_TRUE(log.contains("user://pd.frm doesn't exist"));
    EXPECT_EQ(g->Global->player_data.rewarded_timer, orvik::Global::REWARDED_CHEST_TIMER);
    // No tick has run yet, so no save has created the files and there is still nothing to load.
    EXPECT_FALSE(g->SaveLoadManager->Load_Data().has_value());
}

TEST(SaveFiles, UnreadableFileIsKeptAsideBeforeItIsOverwritten) {
    // The byte 0xff never occurs in UTF-8, so this file is not even text. The plots file below is
    // readable text in which no line is JSON; both kinds must be kept.
    const std::string garbage = "\xff\xfe not text at all \x80\n";
    auto store = engine::make_memory_file_store();
    store->write("pd.frm", garbage);
    store->write("psv.frm", "garbage\nmore garbage\n");
    engine::LogCapture log;
    TestGame g(store.get());
    // The first tick saves over both names, so the old bytes have to be copied aside before that
    // write.
    g->tick();
    EXPECT_EQ(store->read("pd.frm.unreadable-1").value_or(""), garbage);
    EXPECT_EQ(store->read("psv.frm.unreadable-1").value_or(""), "garbage\nmore garbage\n");
    EXPECT_TRUE(log.contains("kept as pd.frm.unreadable-1"));
    // The new files are whole and load cleanly.
    engine::LogCapture again;
    g.restart();
    EXPECT_FALSE(again.contains("skipped"));
    EXPECT_FALSE(again.contains("kept"));
    // The restart reads files the game wrote itself, so there is no reason for a second copy.
    EXPECT_FALSE(store->exists("pd.frm.unreadable-2"));
}

// A full disk: every write fails. The game goes on, the old files stay whole and load.
TEST(SaveFiles, FullDiskKeepsTheOldFilesAndTheGameTicks) {
    FlakyStore store;
    TestGame g(&store);
    play_a_long_game(*g);
    const auto pd_before = store.read("pd.frm");
    const auto psv_before = store.read("psv.frm");
    const Saved before = saved_state(*g);

    store.fail_writes = true;
    // Changes the state, because a save equal to the last one would not be written and the failing
    // store would not be put to the test.
    g->Global->give_money(1000, 0, 0);
    {
        engine::LogCapture log;
        for (int i = 0; i < 5; ++i) g->tick();
        EXPECT_FALSE(log.lines.empty());
    }
    EXPECT_NE(g->SaveLoadManager->save_failure(), "");
    EXPECT_EQ(store.read("pd.frm"), pd_before);
    EXPECT_EQ(store.read("psv.frm"), psv_before);

    // The disk has room again: the very next save writes the current state, even though it
    // may equal what an earlier failed write tried to put there.
    store.fail_writes = false;
    // If the save remembered the failed text as written, it would find nothing changed here and
    // leave the old file in place.
    g->tick();
    EXPECT_EQ(g->SaveLoadManager->save_failure(), "");
    // The expected text is built from the current lines, each followed by a newline, so the file
    // must match the running game byte for byte.
    EXPECT_EQ(store.read("pd.frm").value_or(""), [&] {
        std::string t;
        for (const auto& l : g->SaveLoadManager->player_data_lines())
            t += engine::safe_json::dump_line(l) + "\n";
        return t;
    }());

    const long long silver = g->Global->player_data.silver;
    // Makes sure the money given during the failure is part of the state, so the last check can
    // tell the new file from the old one.
    EXPECT_GT(silver, before.pd[0]["silver"].get<long long>());
    store.fail_writes = true;
    g.restart();  // the quit save fails too; the files of the last good write load
    store.fail_writes = false;
    EXPECT_EQ(g->Global->player_data.silver, silver);
}

TEST(SaveFiles, UnchangedFilesAreNotWrittenAgainAndTheClockSyncsOnceAMinute) {
    FlakyStore store;
    TestGame g(&store);
    auto& s = *g->SaveLoadManager;
    s.Save_configure();
    s.commit();
    // Counted after a first save, whether or not that one had to write; the two identical saves
    // that follow must not raise it.
    const int cfg_writes = store.count("cfg.frm");
    for (int i = 0; i < 2; ++i) {
        s.Save_configure();
        s.commit();
    }
    EXPECT_EQ(store.count("cfg.frm"), cfg_writes);

    g->tick();  // the first clock save writes the files that were not there yet
    store.calls.clear();
    // This many ticks make up one sync period, so just one of the pd.frm writes may be durable;
    // the ordinary ones are left out of that count.
    for (int i = 0; i < orvik::SaveLoadManager::SYNC_EVERY_TICKS; ++i) g->tick();
    EXPECT_EQ(store.count("pd.frm", /*durable_only=*/true), 1);
    // Unchanged files are synced once, not written again.
    EXPECT_EQ(store.count("psv.frm"), 0);
    EXPECT_EQ(store.count("cfg.frm"), 0);
    EXPECT_EQ(store.synced("psv.frm"), 1);
    EXPECT_EQ(store.synced("cfg.frm"), 1);

    store.calls.clear();
    // The system may end an app in the background without another call, so what is written here
    // cannot wait for the next sync.
    g->on_background();
    for (const auto& c : store.calls) EXPECT_TRUE(c.durable) << c.name;
}

// A slot's count is lasting state too: written only on a choice or a pause, a restart would
// take a product's ingredient again.
TEST(SaveFiles, FactoryFileIsPartOfTheClockSave) {
    FlakyStore store;
    TestGame g(&store);
    // Set directly, with no choice or pause, so only the tick's own save can bring the 42 into the
    // file.
    g->FarmManager->factory_slots.at(0).product_current_timer = 42;
    g->tick();
    EXPECT_NE(store.read("fctry.frm").value_or("").find("\"product_current_timer\":42"), std::string::npos);
}

}  // namespace
