// Saving on a disk that fills up or turns read-only under the game: what one action changes in
// several files is on the disk whole or not at all, the warning stands while saving fails, and
// once the disk takes writes again the next save writes every file that waited.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "CaseNames.h"
#include "Managers/Global.h"
#include "Managers/InventoryManager.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/SoundManager.h"
#include "Managers/ZoneManager.h"
#include "TestGame.h"
#include "TroubledDisk.h"
#include "UI/SaveNotices.h"

namespace orvik::testing {
namespace {

enum class DiskKind { tmpfs, store_double };

void PrintTo(DiskKind kind, std::ostream* os) {
    *os << (kind == DiskKind::tmpfs ? "tmpfs" : "store double");
}

using FileSet = std::map<std::string, std::optional<std::string>>;

// Buys the first farm plot for sale at its price; its ID, or 0 when none was bought.
int buy_a_plot(Game& g) {
    ZoneManager& farm = g.zone_manager(Zone::FARM);
    for (const PlotObject* node : farm.plot_nodes)
        if (farm.get_plot_data_by_ID(node->plot_ID)->plot_state == PLOT_STATE::CAN_BUY)
            return farm.buy_plot_with_ID(node->plot_ID, node->silver_cost, node->gold_cost, node->gems_cost)
                       ? node->plot_ID
                       : 0;
    return 0;
}

// A plot of one's own with a ripe tomato on it: bought, built and planted, fed from a heap that
// is kept from running dry, and grown by the clock.
int grow_a_ripe_crop(Game& g) {
    g.Global->give_money(1000, 0, 0);
    const int id = buy_a_plot(g);
    if (id == 0) return 0;
    ZoneManager& farm = g.zone_manager(Zone::FARM);
    const plotData& plot = *farm.get_plot_data_by_ID(id);
    for (int t = 0; t < 20 && plot.plot_state != PLOT_STATE::CAN_PLANT; ++t) g.tick();
    g.Global->plant_crop(Zone::FARM, id, "p_tomato");
    for (int t = 0; t < 100 && plot.plot_state != PLOT_STATE::HARVESTABLE; ++t) {
        if (plot.plot_state == PLOT_STATE::PLANTED) {
            farm.compost = std::max(farm.compost, 1);
            farm.add_compost_to_plot(id);
        }
        g.tick();
    }
    return plot.plot_state == PLOT_STATE::HARVESTABLE ? id : 0;
}

// What a player does, and the files it changes.
struct Action {
    const char* what;
    std::function<void(Game&, int ripe_plot)> act;
    std::vector<std::string> files;
};

const std::vector<Action>& actions() {
    static const std::vector<Action> list = {
        {"buy a plot", [](Game& g, int) { EXPECT_NE(buy_a_plot(g), 0); }, {"pd.frm", "psv.frm"}},
        {"harvest",
         [](Game& g, int ripe) { EXPECT_TRUE(g.zone_manager(Zone::FARM).harvest_crop(ripe, 1)); },
         {"psv.frm", InventoryManager::INVENTORY_FILE, "pd.frm"}},
        {"turn the sound off", [](Game& g, int) { g.SoundManager->turn_sound_off(); }, {"cfg.frm"}},
        {"take goods into the inventory",
         [](Game& g, int) { g.InventoryManager->add_item_to_inventory("p_tomato", 3, Zone::FARM); },
         {InventoryManager::INVENTORY_FILE}},
    };
    return list;
}

class TroubledDiskSave : public ::testing::TestWithParam<DiskKind> {
protected:
    std::unique_ptr<TroubledDisk> disk;
    std::optional<TestGame> game;
    int ripe = 0;

    void SetUp() override {
        if (GetParam() == DiskKind::tmpfs) {
            std::string why_not;
            auto tmpfs = TmpfsDisk::mount(1 << 20, why_not);
            if (!tmpfs)
                GTEST_SKIP() << "a real small disk needs a tmpfs, and this process " << why_not
                             << "; the store double case shows the same rules without one";
            disk = std::move(tmpfs);
        } else {
            disk = std::make_unique<DoubleDisk>();
        }
        start();
        ripe = grow_a_ripe_crop(g());
        ASSERT_NE(ripe, 0);
        g().Global->give_money(5000, 0, 0);  // for the next plot
        g().tick();
        ASSERT_EQ(shown_warning(), "");
        ASSERT_EQ(on_disk(), held()) << "everything is saved before the disk is troubled";
    }

    Game& g() { return **game; }
    void start() { game.emplace(&disk->reopen()); }
    // As the app closes and starts again: a new store on the folder, nothing carried over.
    void restart() {
        g().on_quit();
        game.reset();
        start();
    }

    FileSet on_disk() {
        FileSet out;
        for (const std::string& name : SaveLoadManager::save_set_files()) out[name] = disk->on_disk(name);
        return out;
    }
    // The files as the game would have them on the disk now.
    FileSet held() {
        FileSet out;
        for (const std::string& name : SaveLoadManager::save_set_files())
            out[name] = g().save_set().read(name);
        return out;
    }

    // The text of the warning strip after a frame, or empty while it is hidden.
    std::string shown_warning() {
        g().frame(1.0 / 60);
        const auto* w = dynamic_cast<UI::Save_warning*>(g().tree().get_node("/root/World/UI/Save_warning"));
        if (!w) {
            ADD_FAILURE() << "no warning strip";
            return "";
        }
        return w->visible() ? w->text()->text() : "";
    }

    // The set on the disk is the one before the action, or the game's own after it, whole.
    void expect_whole(const FileSet& before) {
        const FileSet now = on_disk(), after = held();
        if (now == before || now == after) return;
        std::string split;
        for (const auto& [name, content] : now)
            if (content != before.at(name) && content != after.at(name)) split += " " + name;
        for (const auto& [name, content] : now)
            if (content == before.at(name) && content != after.at(name)) split += " (old " + name + ")";
        ADD_FAILURE() << "the set on the disk is split:" << split;
    }

    // Plays every action with a tick after each: nothing reaches the disk but whole sets, and
    // the warning says why saving fails.
    void play_actions_while_saving_fails(const std::string& reason) {
        const std::string warning = std::string(UI::Save_warning::TEXT) + reason;
        for (const Action& a : actions()) {
            SCOPED_TRACE(a.what);
            const FileSet before = on_disk();
            a.act(g(), ripe);
            for (const std::string& f : a.files) EXPECT_NE(held()[f], before.at(f)) << "changes " << f;
            g().frame(0);
            expect_whole(before);
            g().tick();
            expect_whole(before);
            EXPECT_EQ(shown_warning(), warning);
            EXPECT_EQ(g().SaveLoadManager->save_failure(), reason);
            EXPECT_EQ(disk->leftovers(), std::vector<std::string>{});
        }
    }

    // The disk takes writes again: the next save writes every file that waited, the warning
    // goes, and a new start resumes the state the game had.
    void expect_everything_saved_at_the_next_save(const FileSet& last_saved) {
        g().tick();
        EXPECT_EQ(g().SaveLoadManager->save_failure(), "");
        EXPECT_EQ(shown_warning(), "");
        EXPECT_EQ(on_disk(), held());
        for (const Action& a : actions())
            for (const std::string& f : a.files) EXPECT_NE(on_disk()[f], last_saved.at(f)) << f << " waited";
        EXPECT_EQ(disk->leftovers(), std::vector<std::string>{});
        const nlohmann::json state = g().dump();
        restart();
        const nlohmann::json resumed = g().dump();
        for (const char* key : {"player_data", "inventory", "settings", "zones"}) {
            ASSERT_TRUE(state.contains(key)) << key;
            EXPECT_EQ(resumed[key], state[key]) << key;
        }
    }
};

TEST_P(TroubledDiskSave, AFullDiskSplitsNoActionAndTakesEveryFileOnceThereIsRoom) {
    ASSERT_TRUE(disk->fill_leaving(1)) << "one page free";
    const FileSet last_saved = on_disk();
    play_actions_while_saving_fails(disk->full_reason());
    disk->make_room();
    expect_everything_saved_at_the_next_save(last_saved);
}

TEST_P(TroubledDiskSave, AReadOnlyFolderShowsTheWarningAllSessionAndSavesOnceWritable) {
    g().on_quit();
    game.reset();
    ASSERT_TRUE(disk->set_read_only(true));
    start();
    const FileSet last_saved = on_disk();
    g().tick();
    EXPECT_EQ(shown_warning(), std::string(UI::Save_warning::TEXT) + disk->read_only_reason())
        << "from the first second";
    play_actions_while_saving_fails(disk->read_only_reason());
    EXPECT_EQ(on_disk(), last_saved) << "nothing written to a read-only folder";
    ASSERT_TRUE(disk->set_read_only(false));
    expect_everything_saved_at_the_next_save(last_saved);
}

// A backup is far larger than what one second changes. On a disk with room for the player data
// but not for a backup, the backup the start could not write must not hold every later save back.
TEST(NearlyFullDisk, ABackupThatDidNotFitHoldsNoSaveBack) {
    std::string why_not;
    auto disk = TmpfsDisk::mount(1 << 20, why_not);
    if (!disk)
        GTEST_SKIP() << "room for one file and not another needs a real small disk, and this process "
                     << why_not;
    std::optional<TestGame> game(&disk->reopen());
    (*game)->Global->give_money(100, 0, 0);
    (*game)->tick();
    (*game)->on_quit();
    game.reset();
    ASSERT_TRUE(disk->fill_leaving(2)) << "a page for the player data and one to spare";

    game.emplace(&disk->reopen());  // the start backs the set up, and that copy does not fit
    EXPECT_EQ(disk->on_disk("backup-1.json"), std::nullopt);
    for (int second = 0; second < 3; ++second) {
        (*game)->Global->give_money(5, 0, 0);
        (*game)->tick();
        EXPECT_EQ((*game)->SaveLoadManager->save_failure(), "") << "second " << second;
        EXPECT_TRUE(disk->on_disk("pd.frm") == (*game)->save_set().read("pd.frm")) << "second " << second;
    }
    EXPECT_EQ(disk->leftovers(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Disks, TroubledDiskSave, ::testing::Values(DiskKind::tmpfs, DiskKind::store_double),
                         case_names::Printed());

}  // namespace
}  // namespace orvik::testing
