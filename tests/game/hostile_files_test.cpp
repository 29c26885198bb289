// Save files as a damaged disk, a crash of another program or a hostile player leave them: each
// row puts one such file into a long game's save set. For every row the game starts, the world
// holds what it can hold, one line says what was refused, and the file's bytes are kept.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "CaseNames.h"
#include "LongGame.h"
#include "Managers/InventoryManager.h"
#include "Managers/QuestManager.h"
#include "TestGame.h"
#include "WorldInvariants.h"
#include "engine/Log.h"
#include "engine/SafeJson.h"

namespace {

using orvik::testing::TestGame;
using Json = nlohmann::ordered_json;
using Files = std::map<std::string, std::string>;

// The long game's files, the inventory and the current quest included.
const Files& good_files() {
    static const Files files = [] {
        TestGame g;
        orvik::testing::play_a_long_game(*g);
        g->InventoryManager->add_item_to_inventory("p_tomato", 14, orvik::Zone::FARM);
        g->InventoryManager->add_item_to_inventory("c_jelly", 2, orvik::Zone::CAVE);
        g->QuestManager->save_current_quest();
        g->on_quit();
        Files out;
        for (const std::string& name : g.files().list()) out[name] = g.files().read(name).value_or("");
        return out;
    }();
    return files;
}

using Make = std::function<std::string(const std::string& good)>;

// The file as given, whatever the good one held.
Make bytes(std::string text) {
    return [text](const std::string&) { return text; };
}
// The good file with its first `from` replaced by `to`, as raw text (NaN, a cut number).
Make replaced(std::string from, std::string to) {
    return [from, to](const std::string& good) {
        std::string out = good;
        const auto at = out.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) out.replace(at, from.size(), to);
        return out;
    };
}
// The good file with `edit` applied to the line that holds `marker`.
Make edited(std::string marker, std::function<void(Json&)> edit) {
    return [marker, edit](const std::string& good) {
        std::string out;
        bool done = false;
        for (std::string_view line : engine::safe_json::split_lines(good)) {
            Json j = Json::parse(line);
            if (!done && j.contains(marker)) {
                edit(j);
                done = true;
            }
            out += engine::safe_json::dump_line(j) + "\n";
        }
        EXPECT_TRUE(done) << marker;
        return out;
    };
}
// The good file with `key` set to `value` in the first line that holds it.
Make set(std::string key, Json value) {
    return edited(key, [key, value](Json& j) { j[key] = value; });
}
// The good file with its line `n` (from 1) cut in half, as a crash of an older writer left it.
Make cut_line(std::size_t n) {
    return [n](const std::string& good) {
        std::string out;
        const auto lines = engine::safe_json::split_lines(good);
        for (std::size_t i = 0; i < lines.size(); ++i)
            out += std::string(i + 1 == n ? lines[i].substr(0, lines[i].size() / 2) : lines[i]) + "\n";
        return out;
    };
}
Make appended(std::string text) {
    return [text](const std::string& good) { return good + text; };
}
// The good file's lines again and again, up to about `bytes`.
Make repeated(std::size_t bytes) {
    return [bytes](const std::string& good) {
        std::string out;
        while (out.size() < bytes) out += good;
        return out;
    };
}
// One line `n` times over, whatever the good file held.
Make many(std::string line, int n) {
    return [line, n](const std::string&) {
        std::string out;
        for (int i = 0; i < n; ++i) out += line + "\n";
        return out;
    };
}
std::string utf16(const std::string& text) {
    std::string out;
    for (char c : text) {
        out += c;
        out += '\0';
    }
    return out;
}

struct Hostile {
    const char* name;
    const char* file;
    Make make;
    const char* logged;  // what the line that says what was refused holds
    // What the rest of the file still gave the game, for the rows that show it.
    std::function<void(orvik::Game&)> kept = nullptr;
};

void PrintTo(const Hostile& h, std::ostream* os) {
    *os << h.name;
}

class HostileFile : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileFile, TheGameStartsHoldsTheWorldSaysWhatWasRefusedAndKeepsTheBytes) {
    const Hostile& h = GetParam();
    auto store = engine::make_memory_file_store();
    for (const auto& [name, text] : good_files()) store->write(name, text);
    const auto good = good_files().find(h.file);
    const std::string hostile = h.make(good == good_files().end() ? std::string() : good->second);
    store->write(h.file, hostile);

    engine::LogCapture log;
    TestGame g(store.get());
    EXPECT_EQ(orvik::testing::world_invariants(*g), std::vector<std::string>{});
    EXPECT_TRUE(log.contains(h.logged)) << h.logged;
    bool told = false;
    for (const auto& line : log.lines)
        told =
            told || (line.find(h.file) != std::string::npos && line.find("kept aside") != std::string::npos);
    EXPECT_TRUE(told) << "no line says " << h.file << " is kept aside";
    if (h.kept) h.kept(*g);

    // The next saves write every file the game changed; the hostile bytes are still somewhere.
    g->tick();
    g->on_quit();
    bool kept = false;
    for (const std::string& name : store->list())
        kept = kept || (name.rfind(h.file, 0) == 0 && store->read(name) == hostile);
    EXPECT_TRUE(kept) << "the bytes of " << h.file << " were lost";
    // And the set the game wrote loads cleanly.
    engine::LogCapture again;
    g.restart();
    EXPECT_EQ(orvik::testing::world_invariants(*g), std::vector<std::string>{});
    EXPECT_FALSE(again.contains("kept aside before it is next written"));
}

INSTANTIATE_TEST_SUITE_P(
    SaveFiles, HostileFile,
    ::testing::Values(
        // --- the player data: values ---
        Hostile{"pd silver NaN", "pd.frm", replaced("\"silver\":12345", "\"silver\":NaN"),
                "line 1: not valid JSON"},
        Hostile{"pd silver 1e308", "pd.frm", replaced("\"silver\":12345", "\"silver\":1e308"), "\"silver\"",
                [](orvik::Game& g) {
                    EXPECT_EQ(g.Global->player_data.silver, 300);  // the start value
                    EXPECT_EQ(g.Global->player_data.gold, 67);
                    EXPECT_EQ(g.Global->player_data.level, 14);
                }},
        Hostile{"pd silver a text", "pd.frm", replaced("\"silver\":12345", "\"silver\":\"12345\""),
                "\"silver\""},
        Hostile{"pd silver below zero", "pd.frm", replaced("\"silver\":12345", "\"silver\":-5"),
                "\"silver\""},
        Hostile{"pd level a half", "pd.frm", replaced("\"level\":14", "\"level\":14.5"), "\"level\""},
        Hostile{"pd chest countdown of a year", "pd.frm", set("rewarded_timer", 31536000),
                "\"rewarded_timer\""},
        Hostile{"pd compost past the heap", "pd.frm", set("farm_compost", 999), "\"farm_compost\""},
        Hostile{"pd cart away for years", "pd.frm", set("farm_travel_time", 1e9), "\"farm_travel_time\""},
        Hostile{"pd post of no worker", "pd.frm", set("comp_farm_worker", 77), "\"comp_farm_worker\""},
        Hostile{"pd booster for a day", "pd.frm", set("travel_time", 86400), "\"travel_time\""},
        // Within the longest booster's 420 seconds, but past double money's own 180.
        Hostile{"pd booster past its own duration", "pd.frm", set("double_money", 354), "\"double_money\""},
        Hostile{"pd building countdown 1e9", "pd.frm", set("bt_farm_shop", 1e9), "\"bt_farm_shop\""},
        Hostile{"pd availability not a flag", "pd.frm", set("p_tomato", "yes"), "availability of p_tomato"},
        Hostile{"pd quest flag a number", "pd.frm", set("45", 1), "\"45\""},
        // --- the player data: lines, types, sizes, encodings ---
        Hostile{"pd first line cut", "pd.frm", cut_line(1), "line 1: not valid JSON",
                [](orvik::Game& g) { EXPECT_EQ(g.FarmManager->compost, 11); }},
        Hostile{"pd empty", "pd.frm", bytes(""), "holds nothing",
                [](orvik::Game& g) {
                    EXPECT_EQ(g.SaveLoadManager->damaged_files(), std::vector<std::string>{"pd.frm"});
                }},
        Hostile{"pd blank lines only", "pd.frm", bytes("\n  \n\t\n"), "holds nothing"},
        Hostile{"pd a line that is a list", "pd.frm", appended("[1, 2, 3]\n"), "not a JSON object"},
        Hostile{"pd a line of no known key", "pd.frm", appended("{\"who\": 1}\n"), "needed keys not found"},
        Hostile{"pd nested deep", "pd.frm", appended(std::string(5000, '[') + std::string(5000, ']') + "\n"),
                "nested deeper"},
        Hostile{"pd not UTF-8", "pd.frm", replaced("\"silver\"", "\"s\xff\xfelver\""), "not UTF-8"},
        Hostile{"pd UTF-16", "pd.frm", [](const std::string& good) { return utf16(good); },
                "holds no readable line"},
        Hostile{"pd larger than any save", "pd.frm", repeated(300 * 1024), "more than any save holds"},
        Hostile{"pd every line many times", "pd.frm", repeated(60 * 1024), "more records than"},
        // --- the plots ---
        Hostile{"psv stage past the crop's", "psv.frm", set("plant_stage", 99), "\"plant_stage\""},
        Hostile{"psv stages not the crop's", "psv.frm", set("plant_max_stage", 1000), "\"plant_max_stage\""},
        Hostile{"psv cave crop on a farm plot", "psv.frm", set("plant_ID", "c_ore_spud"),
                "is no crop of the farm zone",
                [](orvik::Game& g) {
                    // Owned still, and empty: not put back to unbought.
                    EXPECT_EQ(g.FarmManager->farm_plots.at(0).plot_state, orvik::PLOT_STATE::CAN_PLANT);
                    EXPECT_EQ(g.FarmManager->farm_plots.at(1).plant_ID, "p_carrot");
                }},
        Hostile{"psv crop of no catalogue", "psv.frm", set("plant_ID", "p_banana"), "p_banana is no crop"},
        Hostile{"psv building site for thirty years", "psv.frm",
                edited("ID",
                       [](Json& j) {
                           j["plot_state"] = 6;
                           j["build_time"] = 1e9;
                       }),
                "\"build_time\""},
        Hostile{"psv building site that never ends", "psv.frm",
                edited("ID",
                       [](Json& j) {
                           j["plot_state"] = 6;
                           j["build_time"] = -4;
                       }),
                "\"build_time\""},
        Hostile{"psv growth past the stage", "psv.frm", set("inner_timer", 1e8), "\"inner_timer\""},
        Hostile{"psv a crop state without a crop", "psv.frm", set("plant_ID", ""),
                "FERTILIZED without a crop"},
        Hostile{"psv no such state", "psv.frm", set("plot_state", 7), "\"plot_state\""},
        Hostile{"psv post of no worker", "psv.frm", set("worker_assigned_id", 500), "\"worker_assigned_id\""},
        Hostile{"psv inner timer NaN", "psv.frm", replaced("\"inner_timer\":4.5", "\"inner_timer\":NaN"),
                "line 1: not valid JSON"},
        Hostile{"psv one line cut", "psv.frm", cut_line(2), "line 2: not valid JSON",
                [](orvik::Game& g) {
                    EXPECT_EQ(g.FarmManager->farm_plots.at(0).plant_ID, "p_carrot");
                    EXPECT_EQ(g.FarmManager->farm_plots.at(2).plant_ID, "p_carrot");
                }},
        Hostile{"psv a plot twice", "psv.frm",
                [](const std::string& good) { return good.substr(0, good.find('\n') + 1) + good; },
                "saved twice"},
        Hostile{"psv a zone of no world", "psv.frm", set("zone_ID", "moon"), "record 1 skipped"},
        Hostile{"psv five thousand plots", "psv.frm",
                many("{\"ID\":1,\"zone_ID\":\"farm\",\"plot_state\":2}", 5000), "more records than"},
        // --- the factory slots ---
        Hostile{"fctry product time 1e9", "fctry.frm", set("product_timer", 1e9), "\"product_timer\""},
        Hostile{"fctry recipe of another zone", "fctry.frm", set("productID", "c_jelly"),
                "names no recipe c_jelly"},
        Hostile{"fctry ingredient not the recipe's", "fctry.frm", set("ingredient_id", "c_jelly_berry"),
                "\"ingredient_id\""},
        Hostile{"fctry slot of no factory", "fctry.frm", set("ID", 99), "skipped"},
        // --- the workers, the settings, the date ---
        Hostile{"wrkrs level past the top", "wrkrs.frm", set("level", 9), "\"level\""},
        Hostile{"wrkrs worker of no roster", "wrkrs.frm", set("ID", 42), "skipped"},
        Hostile{"wrkrs zone of no world", "wrkrs.frm", set("zone", "moon"), "skipped"},
        Hostile{"cfg stage a text", "cfg.frm", set("tutorial_stage", "x"), "\"tutorial_stage\""},
        Hostile{"cfg a line without its key", "cfg.frm", bytes("{\"sound_play\": false}\n"),
                "without \"sfx\""},
        Hostile{"dt day 40", "dt.frm", bytes("{\"year\": 2026, \"month\": 1, \"day\": 40}\n"), "\"day\""},
        // --- the inventory ---
        Hostile{"inventory 500 tomatoes in a line", "inventory",
                bytes("{\"item\":\"p_tomato\",\"quantity\":500}\n"), "500 of p_tomato is more than"},
        Hostile{"inventory ten thousand stacks", "inventory",
                many("{\"item\":\"p_tomato\",\"quantity\":1}", 10000), "too large"},
        Hostile{"inventory a stack past its limit", "inventory",
                bytes("{\"item\":\"p_tomato\",\"quantity\":15}\n"), "split"},
        Hostile{"inventory good of no catalogue", "inventory",
                bytes("{\"item\":\"p_banana\",\"quantity\":2}\n"), "not in the catalogue"},
        Hostile{"inventory quantity below one", "inventory",
                bytes("{\"item\":\"p_tomato\",\"quantity\":-1}\n"), "\"quantity\""},
        // --- the current quest ---
        Hostile{"quest not JSON", "current_quest", bytes("garbage\n"), "current quest"}),
    case_names::Printed{});

}  // namespace
