// The save files as one set: what an action changes in several files is committed together,
// a failed write of any file is tried again until it goes through, and a file that cannot be
// kept aside is never overwritten.
#include <gtest/gtest.h>

#include <functional>

#include "Managers/Global.h"
#include "Managers/InventoryManager.h"
#include "Managers/QuestManager.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/WorkersManager.h"
#include "StoreDoubles.h"
#include "ZoneFixture.h"

namespace orvik::testing {
namespace {

// A memory store that remembers the names of every set it was asked to write.
class SetRecorder : public engine::FileStore {
public:
    std::vector<std::vector<std::string>> sets;

    std::optional<std::string> read(const std::string& name) override { return inner_->read(name); }
    bool exists(const std::string& name) override { return inner_->exists(name); }
    bool write(const std::string& name, std::string_view content, bool durable) override {
        return write_set({{name, content}}, durable);
    }
    bool write_set(const std::vector<engine::FileWrite>& files, bool durable) override {
        sets.emplace_back();
        for (const auto& f : files) sets.back().push_back(f.name);
        return inner_->write_set(files, durable);
    }
    std::optional<std::string> keep_aside(const std::string& name) override {
        return inner_->keep_aside(name);
    }
    bool remove(const std::string& name) override { return inner_->remove(name); }
    std::vector<std::string> list() override { return inner_->list(); }

private:
    std::unique_ptr<engine::FileStore> inner_ = engine::make_memory_file_store();
};

bool holds(const std::vector<std::string>& set, const std::string& name) {
    return std::find(set.begin(), set.end(), name) != set.end();
}

TEST(SaveSet, AHarvestReachesTheInventoryAndThePlotsInOneSet) {
    SetRecorder store;
    TestGame g(&store);
    ZoneManager& farm = g->zone_manager(Zone::FARM);
    plotData& plot = *farm.get_plot_data_by_ID(1);
    plot.plot_state = PLOT_STATE::CAN_PLANT;
    ASSERT_TRUE(farm.plant_crop(*g->PlantDatabase->get_plants_by_zone(Zone::FARM).front(), 1));
    plot.plot_state = PLOT_STATE::HARVESTABLE;
    g->tick();
    store.sets.clear();

    ASSERT_TRUE(farm.harvest_crop(1, 1));
    g->SaveLoadManager->commit();
    ASSERT_EQ(store.sets.size(), 1u) << "one action, one set";
    EXPECT_TRUE(holds(store.sets[0], InventoryManager::INVENTORY_FILE));
    EXPECT_TRUE(holds(store.sets[0], "psv.frm"));
    EXPECT_TRUE(holds(store.sets[0], "pd.frm"));  // the harvest's experience

    // What the set holds is one state: the goods in hand, the crop gone from the plot.
    g.restart();
    EXPECT_EQ(g->zone_manager(Zone::FARM).get_plot_data_by_ID(1)->plot_state, PLOT_STATE::PLANTED);
    EXPECT_FALSE(g->InventoryManager->get_items_by_zone(Zone::FARM).empty());
}

// Each file of the set, changed while the disk takes nothing: it waits, saving says why,
// and the first save after the disk has room again writes it.
struct RetryCase {
    const char* file;
    std::function<void(Game&)> change;
};

TEST(SaveSet, AFailedWriteOfAnyFileIsTriedAgainUntilItGoesThrough) {
    const RetryCase cases[] = {
        {"inventory", [](Game& g) { g.InventoryManager->add_item_to_inventory("p_tomato", 2, Zone::FARM); }},
        {"current_quest",
         [](Game& g) {
             while (g.Global->player_data.level < 3)
                 g.Global->add_exp(g.Global->player_data.exp_to_next_level);
             g.QuestManager->submit_to_quest("p_tomato", 2);
         }},
        {"cfg.frm",
         [](Game& g) {
             g.Global->settings.sfx = !g.Global->settings.sfx;
             g.SaveLoadManager->Save_configure();
         }},
        {"wrkrs.frm",
         [](Game& g) {
             g.Global->player_data.silver = 1'000'000;
             g.Global->player_data.gold = 1'000;
             g.WorkersManager->hire_worker(Zone::FARM, 1);
         }},
        {"pd.frm", [](Game& g) { g.Global->give_money(77, 0, 0); }},
    };
    for (const RetryCase& c : cases) {
        SCOPED_TRACE(c.file);
        FlakyStore store;
        TestGame g(&store);
        g->tick();
        const auto before = store.read(c.file);

        store.fail_writes = true;
        c.change(*g);
        g->frame(0);
        g->tick();
        EXPECT_EQ(store.read(c.file), before);
        EXPECT_EQ(g->SaveLoadManager->save_failure(), "No space left on device");

        store.fail_writes = false;
        g->tick();
        EXPECT_EQ(g->SaveLoadManager->save_failure(), "");
        EXPECT_NE(store.read(c.file), before);
        const nlohmann::json state = g->dump();
        g.restart();
        EXPECT_EQ(g->dump()["inventory"], state["inventory"]);
        EXPECT_EQ(g->dump()["current_quest_resource"], state["current_quest_resource"]);
        EXPECT_EQ(g->dump()["workers"], state["workers"]);
        EXPECT_EQ(g->Global->settings.sfx, state["settings"]["sfx"].get<bool>());
    }
}

// With every aside name taken, an unreadable file cannot be kept: it stays as it is, and
// saving says so, until a copy can be made.
TEST(SaveSet, AFileThatCannotBeKeptAsideIsNotOverwritten) {
    auto store = engine::make_memory_file_store();
    const std::string garbage = "not a save\n";
    store->write("pd.frm", garbage);
    for (int n = 1; n <= engine::MAX_KEPT_ASIDE; ++n) store->write(engine::aside_name("pd.frm", n), "older");
    engine::LogCapture log;
    TestGame g(store.get());
    g->Global->give_money(5, 0, 0);
    g->tick();
    EXPECT_EQ(store->read("pd.frm").value_or(""), garbage);
    EXPECT_EQ(g->SaveLoadManager->save_failure(), "no copy of pd.frm could be kept aside");
    EXPECT_EQ(log.count("no copy of pd.frm could be kept aside; it is not overwritten"), 1);
    EXPECT_TRUE(store->exists("psv.frm")) << "the other files are saved";

    store->remove(engine::aside_name("pd.frm", 500));
    g->tick();
    EXPECT_EQ(store->read(engine::aside_name("pd.frm", 500)).value_or(""), garbage);
    EXPECT_EQ(g->SaveLoadManager->save_failure(), "");
    g.restart();
    EXPECT_EQ(g->Global->player_data.silver, 300 + 5);
}

}  // namespace
}  // namespace orvik::testing
