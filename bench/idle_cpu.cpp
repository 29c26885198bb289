// The processor time an idle game window takes: started, left alone for ten seconds.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "AppProcess.h"

namespace {

constexpr double SETTLE_SECONDS = 2;
// ORVIK_IDLE_SECONDS=60 measures a whole minute instead.
double idle_seconds() {
    const char* s = std::getenv("ORVIK_IDLE_SECONDS");
    double v = s ? std::atof(s) : 0;
    return v > 0 ? v : 10;
}

// User plus system time of every thread of the process, in seconds.
double cpu_seconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto close_paren = stat.rfind(')');
    if (close_paren == std::string::npos) return -1;
    std::istringstream fields(stat.substr(close_paren + 2));
    std::string f;
    // Fields after the name: state is the 3rd field of the file; utime and stime are the 14th and 15th.
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> f; ++i) {
        if (i == 14) utime = std::stol(f);
        if (i == 15) stime = std::stol(f);
    }
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

void BM_IdleCpu(benchmark::State& state) {
    for (auto _ : state) {
        bench::AppProcess app({"--quit-after", std::to_string(SETTLE_SECONDS + idle_seconds() + 1)});
        if (!app.started()) {
            state.SkipWithError("cannot start " ORVIK_APP_BIN);
            return;
        }
        // Start-up work is not idling: count from when the game has settled.
        std::this_thread::sleep_for(std::chrono::duration<double>(SETTLE_SECONDS));
        double before = cpu_seconds(app.pid());
        auto t0 = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(idle_seconds()));
        double after = cpu_seconds(app.pid());
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::string out;
        app.read_all(out);
        rusage usage{};
        int status = app.wait(usage);
        if (status != 0 || before < 0 || after < 0) {
            state.SkipWithError("the program did not run to its end");
            return;
        }
        state.SetIterationTime(wall);
        state.counters["idle_cpu_percent"] = 100.0 * (after - before) / wall;
        double total = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        state.counters["whole_run_cpu_s"] = total;
    }
}
BENCHMARK(BM_IdleCpu)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
