#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "engine/FileStore.h"
#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;

// Log lines that mean a save file was not whole when the game started.
bool is_damage(std::string_view line) {
    for (const char* sign :
         {"skipped", "kept", "cannot", "not UTF-8", "needed keys", "no readable line", "not valid"})
        if (line.find(sign) != std::string_view::npos) return true;
    return false;
}

void send(int fd, std::int64_t v) {
    if (::write(fd, &v, sizeof v) != static_cast<ssize_t>(sizeof v)) _exit(3);
}

// The child: starts the game on the directory (reporting the silver it resumed with, or -1
// when a file was damaged), then plays forever: one coin, one tick, one report.
[[noreturn]] void play_until_killed(const std::string& dir, int fd) {
    bool damaged = false;
    engine::set_log_sink([&damaged](std::string_view line) {
        if (is_damage(line)) damaged = true;
    });
    auto store = engine::make_disk_file_store(dir);
    orvik::GameServices services;
    services.files = store.get();
    services.seed = 1;
    orvik::Game game(services);
    game.start();
    send(fd, damaged ? -1 : game.Global->player_data.silver);
    for (;;) {
        game.Global->give_money(1, 0, 0);  // saves the player data at once
        game.tick();                       // the clock's save: player data, then plots
        send(fd, game.Global->player_data.silver);
    }
}

struct ChildRun {
    std::int64_t started_with = -2;  // -2: no report at all
    std::int64_t last_completed = -2;
};

// With `after_a_tick` the random delay starts only once the child has completed a tick, so
// the test makes progress however slow the machine (or the sanitizers) make a tick.
ChildRun run_and_kill(const std::string& dir, std::chrono::microseconds delay, bool after_a_tick) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        play_until_killed(dir, fds[1]);
    }
    ::close(fds[1]);
    ChildRun run;
    std::int64_t v = 0;
    if (::read(fds[0], &v, sizeof v) == static_cast<ssize_t>(sizeof v))
        run.started_with = run.last_completed = v;
    if (after_a_tick && ::read(fds[0], &v, sizeof v) == static_cast<ssize_t>(sizeof v))
        run.last_completed = v;
    std::this_thread::sleep_for(delay);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    while (::read(fds[0], &v, sizeof v) == static_cast<ssize_t>(sizeof v)) run.last_completed = v;
    ::close(fds[0]);
    return run;
}

// A game killed at any moment of its ticking and saving starts again on whole files, at
// the last tick it completed or the one it was in the middle of saving.
TEST(CrashConsistency, KilledAtRandomMomentsResumesOnWholeFiles) {
    std::random_device rd;
    const fs::path dir =
        fs::temp_directory_path() / ("orvik-crash-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir);
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> delay_us(0, 3000);

    std::int64_t expected = -2;
    int kills = 0;
    for (int i = 0; i < 200; ++i, ++kills) {
        const ChildRun run = run_and_kill(dir.string(), std::chrono::microseconds(delay_us(rng)), i % 2 == 0);
        ASSERT_NE(run.started_with, -2) << "the game did not start, run " << i;
        ASSERT_NE(run.started_with, -1) << "a save file was damaged, run " << i;
        if (expected >= 0) {
            EXPECT_TRUE(run.started_with == expected || run.started_with == expected + 1)
                << "run " << i << " resumed with " << run.started_with << " silver after " << expected;
        }
        expected = run.last_completed;
    }
    EXPECT_GE(expected, 300 + 100) << "the kills came before any tick was saved";
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find("unreadable"), std::string::npos) << e.path();
    std::error_code ec;
    fs::remove_all(dir, ec);
    EXPECT_EQ(kills, 200);
}

}  // namespace
