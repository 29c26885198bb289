// `orvik --import` killed at any moment: the next start finds the game it had or the game it
// imported, whole, never a mix of the two.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "Sim.h"
#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;

// Holds both games, the bundle and a copy of the old game for each run, all removed together when
// the test ends, including after a failed assertion.
struct TempDir {
    fs::path path;
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "orvik-import-kill-XXXXXX").string();
        path = mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// The lasting state of the game a start on `dir` finds (what the driver's remember keeps).
nlohmann::json game_in(const fs::path& dir) {
    sim::SimOptions o;
    o.user_dir = dir.string();
    // The same seed on each start keeps chance from making two loads of one game differ. Sounds
    // and screens are removed because they belong to the session, and the results are compared as
    // whole documents.
    o.seed = 1;
    sim::Sim s(o);
    nlohmann::json state = s.state();
    state.erase("sounds");
    state.erase("screens");
    return state;
}

void play(const fs::path& dir, const std::vector<std::string>& lines) {
    sim::SimOptions o;
    o.user_dir = dir.string();
    o.seed = 1;
    sim::Sim s(o);
    // rfind with position 0 looks at the start of the reply alone, so "error" further along does
    // not count. A failed ASSERT leaves this function but not the test that called it.
    for (const std::string& l : lines) ASSERT_EQ(s.run_line(l).rfind("error", 0), std::string::npos) << l;
    ASSERT_EQ(s.failures(), 0);
}

// Runs the import, killed after `delay` unless it ended before; true when it was killed.
bool import_killed_after(const fs::path& dir, const fs::path& bundle, std::chrono::microseconds delay) {
    const pid_t pid = fork();
    if (pid == 0) {
        // Named strings keep the character pointers valid until execl has taken them over.
        const std::string user_dir = dir.string(), file = bundle.string();
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execl(ORVIK_APP_BIN, ORVIK_APP_BIN, "--user-dir", user_dir.c_str(), "--import", file.c_str(),
              static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit skips the exit handlers and buffered output that
        // the child inherited from the test program.
        _exit(127);
    }
    // Waits for the end or the delay, whichever comes first.
    const auto deadline = std::chrono::steady_clock::now() + delay;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        // With WNOHANG the call returns 0 while the child runs and its pid once it has ended. In
        // that case it is already collected and must not be waited for again.
        if (waitpid(pid, &status, WNOHANG) == pid) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // Signalling a child that has ended but was not yet collected also succeeds, so this alone
    // does not prove a kill. WIFSIGNALED tells the two apart: an import that finished just before
    // the signal gives false. The blocking wait also ensures that the process is gone before the
    // folder is read.
    const bool running = kill(pid, SIGKILL) == 0;
    waitpid(pid, &status, 0);
    return running && WIFSIGNALED(status);
}

TEST(ImportKill, EveryKilledImportLeavesTheOldGameOrTheImportedOneWhole) {
    engine::LogCapture quiet;
    TempDir tmp;
    const fs::path old_game = tmp.path / "old", new_game = tmp.path / "new",
                   bundle = tmp.path / "bundle.json";
    play(old_game, {"call Global.give_money 111 0 0", "call FarmManager.buy_plot 1", "tick 12",
                    "call FarmManager.plant_crop \"p_tomato\" 1", "tick 2"});
    play(new_game,
         {"call Global.give_money 9000 40 4", "call Global.add_exp 30", "call FarmManager.buy_plot 1",
          "call FarmManager.buy_plot 2", "tick 12", "call InventoryManager.add_item \"p_tomato\" 9 \"farm\"",
          "call FarmManager.upgrade_factory", "tick 3", "export " + bundle.string()});
    const nlohmann::json before = game_in(old_game);

    // The import run to its end, and how long that takes.
    const fs::path whole = tmp.path / "whole";
    // Works on a copy, so that old_game stays as it was for the runs below.
    fs::copy(old_game, whole, fs::copy_options::recursive);
    const auto started = std::chrono::steady_clock::now();
    ASSERT_FALSE(import_killed_after(whole, bundle, std::chrono::seconds(20)));
    const auto took =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    const nlohmann::json after = game_in(whole);
    // Without a difference the loop would prove nothing. This also catches an import that ended by
    // itself without changing the game.
    ASSERT_NE(before, after);

    std::mt19937 random(15);
    // Delays go up to 110% of the measured time: an import that took 50000 microseconds gives 0 to
    // 55000. About one delay in eleven thus falls after the expected end, and the rest are spread
    // over the whole import.
    std::uniform_int_distribution<long long> when(0, took.count() * 11 / 10);
    int killed = 0, old_seen = 0, new_seen = 0;
    constexpr int RUNS = 30;
    for (int run = 0; run < RUNS; ++run) {
        const fs::path dir = tmp.path / ("run" + std::to_string(run));
        fs::copy(old_game, dir, fs::copy_options::recursive);
        killed += import_killed_after(dir, bundle, std::chrono::microseconds(when(random)));
        const nlohmann::json found = game_in(dir);
        // At most one of these can hold, since the two states were shown to differ. A mixture of
        // both games matches neither and fails.
        const bool is_old = found == before, is_new = found == after;
        EXPECT_TRUE(is_old || is_new) << "run " << run << " found a game that is neither";
        old_seen += is_old;
        new_seen += is_new;
    }
    // How many imports were really killed depends on the machine's timing, so the counts are
    // printed and not asserted.
    std::printf("%d of %d imports killed; the old game came back %d times, the imported one %d times\n",
                killed, RUNS, old_seen, new_seen);
}

}  // namespace
