// From starting the orvik program to its first frame on screen.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "AppProcess.h"

namespace {

void BM_StartupToFirstFrame(benchmark::State& state) {
    double reported_total = 0;
    int runs = 0;
    for (auto _ : state) {
        bench::AppProcess app({"--exit-after-first-frame"});
        if (!app.started()) {
            state.SkipWithError("cannot start " ORVIK_APP_BIN);
            return;
        }
        std::string out;
        double first_line = app.read_all(out);
        rusage usage{};
        if (app.wait(usage) != 0 || first_line < 0) {
            state.SkipWithError("the program did not show a frame");
            return;
        }
        // Measured here from the spawn to the line it prints once the frame is presented.
        state.SetIterationTime(first_line);
        auto at = out.find("after ");
        if (at != std::string::npos) reported_total += std::atof(out.c_str() + at + 6);
        ++runs;
    }
    // The program's own figure counts from its start-up code, after the loader's work.
    if (runs) state.counters["self_reported_ms"] = reported_total / runs;
}
BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
