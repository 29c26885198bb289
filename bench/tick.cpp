// The one-second clock in a late game: every plot of the three zones planted and fertilised,
// all five boosters running. Reports the tick without file writes, the saves of one tick on
// a real disk and printed only, the bytes a tick writes, and a whole day of play headless.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>

#include "Managers/Game.h"
#include "Managers/Global.h"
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
    return g;
}

void BM_OnTimerWithoutFileWrites(benchmark::State& state) {
    DiscardingStore store;
    auto g = late_game(store);
    for (auto _ : state) g->Global->on_Timer();
    state.counters["plots"] =
        static_cast<double>(g->FarmManager->farm_plots.size() + g->PlaneManager->farm_plots.size() +
                            g->CaveManager->farm_plots.size());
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
        saves.Save_player_data();
        saves.Save_Data();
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
        saves.Save_player_data();
        saves.Save_Data();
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
