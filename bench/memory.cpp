// Memory over long play. The headless game (orvik-sim --memory) through 24 hours of a busy
// late game, its resident memory read every hour: it must stay flat. The game window through
// ten minutes of a random player's clicks on the same late game, under a virtual display:
// its peak resident memory, and the bytes it wrote to files meanwhile.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "ChildProcess.h"
#include "LatePlay.h"

namespace {

namespace fs = std::filesystem;

// atof gives 0 for text that is no number, so an unset, unreadable, zero or negative setting takes
// the fallback.
double env_number(const char* name, double fallback) {
    const char* s = std::getenv(name);
    double v = s ? std::atof(s) : 0;
    return v > 0 ? v : fallback;
}

// The last argument 0 keeps a driver the caller has already chosen. Programs started later inherit
// both variables through environ.
void headless() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// Owns a fresh folder for one run and deletes it with its contents. The error code overload keeps
// a failed removal from throwing out of the destructor.
struct TempDir {
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "orvik-memory-XXXXXX").string();
        path = mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// The process is captured by reference, so it must outlive the returned function.
bench::Ask asker(bench::ChildProcess& p) {
    return [&p](const std::string& line) { return p.ask(line); };
}

// ORVIK_PLAY_HOURS shortens the day.
void BM_SimMemoryDayOfPlay(benchmark::State& state) {
    headless();
    // Whole hours only: a setting of 0.5 becomes 0, no minute is played, hour1 stays 0 and the run
    // ends in the error below.
    const int hours = int(env_number("ORVIK_PLAY_HOURS", 24));
    for (auto _ : state) {
        bench::ChildProcess sim({ORVIK_SIM_BIN, "--memory", "--seed", "1"});
        if (!sim.started()) return state.SkipWithError("cannot start " ORVIK_SIM_BIN);
        auto ask = asker(sim);
        auto crops = bench::make_late_game(ask);
        // lowest starts far above any real reading in kB, so the first one replaces it.
        long hour1 = 0, lowest = 1L << 40, highest = 0, harvests = 0;
        for (int minute = 0; minute < hours * 60; ++minute) {
            harvests += bench::play_minute(ask, crops, minute);
            // Minutes count from 0, so the first reading follows minute 59 and a 24-hour run takes
            // 24 of them.
            if ((minute + 1) % 60 != 0) continue;
            long rss = sim.status_kb("VmRSS");
            if (minute + 1 == 60) hour1 = rss;
            if (minute + 1 >= 60) {
                lowest = std::min(lowest, rss);
                highest = std::max(highest, rss);
            }
        }
        // The readings and the level must be taken before finish(), which closes the program's
        // input and waits for its exit; after that neither /proc nor ask() has anything to give.
        long last = sim.status_kb("VmRSS");
        long peak = sim.status_kb("VmHWM");
        auto level = bench::ask_json(ask, "dump player_data.level");
        if (sim.finish() != 0 || hour1 <= 0) return state.SkipWithError("orvik-sim did not play to the end");
        state.counters["hours"] = hours;
        state.counters["level"] = level.is_number() ? level.get<double>() : -1;
        state.counters["harvests_per_hour"] = double(harvests) / hours;
        state.counters["rss_hour1_MB"] = double(hour1) / 1024;
        state.counters["rss_last_hour_MB"] = double(last) / 1024;
        // Growth compares only the two ends, spread covers all hourly readings. For 50000, 53000
        // and 50100 kB growth is 100 but spread is 3000, so a bump in the middle still shows.
        // Growth is negative when memory shrank.
        state.counters["growth_hour1_to_last_kB"] = double(last - hour1);
        state.counters["spread_hourly_kB"] = double(highest - lowest);
        state.counters["peak_rss_MB"] = double(peak) / 1024;
    }
}
BENCHMARK(BM_SimMemoryDayOfPlay)->Iterations(1)->Unit(benchmark::kSecond);

// A virtual display of our own, unless there is one already.
class VirtualDisplay {
public:
    // A display that is already set is used as it is, and xvfb_ then stays null, which tells the
    // destructor to leave DISPLAY alone.
    VirtualDisplay() {
        if (std::getenv("DISPLAY")) {
            ok_ = true;
            return;
        }
        for (int n = 150; n < 200 && !ok_; ++n) {
            std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
            // A lock file means another server holds this number.
            if (fs::exists(lock)) continue;
            // Assigning a new process destroys the one from the previous number, which stops a
            // server that never came up.
            xvfb_ = std::make_unique<bench::ChildProcess>(
                std::vector<std::string>{"/usr/bin/Xvfb", ":" + std::to_string(n), "-screen", "0",
                                         "1080x1920x24", "-nolisten", "tcp"});
            // Waits up to about 5 seconds (100 times 50 ms) for the server's socket to appear; if
            // it does not, the next number is tried.
            for (int i = 0; i < 100 && !ok_; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                ok_ = fs::exists("/tmp/.X11-unix/X" + std::to_string(n));
            }
            if (ok_) setenv("DISPLAY", (":" + std::to_string(n)).c_str(), 1);
        }
    }
    ~VirtualDisplay() {
        // The variable goes first; the server itself is stopped afterwards, when the member is
        // destroyed.
        if (xvfb_) unsetenv("DISPLAY");
    }
    bool ok() const { return ok_; }

private:
    std::unique_ptr<bench::ChildProcess> xvfb_;
    bool ok_ = false;
};

// The command runs through the shell, so pipes work in it. Its exit status is dropped: a missing
// tool looks the same as empty output.
std::string run_text(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[256];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    return out;
}

// A log that does not exist counts as 0 bytes.
long log_size(const fs::path& p) {
    struct stat st {};
    return stat(p.c_str(), &st) == 0 ? long(st.st_size) : 0;
}

// ORVIK_WINDOW_SECONDS shortens the ten minutes.
void BM_WindowMemoryTenMinutesOfPlay(benchmark::State& state) {
    const double seconds = env_number("ORVIK_WINDOW_SECONDS", 600);
    for (auto _ : state) {
        // Declared first so that it is removed last, after the game and the display declared below
        // it have been stopped.
        TempDir dir;
        const fs::path user = dir.path / "user";
        {
            // The late game is made headless and saved; the window opens on it.
            headless();
            bench::ChildProcess sim({ORVIK_SIM_BIN, "--user-dir", user.string(), "--seed", "1"});
            if (!sim.started()) return state.SkipWithError("cannot start " ORVIK_SIM_BIN);
            bench::make_late_game(asker(sim));
            // Waits for the exit, so the simulator is done with the user folder before the window
            // program opens it.
            sim.finish();
        }
        // Takes back what headless() set; the game would otherwise inherit the offscreen driver
        // and show no window to find. The dummy audio driver stays.
        unsetenv("SDL_VIDEODRIVER");
        VirtualDisplay display;
        if (!display.ok()) return state.SkipWithError("no X display and no Xvfb to make one");
        const fs::path log = dir.path / "window.log";
        // The random clicks reach the build menu's Save file screen, which exports into the
        // home folder: that is the run's own.
        const fs::path home = dir.path / "home";
        fs::create_directories(home);
        setenv("HOME", home.c_str(), 1);
        // The game ends by itself: 600 seconds of play give --quit-after 605. The spare seconds
        // have to cover start-up, the window search and the readings after the last click.
        bench::ChildProcess app(
            {ORVIK_APP_BIN, "--user-dir", user.string(), "--quit-after", std::to_string(int(seconds) + 5)},
            log.string());
        if (!app.started()) return state.SkipWithError("cannot start " ORVIK_APP_BIN);
        const std::string pid = std::to_string(app.pid());
        std::string window;
        for (int i = 0; i < 100 && window.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            window = run_text("xdotool search --onlyvisible --pid " + pid + " 2>/dev/null | head -1");
            while (!window.empty() && window.back() == '\n') window.pop_back();
        }
        if (window.empty())
            return state.SkipWithError("the game window did not show (is xdotool installed?)");
        int w = 0, h = 0;
        // tr keeps only digits and x, so "Geometry: 720x1280" arrives as "720x1280".
        std::sscanf(
            run_text("xdotool getwindowgeometry " + window + " | grep Geometry | tr -dc '0-9x'").c_str(),
            "%dx%d", &w, &h);
        if (w <= 0 || h <= 0) return state.SkipWithError("cannot read the window's size");

        // wchar also counts what the game writes to its log, so the log's size is taken off at
        // both ends. With 50000 and a 2000 byte log now, then 90000 and 5000, the play wrote 85000
        // - 48000 = 37000 bytes.
        const long written0 = app.io_field("wchar") - log_size(log);
        // A fixed seed, so that runs draw from the same sequence; how much of it is used depends
        // on how fast the clicks go.
        std::mt19937 rng(1);
        long clicks = 0;
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            // Mostly taps anywhere in the window, now and then Escape, as a restless player.
            if (rng() % 20 == 0) {
                // system() waits for xdotool to finish, so with the pause below there are fewer
                // than ten actions a second.
                std::system(("xdotool key --window " + window + " Escape").c_str());
            } else {
                std::system(("xdotool mousemove --window " + window + " " +
                             std::to_string(rng() % unsigned(w)) + " " + std::to_string(rng() % unsigned(h)) +
                             " click 1")
                                .c_str());
                ++clicks;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        // Read while the game still runs: once it has exited these fields are missing, peak
        // becomes -1 and the run is reported as failed.
        const long rss = app.status_kb("VmRSS"), peak = app.status_kb("VmHWM");
        const long written = app.io_field("wchar") - log_size(log) - written0;
        if (app.finish() != 0 || peak <= 0) return state.SkipWithError("the game did not run to its end");
        state.counters["seconds"] = seconds;
        state.counters["clicks"] = double(clicks);
        state.counters["rss_end_MB"] = double(rss) / 1024;
        state.counters["peak_rss_MB"] = double(peak) / 1024;
        // Scaled to an hour: 37000 bytes in 600 seconds count as 222000.
        state.counters["file_bytes_written_per_hour"] = double(written) * 3600.0 / seconds;
    }
}
BENCHMARK(BM_WindowMemoryTenMinutesOfPlay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
