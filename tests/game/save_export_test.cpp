// The whole save as one file: a bundle that is not a good save is refused with its reason and
// changes nothing; a good one keeps the current set as a backup, and an import cut short is
// finished by the next start.
#include <gtest/gtest.h>

#include <map>
#include <ostream>

#include "CaseNames.h"
#include "Managers/Global.h"
#include "Managers/SaveExport.h"
#include "TestGame.h"
#include "engine/Log.h"

namespace orvik {
namespace {

namespace se = save_export;
using testing::TestGame;

// Everything the store holds, by name.
std::map<std::string, std::string> contents(engine::FileStore& store) {
    // A sorted map makes two snapshots comparable whatever order the store lists its names in. A
    // name that is listed but cannot be read shows as "?".
    std::map<std::string, std::string> out;
    for (const std::string& name : store.list()) out[name] = store.read(name).value_or("?");
    return out;
}

// A game of its own, with money and a plot, exported.
std::string exported_game(long long silver) {
    // The money is added to the 300 silver of a new game, so exported_game(4000) gives a save with
    // 4300 silver, 7 gold and 2 gems.
    TestGame g;
    g->Global->give_money(static_cast<int>(silver), 7, 2);
    engine::LogCapture quiet;
    return se::export_game(*g, "test");
}

// Starts from a whole export, so the named file is the only thing that can be wrong with the
// result. A file already in the set has its content replaced; a name not in it, such as notes.txt,
// is added at the end.
std::string bundle_with(const std::string& name, const std::string& content) {
    se::Files files = *se::read_bundle(exported_game(1000)).files;
    bool replaced = false;
    for (auto& f : files)
        if (f.first == name) f.second = content, replaced = true;
    if (!replaced) files.emplace_back(name, content);
    return se::write_bundle(files, "test");
}

struct BadBundle {
    const char* name;
    // A function and not a string, so that a case built by bundle_with runs its game inside the
    // test and not while the table is being initialised.
    std::string (*text)();
    const char* why;  // a part of the message the player reads
};
// GoogleTest finds this overload through the argument's namespace; without it a failing case would
// be printed as raw bytes.
void PrintTo(const BadBundle& b, std::ostream* os) {
    *os << b.name;
}

class RefusedBundle : public ::testing::TestWithParam<BadBundle> {};

TEST_P(RefusedBundle, IsRefusedWithItsReasonAndChangesNothing) {
    engine::LogCapture quiet;
    TestGame here;
    here->Global->give_money(123, 0, 0);
    // Quitting writes the set to the store, so the snapshot below holds a real save that a faulty
    // import could damage.
    here->on_quit();
    const auto before = contents(here.files());

    const se::Outcome o = se::import_now(here.files(), GetParam().text(), here->services());
    EXPECT_FALSE(o.ok);
    EXPECT_NE(o.message.find(GetParam().why), std::string::npos) << o.message;
    EXPECT_NE(o.message.find("Nothing was changed"), std::string::npos) << o.message;
    // The whole store is compared, so a backup or a pending import left behind by a refused bundle
    // would fail here too.
    EXPECT_EQ(contents(here.files()), before);
}

const BadBundle bad_bundles[] = {
    {"not_json", [] { return std::string("my farm, as I remember it"); }, "not an Orvik save file"},
    {"another_program", [] { return std::string(R"({"version": 1, "files": {}})"); },
     "not an Orvik save file"},
    {"newer_format", [] { return std::string(R"({"orvik_save": 2, "files": {"pd.frm": ""}})"); },
     "another version"},
    {"no_files", [] { return std::string(R"({"orvik_save": 1})"); }, "holds no files"},
    {"no_player_data", [] { return std::string(R"({"orvik_save": 1, "files": {"psv.frm": ""}})"); },
     "no player data"},
    {"a_path_for_a_name", [] { return bundle_with("../../.bashrc", "rm -rf ~"); }, "no file of a save"},
    {"a_file_of_no_save", [] { return bundle_with("notes.txt", "hello"); }, "no file of a save"},
    {"a_file_not_text", [] { return std::string(R"({"orvik_save": 1, "files": {"pd.frm": 12}})"); },
     "not text"},
    {"a_line_not_json", [] { return bundle_with("psv.frm", "{\"ID\": 1, \"zone_ID\"\n"); }, "psv.frm"},
    {"money_of_the_wrong_kind",
     [] {
         // Only silver has the wrong type, so the refusal has to name that key. The raw pieces
         // join into one line, and its newline stands in an ordinary literal because raw strings
         // do not read escapes.
         return bundle_with("pd.frm", R"({"silver":"lots","gold":0,"gems":0,"level":1,"current_exp":0,)"
                                      R"("exp_to_next_level":30,"travel_timer_max":0,"autosell":false,)"
                                      R"("rewarded_chest_here":false,"rewarded_timer":600})"
                                      "\n");
     },
     "silver"},
    {"a_plot_state_that_does_not_exist",
     [] { return bundle_with("psv.frm", "{\"ID\":1,\"zone_ID\":\"farm\",\"plot_state\":77}\n"); }, "psv.frm"},
    {"far_too_large", [] { return std::string(se::MAX_BUNDLE_BYTES + 1, ' '); }, "too large"},
};
INSTANTIATE_TEST_SUITE_P(Bundles, RefusedBundle, ::testing::ValuesIn(bad_bundles), case_names::Printed{});

TEST(SaveExport, AGoodBundleKeepsTheCurrentGameAsABackupAndReplacesIt) {
    engine::LogCapture quiet;
    const std::string theirs = exported_game(4000);
    TestGame here;
    here->Global->give_money(123, 0, 0);
    here->on_quit();
    // Taken before the import, as the reference for the backup the import makes.
    const std::string mine = se::write_bundle(se::files_of(here.files()), "");

    const se::Outcome o = se::import_now(here.files(), theirs, here->services());
    ASSERT_TRUE(o.ok) << o.message;
    EXPECT_FALSE(se::import_pending(here.files()));
    // The backup is itself a bundle of the game as it was, and imports back.
    const auto backup = here.files().read(se::BEFORE_IMPORT_FILE);
    // An ASSERT, because the lines below dereference the optional.
    ASSERT_TRUE(backup);
    // The unpacked files are compared and not the bundle texts, since this reference was written
    // with an empty second argument and the backup need not match it there.
    EXPECT_EQ(*se::read_bundle(*backup).files, *se::read_bundle(mine).files);

    here.restart();
    // 300 to start with plus the 4000 given in the other game makes 4300; the 123 earned here must
    // not be added in. After the backup is imported the total is 423 again.
    EXPECT_EQ(here->Global->player_data.silver, 300 + 4000);
    EXPECT_EQ(here->Global->player_data.gold, 7);
    ASSERT_TRUE(se::import_now(here.files(), *backup, here->services()).ok);
    here.restart();
    EXPECT_EQ(here->Global->player_data.silver, 300 + 123);
}

TEST(SaveExport, AnImportCutShortIsFinishedByTheNextStart) {
    engine::LogCapture quiet;
    const std::string theirs = exported_game(4000);
    TestGame here;
    here->Global->give_money(123, 0, 0);
    here->on_quit();
    // Staging leaves the import pending without finishing it, which is the state a game killed
    // halfway would leave.
    ASSERT_TRUE(se::stage_import(here.files(), theirs, here->services()).ok);
    // Killed after the first file was put in place: the old game and the new one mixed.
    const se::Files files = *se::read_bundle(theirs).files;
    here.files().write(files.front().first, files.front().second);

    here.restart();
    EXPECT_FALSE(se::import_pending(here.files()));
    EXPECT_EQ(here->Global->player_data.silver, 300 + 4000);
    // Every file is compared, not just the one put in place above, so a start that dropped the
    // pending import and kept the mixed set would fail.
    for (const auto& [name, content] : files) EXPECT_EQ(here.files().read(name), content) << name;
}

TEST(SaveExport, APendingImportDamagedSinceIsKeptAsideAndTheGameStartsOnItsOwnFiles) {
    engine::LogCapture quiet;
    TestGame here;
    here->Global->give_money(123, 0, 0);
    here->on_quit();
    // The text breaks off inside the string that holds the content of pd.frm, so the bundle as a
    // whole is not valid JSON.
    here.files().write(se::PENDING_FILE, "{\"orvik_save\": 1, \"files\": {\"pd.frm\": \"{\\\"silv");

    here.restart();
    // Nothing may stay pending, or each later start would meet the same broken bundle again.
    EXPECT_FALSE(se::import_pending(here.files()));
    EXPECT_EQ(here->Global->player_data.silver, 300 + 123);
    EXPECT_TRUE(quiet.contains("save import: The save file was not imported"));
}

TEST(SaveExport, AFileTheExportedGameNeverWroteIsNotLeftBehindByTheImport) {
    engine::LogCapture quiet;
    // A game that never had a current quest, imported over one that has.
    const std::string theirs = exported_game(10);
    // Checked first because the test depends on it: if the export carried current_quest, the
    // import could overwrite the stale file and its removal would go untested.
    ASSERT_FALSE(theirs.find("current_quest") != std::string::npos);
    TestGame here;
    here.files().write("current_quest", "stale");
    ASSERT_TRUE(se::import_now(here.files(), theirs, here->services()).ok);
    EXPECT_FALSE(here.files().exists("current_quest"));
}

}  // namespace
}  // namespace orvik
