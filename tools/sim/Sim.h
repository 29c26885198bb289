#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Managers/Game.h"
#include "RecordingAudio.h"
#include "engine/FileStore.h"
#include "engine/Platform.h"

namespace platform {
class OffscreenRenderer;
class LocalGameService;
}  // namespace platform

namespace sim {

struct SimOptions {
    // Saves go to this directory; without one (or with `memory`) every file stays in memory.
    std::optional<std::string> user_dir;
    std::string data_dir = orvik::built_in_data_dir();
    bool memory = false;
    // The desktop's stand-in for the store's game service (its folder beside the saves);
    // without it there is no game service and the game runs offline.
    bool game_service = false;
    std::uint64_t seed = 0;
};

// The headless game: owns the services and one Game, and runs the driver's commands
// one line at a time, so scripts, tests and benchmarks all play the same way.
class Sim {
public:
    explicit Sim(SimOptions options = {});
    ~Sim();
    Sim(const Sim&) = delete;
    Sim& operator=(const Sim&) = delete;

    // Runs one command line and returns its answer (no trailing newline): one line,
    // except `tree`, which lists its nodes and then ends with a summary line.
    // Blank lines and comments answer "".
    std::string run_line(const std::string& line);

    // Closes the game (its on_quit runs once); later commands are refused.
    void finish();
    bool quit_requested() const { return quit_; }
    // Answers that were an error or a failed expect.
    int failures() const { return failures_; }

    orvik::Game& game() { return *game_; }
    engine::FileStore& files() { return *files_; }
    RecordingAudio& audio() { return audio_; }
    engine::FixedCalendar& calendar() { return calendar_; }
    // The state a `dump` shows, with the sounds played since the last dump.
    nlohmann::json state();

private:
    using Words = std::vector<std::string>;
    using Handler = std::string (Sim::*)(const Words&);
    // One command of the driver: how many words it takes after its name, and its usage for `help`.
    struct Command {
        Handler run;
        std::size_t min_args;
        std::size_t max_args;
        const char* usage;
    };

    void open_store();
    void start_game();
    std::string cmd_tick(const Words& w);
    std::string cmd_frame(const Words& w);
    std::string cmd_tap(const Words& w);
    std::string cmd_press(const Words& w);
    std::string cmd_key(const Words& w);
    std::string cmd_call(const Words& w);
    std::string cmd_dump(const Words& w);
    std::string cmd_tree(const Words& w);
    std::string cmd_shot(const Words& w);
    std::string cmd_restart(const Words& w);
    std::string cmd_focus(const Words& w);
    std::string cmd_date(const Words& w);
    std::string cmd_expect(const Words& w);
    std::string cmd_quit(const Words& w);
    std::string cmd_remember(const Words& w);
    std::string cmd_expect_unchanged(const Words& w);
    std::string cmd_help(const Words& w);
    // The save as one file: export FILE, import FILE, and a start on an empty user directory.
    std::string cmd_export(const Words& w);
    std::string cmd_import(const Words& w);
    std::string cmd_fresh(const Words& w);
    // The dump without what only describes the screen or the last moment.
    nlohmann::json lasting_state();

    // The node at a path, or an error answer in `error`.
    engine::Node* node_at(const std::string& path, std::string& error);
    // Why an operation name names nothing, with the names that exist.
    std::string unknown_operation(const std::string& name);
    std::string tap_node(engine::Node& node);
    void run_frames(int n);
    std::string counted(std::string answer);

    SimOptions options_;
    std::unique_ptr<engine::FileStore> files_;
    // The folder the game's own save-file screen exports to and imports from.
    std::unique_ptr<engine::FileStore> transfer_ = engine::make_memory_file_store();
    std::unique_ptr<platform::LocalGameService> game_service_;
    RecordingAudio audio_;
    engine::FixedCalendar calendar_;
    engine::RecordingUrlOpener urls_;
    std::unique_ptr<orvik::Game> game_;
    std::unique_ptr<platform::OffscreenRenderer> renderer_;
    std::map<std::string, Command, std::less<>> commands_;
    // The window's fullscreen switch, which F11 flips; there is no window to show it.
    bool fullscreen_ = false;
    // The sounds list starts over with the first command after a dump or expect, so a run
    // of expects all see the same sounds.
    bool sounds_read_ = false;
    bool quit_ = false;
    bool finished_ = false;
    int failures_ = 0;
    nlohmann::json remembered_;
};

}  // namespace sim
