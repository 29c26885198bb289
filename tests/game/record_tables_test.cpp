// Every saved record has one field table that prints its file, reads it back and feeds the
// driver's dump. These tests walk the tables themselves, so a field added to a table is
// written, read back and dumped here with no edit of the test.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "LongGame.h"
#include "Managers/GlobalRecords.h"
#include "Records/factorySlot.h"
#include "Records/plotData.h"
#include "TestGame.h"
#include "engine/SafeJson.h"

namespace {

using nlohmann::json;
using orvik::testing::play_a_long_game;
using orvik::testing::TestGame;

json plain(const nlohmann::ordered_json& v) {
    return json::parse(v.dump());
}

std::vector<json> file_lines(engine::FileStore& files, const std::string& name) {
    std::vector<json> out;
    const std::string text = files.read(name).value_or("");
    for (auto line : engine::safe_json::split_lines(text)) out.push_back(json::parse(line));
    return out;
}

// For each field of `table` over the records of `before` (the long game) and `after` (the same
// records once the game has restarted on its files): the file line holds the value, the value
// came back, the dump shows it, and the long game moved it off its start value (else the round
// trip would prove nothing: give the new field a value in play_a_long_game).
template <class Table, class Record>
void expect_every_field_round_trips(const Table& table, const std::vector<const Record*>& before,
                                    const std::vector<const Record*>& after, const std::vector<json>& lines,
                                    const std::vector<json>& dumped, const char* what) {
    ASSERT_EQ(before.size(), after.size()) << what;
    ASSERT_EQ(before.size(), lines.size()) << what;
    ASSERT_EQ(before.size(), dumped.size()) << what;
    const Record start{};
    table.for_each([&](const auto& f) {
        const std::string key(f.key);
        bool moved = false;
        for (std::size_t i = 0; i < before.size(); ++i) {
            const json value = plain(f.value(*before[i]));
            EXPECT_EQ(lines[i].value(key, json("missing")), value) << what << " " << i << " written: " << key;
            EXPECT_EQ(plain(f.value(*after[i])), value) << what << " " << i << " read back: " << key;
            EXPECT_EQ(dumped[i].value(key, json("missing")), value) << what << " " << i << " dumped: " << key;
            moved = moved || value != plain(f.value(start));
        }
        EXPECT_TRUE(moved || f.identity) << what << "." << key << " keeps its start value in the long game";
    });
}

template <class Record>
std::vector<const Record*> pointers(const std::vector<Record>& v) {
    std::vector<const Record*> out;
    for (const auto& r : v) out.push_back(&r);
    return out;
}

class RecordTables : public ::testing::Test {
protected:
    RecordTables() {
        play_a_long_game(*g);
        before = std::make_unique<TestGame>(&g.files());  // a second game on the same files keeps
        play_a_long_game(**before);                       // the long game's records to compare with
        g.restart();
    }
    TestGame g;
    std::unique_ptr<TestGame> before;
};

TEST_F(RecordTables, EveryPlotAndSlotFieldIsWrittenReadBackAndDumped) {
    const json dump = (*g).dump();
    std::vector<const orvik::plotData*> plots_before, plots_after;
    std::vector<const orvik::factorySlot*> slots_before, slots_after;
    std::vector<json> plots_dumped, slots_dumped;
    const auto zb = orvik::testing::zones(**before);
    const auto za = orvik::testing::zones(*g);
    for (std::size_t z = 0; z < zb.size(); ++z) {
        for (auto* p : pointers(zb[z]->farm_plots)) plots_before.push_back(p);
        for (auto* p : pointers(za[z]->farm_plots)) plots_after.push_back(p);
        for (auto* s : pointers(zb[z]->factory_slots)) slots_before.push_back(s);
        for (auto* s : pointers(za[z]->factory_slots)) slots_after.push_back(s);
        for (const auto& p : dump["zones"][orvik::zone_word(zb[z]->zone())]["plots"])
            plots_dumped.push_back(p);
        for (const auto& s : dump["zones"][orvik::zone_word(zb[z]->zone())]["factory_slots"])
            slots_dumped.push_back(s);
    }
    expect_every_field_round_trips(orvik::PLOT_FIELDS, plots_before, plots_after,
                                   file_lines(g.files(), "psv.frm"), plots_dumped, "plot");
    expect_every_field_round_trips(orvik::FACTORY_SLOT_FIELDS, slots_before, slots_after,
                                   file_lines(g.files(), "fctry.frm"), slots_dumped, "factory slot");
}

TEST_F(RecordTables, EveryPlayerAndSettingsFieldIsWrittenReadBackAndDumped) {
    const json dump = (*g).dump();
    using orvik::PlayerData, orvik::Settings;
    expect_every_field_round_trips(
        orvik::PLAYER_DATA_FIELDS, std::vector<const PlayerData*>{&(*before)->Global->player_data},
        std::vector<const PlayerData*>{&g->Global->player_data}, {file_lines(g.files(), "pd.frm").at(0)},
        {dump["player_data"]}, "player_data");
    expect_every_field_round_trips(orvik::SETTINGS_FIELDS,
                                   std::vector<const Settings*>{&(*before)->Global->settings},
                                   std::vector<const Settings*>{&g->Global->settings},
                                   {file_lines(g.files(), "cfg.frm").at(0)}, {dump["settings"]}, "settings");
}

// The per-zone fields of "pd.frm" go by the names the dump gives them; each came back.
TEST_F(RecordTables, EveryZoneFieldIsReadBackAndDumped) {
    const json dump = (*g).dump();
    TestGame fresh;
    std::map<std::string, bool> moved;
    for (std::size_t z = 0; z < 3; ++z) {
        const auto* was = orvik::testing::zones(**before)[z];
        nlohmann::ordered_json saved_before, saved_after, start;
        orvik::SaveLoadManager::dump_zone_fields(*was, saved_before);
        orvik::SaveLoadManager::dump_zone_fields(*orvik::testing::zones(*g)[z], saved_after);
        orvik::SaveLoadManager::dump_zone_fields(*orvik::testing::zones(*fresh)[z], start);
        ASSERT_GE(saved_before.size(), 11u);
        EXPECT_EQ(plain(saved_after), plain(saved_before)) << orvik::zone_word(was->zone());
        for (const auto& [key, value] : saved_before.items()) {
            EXPECT_EQ(dump["zones"][orvik::zone_word(was->zone())][key], plain(value)) << key;
            moved[key] = moved[key] || plain(value) != plain(start[key]);
        }
    }
    for (const auto& [key, was_moved] : moved)
        EXPECT_TRUE(was_moved) << key << " keeps its start value in the long game";
}

}  // namespace
