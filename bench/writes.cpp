// Bytes the game writes to its files per hour of play, on a real disk: with nothing changing
// (a new game and a late game at rest: no crop growing, no cart away, no booster running, the
// free chest waiting), which should be none, and in a busy late game. Counted by the file
// store the game writes through, and by the process's own write calls as a check.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "LatePlay.h"
#include "Sim.h"
#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;

struct TempDir {
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "orvik-writes-XXXXXX").string();
        path = mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// Bytes this process has handed to write calls so far.
long long own_wchar() {
    std::ifstream in("/proc/self/io");
    std::string key;
    long long v = -1;
    while (in >> key >> v)
        if (key == "wchar:") return v;
    return -1;
}

struct Counts {
    std::size_t bytes = 0, files = 0;
    long long wchar = 0;
};

Counts counts(sim::Sim& s) {
    return {s.files().bytes_written, s.files().writes, own_wchar()};
}

void report(benchmark::State& state, const Counts& before, const Counts& after, double hours) {
    state.counters["bytes_per_hour"] = double(after.bytes - before.bytes) / hours;
    state.counters["files_written_per_hour"] = double(after.files - before.files) / hours;
    state.counters["write_call_bytes_per_hour"] = double(after.wchar - before.wchar) / hours;
}

// A game on disk in a fresh folder, its log silenced so that only the saves write.
struct DiskGame {
    DiskGame() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::set_log_sink([](std::string_view) {});
        sim::SimOptions o;
        o.user_dir = (dir.path / "user").string();
        o.seed = 1;
        sim = std::make_unique<sim::Sim>(o);
        ask = [this](const std::string& line) { return sim->run_line(line); };
    }
    ~DiskGame() {
        sim.reset();
        engine::set_log_sink(nullptr);
    }
    TempDir dir;
    std::unique_ptr<sim::Sim> sim;
    bench::Ask ask;
};

void BM_WritesPerHourNewGameAtRest(benchmark::State& state) {
    for (auto _ : state) {
        DiskGame g;
        g.ask("tick 900");  // the first free chest has come
        Counts before = counts(*g.sim);
        g.ask("tick 3600");
        report(state, before, counts(*g.sim), 1);
    }
}
BENCHMARK(BM_WritesPerHourNewGameAtRest)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WritesPerHourLateGameAtRest(benchmark::State& state) {
    for (auto _ : state) {
        DiskGame g;
        bench::make_late_game(g.ask);
        Counts before = counts(*g.sim);
        g.ask("tick 3600");
        report(state, before, counts(*g.sim), 1);
    }
}
BENCHMARK(BM_WritesPerHourLateGameAtRest)->Iterations(1)->Unit(benchmark::kMillisecond);

// The second hour of busy play: the first fills the plots and the shops.
void BM_WritesPerHourBusyLateGame(benchmark::State& state) {
    for (auto _ : state) {
        DiskGame g;
        auto crops = bench::make_late_game(g.ask);
        for (int minute = 0; minute < 60; ++minute) bench::play_minute(g.ask, crops, minute);
        Counts before = counts(*g.sim);
        int harvests = 0;
        for (int minute = 60; minute < 120; ++minute) harvests += bench::play_minute(g.ask, crops, minute);
        report(state, before, counts(*g.sim), 1);
        state.counters["harvests_per_hour"] = harvests;
    }
}
BENCHMARK(BM_WritesPerHourBusyLateGame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
