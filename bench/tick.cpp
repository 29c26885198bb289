// The one-second clock in a late game: every plot of the three zones planted and fertilised,
// every slot of the three factories at work, the three carts away, all five boosters running. Reports the
// tick without file writes, the saves of one tick on a real disk and printed only, the bytes a tick writes,
// and a whole day of play headless.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>

#include "Managers/FactoryManager.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/InventoryManager.h"
#include "Managers/PlantDatabase.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/ZoneManager.h"
#include "engine/FileStore.h"
#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;

// Takes every write and keeps nothing: the tick's own work without the cost of storing.
class DiscardingStore final : public engine::FileStore {
public:
    std::optional<std::string> read(const std::string&) override { return std::nullopt; }
    bool exists(const std::string&) override { return false; }
    bool write(const std::string&, std::string_view content, bool) override {
        ++writes;
        bytes_written += content.size();
        return true;
    }
    std::optional<std::string> keep_aside(const std::string&) override { return std::nullopt; }
    bool remove(const std::string&) override { return false; }
    std::vector<std::string> list() override { return {}; }
};

struct TempDir {
    TempDir() {
        std::random_device rd;
        path = fs::temp_directory_path() / ("orvik-bench-" + std::to_string(rd()));
        fs::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

std::unique_ptr<orvik::Game> late_game(engine::FileStore& store) {
    engine::set_log_sink([](std::string_view) {});
    orvik::GameServices s;
    s.files = &store;
    s.seed = 1;
    auto g = std::make_unique<orvik::Game>(s);
    g->start();
    auto& gl = *g->Global;
    gl.player_data.level = 60;
    gl.player_data.exp_to_next_level = 1'000'000'000;
    gl.player_data.silver = 1'000'000;
    for (auto* zm : {g->FarmManager.get(), g->PlaneManager.get(), g->CaveManager.get()}) {
        const auto crops = g->PlantDatabase->get_plants_by_zone(zm->zone());
        if (crops.empty()) continue;
        for (auto& p : zm->farm_plots) {
            p.plot_state = orvik::PLOT_STATE::CAN_PLANT;
            p.fence_type = 2;
            zm->compost = orvik::ZoneManager::MAX_COMPOST;
            zm->plant_crop(*crops.front(), p.ID);
            zm->add_compost_to_plot(p.ID);
            // Never ripe, so every tick of the run grows every plot.
            if (auto* rec = zm->get_plot_data_by_ID(p.ID)) rec->plant_growtime = 1e12;
        }
    }
    for (const char* t : {orvik::Global::TOKEN_TRAVEL_TIME, orvik::Global::TOKEN_DOUBLE_PRODUCTION,
                          orvik::Global::TOKEN_PRODUCTION_SPEED, orvik::Global::TOKEN_BUILDING_SPEED,
                          orvik::Global::TOKEN_DOUBLE_MONEY}) {
        gl.tokens_quant.set(std::string("q_") + t, 1'000'000);
        // Long enough to stay running for the whole measurement.
        for (int i = 0; i < 2000; ++i) gl.use_token(t);
    }
    for (auto* zm : {g->FarmManager.get(), g->PlaneManager.get(), g->CaveManager.get()}) {
        // Every slot of every factory at work on the zone's first recipe: each takes its
        // ingredient on the first tick and then counts a product that never finishes.
        zm->factory_level = 3;
        zm->set_shop_level(2);
        const auto recipes = g->FactoryManager->get_recipes_by_zone(zm->zone());
        if (recipes.empty()) continue;
        g->InventoryManager->add_item_to_inventory(recipes.front()->ingredient_ID,
                                                   orvik::ZoneManager::FACTORY_SLOT_COUNT, zm->zone());
        for (auto& slot : zm->factory_slots) {
            g->FactoryManager->choose_recipe(zm->zone(), slot.ID, recipes.front()->ID);
            slot.product_timer = 1'000'000'000;
        }
        // And every cart on a trip that never ends.
        zm->travel_flag = true;
        zm->travel_timer = 1;
        zm->travel_m_silver = 100;
    }
    gl.player_data.travel_timer_max = 1'000'000'000;
    g->tick();
    return g;
}

void BM_OnTimerWithoutFileWrites(benchmark::State& state) {
    DiscardingStore store;
    auto g = late_game(store);
    for (auto _ : state) g->Global->on_Timer();
    int plots = 0, slots = 0, carts = 0;
    for (const auto* zm : g->zone_managers()) {
        plots += static_cast<int>(zm->farm_plots.size());
        for (const auto& slot : zm->factory_slots) slots += slot.product_current_timer > 0 && !slot.no_res;
        carts += zm->travel_flag;
    }
    state.counters["plots"] = plots;
    state.counters["working_slots"] = slots;
    state.counters["carts_away"] = carts;
}
BENCHMARK(BM_OnTimerWithoutFileWrites)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_SavesOfOneTickOnDisk(benchmark::State& state) {
    TempDir dir;
    auto store = engine::make_disk_file_store(dir.path.string());
    auto g = late_game(*store);
    auto& saves = *g->SaveLoadManager;
    const std::size_t bytes0 = store->bytes_written, writes0 = store->writes;
    long long n = 0;
    for (auto _ : state) {
        g->Global->player_data.silver = ++n;  // a new state each time, as every tick has
        g->FarmManager->farm_plots.front().inner_timer += 1;
        g->FarmManager->factory_slots.front().product_current_timer += 1;
        // What the clock writes each second: the player data, the plots and the slots.
        saves.Save_player_data();
        saves.Save_Data();
        saves.Save_factory_Data();
        g->save_set().commit();  // as one set, as the clock's save does
    }
    state.counters["bytes_per_tick"] =
        static_cast<double>(store->bytes_written - bytes0) / static_cast<double>(state.iterations());
    state.counters["files_per_tick"] =
        static_cast<double>(store->writes - writes0) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SavesOfOneTickOnDisk)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// The same saves with the store taking the text and keeping nothing: the cost of printing
// the two files, without the file system's.
void BM_SavesOfOneTickPrintedOnly(benchmark::State& state) {
    DiscardingStore store;
    auto g = late_game(store);
    auto& saves = *g->SaveLoadManager;
    long long n = 0;
    for (auto _ : state) {
        g->Global->player_data.silver = ++n;
        g->FarmManager->farm_plots.front().inner_timer += 1;
        g->FarmManager->factory_slots.front().product_current_timer += 1;
        saves.Save_player_data();
        saves.Save_Data();
        saves.Save_factory_Data();
        g->save_set().commit();  // as one set, as the clock's save does
    }
    state.counters["bytes_per_tick"] =
        static_cast<double>(store.bytes_written) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SavesOfOneTickPrintedOnly)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// A whole day of game time: 86400 ticks with every save the game makes.
void day_of_play(benchmark::State& state, bool disk) {
    for (auto _ : state) {
        state.PauseTiming();
        TempDir dir;
        std::unique_ptr<engine::FileStore> store =
            disk ? engine::make_disk_file_store(dir.path.string()) : engine::make_memory_file_store();
        auto g = late_game(*store);
        const std::size_t bytes0 = store->bytes_written;
        state.ResumeTiming();
        for (int i = 0; i < 86400; ++i) g->tick();
        state.PauseTiming();
        state.counters["bytes_per_tick"] = static_cast<double>(store->bytes_written - bytes0) / 86400.0;
        g.reset();
        state.ResumeTiming();
    }
}
void BM_DayOfPlayOnDisk(benchmark::State& state) {
    day_of_play(state, true);
}
void BM_DayOfPlayInMemory(benchmark::State& state) {
    day_of_play(state, false);
}
BENCHMARK(BM_DayOfPlayOnDisk)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_DayOfPlayInMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
