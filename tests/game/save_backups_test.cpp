#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseNames.h"
#include "Managers/GameBackups.h"
#include "Managers/Global.h"
#include "Managers/SaveExport.h"
#include "Managers/SaveLoadManager.h"
#include "TestGame.h"
#include "UI/SaveNotices.h"
#include "engine/SaveBackups.h"

namespace {

using orvik::testing::TestGame;

// Bytes no reader takes: not UTF-8 text.
const std::string NOT_TEXT("\xff\xfe\x00\x01", 4);

class DamagedFile : public ::testing::TestWithParam<std::string> {};

// A file that cannot be read is named in the start's verdict, and it alone; it stays named
// after the save that follows has moved it aside, so the verdict holds for the whole session.
TEST_P(DamagedFile, IsNamedInTheVerdictOfItsStart) {
    TestGame g;
    g->tick();
    g->on_quit();
    EXPECT_TRUE(g->SaveLoadManager->damaged_files().empty());
    g.restart([&] { g.files().write(GetParam(), NOT_TEXT); });
    g->tick();
    g->on_quit();
    EXPECT_EQ(g->SaveLoadManager->damaged_files(), std::vector<std::string>{GetParam()});
}

INSTANTIATE_TEST_SUITE_P(SaveSet, DamagedFile, ::testing::ValuesIn(orvik::SaveLoadManager::save_set_files()),
                         case_names::Printed{});

}  // namespace

namespace {

using orvik::GameBackups;
namespace se = orvik::save_export;

long long silver(const TestGame& g) {
    return g->Global->player_data.silver;
}

// The backups there are, newest first, each with the silver its player data holds.
std::vector<std::pair<std::string, long long>> backups_of(engine::FileStore& files) {
    std::vector<std::pair<std::string, long long>> out;
    for (const std::string& name : engine::SaveBackups(files, GameBackups::KEEP).newest_first()) {
        const auto bundle = se::read_bundle(files.read(name).value_or(""));
        long long s = -1;
        for (const auto& [file, content] : bundle.files.value_or(se::Files{}))
            if (file == "pd.frm") {
                const auto line =
                    nlohmann::json::parse(content.substr(0, content.find('\n')), nullptr, false);
                if (line.is_object()) s = line.value("silver", -1LL);
            }
        out.emplace_back(name, s);
    }
    return out;
}

// What the start's notice on screen says; empty when none is open.
std::string told(const TestGame& g) {
    const auto* notice = dynamic_cast<UI::Save_restored*>(g->tree().get_node("/root/World/UI/Save_restored"));
    return notice ? notice->text()->text() : "";
}

// A game whose start found a set to back up: its first save is on the disk.
struct BackedUpGame {
    TestGame g;
    BackedUpGame() {
        g->tick();
        g.restart();
    }
    // Ten minutes of play with `more` silver earned at their start.
    void play_ten_minutes(long long more) {
        g->Global->give_money(more, 0, 0);
        for (int i = 0; i < GameBackups::EVERY_TICKS; ++i) g->tick();
    }
};

TEST(SaveBackups, TakenAtStartAndEveryTenMinutesOfPlayTheNewestEightKept) {
    TestGame fresh;
    EXPECT_TRUE(backups_of(fresh.files()).empty()) << "a new game has nothing saved to back up";

    BackedUpGame b;
    const long long start = silver(b.g);
    EXPECT_EQ(backups_of(b.g.files()),
              (std::vector<std::pair<std::string, long long>>{{"backup-1.json", start}}));
    b.g.restart();
    EXPECT_EQ(backups_of(b.g.files()).size(), 1u)
        << "a start on the set the newest backup holds copies nothing";
    for (int i = 1; i <= 10; ++i) b.play_ten_minutes(100);
    const auto kept = backups_of(b.g.files());
    ASSERT_EQ(kept.size(), GameBackups::KEEP);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].first, "backup-" + std::to_string(11 - i) + ".json");
        EXPECT_EQ(kept[i].second, start + 100 * static_cast<long long>(10 - i));
    }
    // Ten minutes with nothing changed leave the copies as they are.
    b.play_ten_minutes(0);
    EXPECT_EQ(backups_of(b.g.files()), kept);
    // Each copy is a save file the game imports whole.
    const auto& services = b.g->services();
    EXPECT_TRUE(se::check_bundle(b.g.files().read(kept.back().first).value_or(""), services).ok);
}

// How a start finds its set: the current files and the backups, each whole or damaged.
struct DamagedStart {
    const char* name;
    const char* damaged_file;  // in the current set
    bool newest_backup_damaged;
    friend void PrintTo(const DamagedStart& c, std::ostream* os) { *os << c.name; }
};

class DamagedStartTest : public ::testing::TestWithParam<DamagedStart> {};

// The newest backup that loads whole comes back, the damaged file is kept byte for byte, the
// player is told, and the backups that follow are taken on the set brought back.
TEST_P(DamagedStartTest, BringsBackTheNewestBackupThatLoadsWhole) {
    const DamagedStart& c = GetParam();
    BackedUpGame b;
    b.play_ten_minutes(1000);
    const long long in_older = silver(b.g) - 1000;
    const long long in_newest = silver(b.g);
    b.g->Global->give_money(5000, 0, 0);
    b.g->tick();
    const std::string garbage = "half a line {\"silver\":";
    b.g.restart([&] {
        b.g.files().write(c.damaged_file, garbage);
        if (c.newest_backup_damaged) {
            auto bundle = se::read_bundle(b.g.files().read("backup-2.json").value_or(""));
            for (auto& [file, content] : *bundle.files)
                if (file == c.damaged_file) content = garbage;
            b.g.files().write("backup-2.json", se::write_bundle(*bundle.files, "2026-01-01 00:10"));
        }
    });
    EXPECT_EQ(silver(b.g), c.newest_backup_damaged ? in_older : in_newest);
    EXPECT_TRUE(b.g->SaveLoadManager->damaged_files().empty());
    EXPECT_EQ(b.g.files().read(std::string(c.damaged_file) + ".unreadable-1"), garbage);
    EXPECT_TRUE(b.g.files().exists(GameBackups::BEFORE_RESTORE_FILE));
    EXPECT_NE(told(b.g).find("the backup from 2026-01-01 00:00 was brought back"), std::string::npos)
        << told(b.g);
    EXPECT_TRUE(b.g->close_top_screen()) << "the back key closes the notice";
    b.g->frame(1.0 / 60);
    EXPECT_EQ(told(b.g), "");
    b.play_ten_minutes(1);
    EXPECT_EQ(backups_of(b.g.files()).front().second, silver(b.g));
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedStartTest,
                         ::testing::Values(DamagedStart{"player data cut short", "pd.frm", false},
                                           DamagedStart{"plots cut short", "psv.frm", false},
                                           DamagedStart{"inventory cut short", "inventory", false},
                                           DamagedStart{"newest backup damaged too", "psv.frm", true}),
                         case_names::Printed{});

// With no backup that loads whole, the start goes on with what it can read, says so, and keeps
// every backup as it was: a damaged set never pushes a good copy out.
TEST(SaveBackups, ADamagedSetIsNeverBackedUpOverAGoodOne) {
    BackedUpGame b;
    b.play_ten_minutes(1000);
    const std::string older = b.g.files().read("backup-1.json").value_or("");
    b.g.restart([&] {
        b.g.files().write("psv.frm", "not a line");
        b.g.files().write("backup-2.json", "not a bundle");
        auto bundle = se::read_bundle(older);
        for (auto& [file, content] : *bundle.files)
            if (file == "pd.frm") content = "not a line";
        b.g.files().write("backup-1.json", se::write_bundle(*bundle.files, ""));
    });
    const std::string damaged_older = b.g.files().read("backup-1.json").value_or("");
    EXPECT_NE(told(b.g).find("there was no backup to bring back"), std::string::npos) << told(b.g);
    for (int i = 0; i < 3; ++i) b.play_ten_minutes(10);
    EXPECT_EQ(b.g.files().read("backup-1.json"), damaged_older);
    EXPECT_EQ(b.g.files().read("backup-2.json"), "not a bundle");
    EXPECT_EQ(backups_of(b.g.files()).size(), 2u);
}

}  // namespace
