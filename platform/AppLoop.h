#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine {
class App;
}

namespace platform {

class SdlWindow;

struct LoopOptions {
    double max_fps = 60;
    // How often an idle game wakes to run its clock.
    double idle_wake = 0.2;
    // Write the frame drawn after this many frames to `screenshot`, then quit.
    std::optional<std::string> screenshot;
    int screenshot_frame = 1;
    // Quit once the first frame is on screen (start-up timing); runs `on_first_frame` first.
    bool exit_after_first_frame = false;
    std::function<void()> on_first_frame;
    // Quit cleanly after this many seconds; 0 runs until the window closes.
    double quit_after = 0;
};

// Runs the app in the window until it is closed: input to taps and keys, frames fed by real
// time, drawing only when needed. Returns the process exit status.
int run_app_loop(SdlWindow& window, engine::App& app, const LoopOptions& options);

}  // namespace platform
