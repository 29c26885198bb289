// orvik: the game in a window. A thin shell: the platform services, one Game, the loop.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "Managers/Game.h"
#include "engine/FileStore.h"
#include "engine/Log.h"
#include "platform/AppLoop.h"
#include "platform/DataFolder.h"
#include "platform/PrefPath.h"
#include "platform/SdlAudio.h"
#include "platform/SdlUrlOpener.h"
#include "platform/SdlWindow.h"
#include "platform/SystemCalendar.h"

namespace {

// Taken while the program's statics are set up, as close to the process start as we can get.
const auto process_start = std::chrono::steady_clock::now();

struct Args {
    std::optional<std::string> user_dir;
    std::optional<std::string> data_dir;
    platform::WindowOptions window;
    platform::LoopOptions loop;
};

void usage() {
    std::fprintf(stderr,
                 "usage: orvik [--user-dir DIR] [--data-dir DIR] [--window WxH] [--fullscreen]\n"
                 "             [--screenshot FILE.png [--frames N]] [--exit-after-first-frame]\n"
                 "             [--quit-after SECONDS]\n");
}

bool parse_number(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == '\0' && out >= 0 && out < 1e9;
}

std::optional<Args> parse(int argc, char** argv) {
    Args a;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool has_value = i + 1 < argc;
        double number = 0;
        if (arg == "--fullscreen") {
            a.window.fullscreen = true;
        } else if (arg == "--exit-after-first-frame") {
            a.loop.exit_after_first_frame = true;
        } else if (!has_value) {
            return std::nullopt;
        } else if (arg == "--user-dir") {
            a.user_dir = argv[++i];
        } else if (arg == "--data-dir") {
            a.data_dir = argv[++i];
        } else if (arg == "--screenshot") {
            a.loop.screenshot = argv[++i];
        } else if (arg == "--frames" && parse_number(argv[i + 1], number) && number >= 1) {
            a.loop.screenshot_frame = int(number);
            ++i;
        } else if (arg == "--quit-after" && parse_number(argv[i + 1], number)) {
            a.loop.quit_after = number;
            ++i;
        } else if (arg == "--window" &&
                   std::sscanf(argv[i + 1], "%dx%d", &a.window.width, &a.window.height) == 2 &&
                   a.window.width > 0 && a.window.height > 0) {
            ++i;
        } else {
            return std::nullopt;
        }
    }
    return a;
}

}  // namespace

int main(int argc, char** argv) {
    auto args = parse(argc, argv);
    if (!args) {
        usage();
        return 2;
    }
    std::string error;
    const auto data_dir = platform::find_data_dir(args->data_dir, error);
    if (!data_dir) {
        std::fprintf(stderr, "orvik: %s\n", error.c_str());
        return 2;
    }

    // No joystick or sensor is ever opened: the game is played by touch and mouse.
    SDL_SetHint(SDL_HINT_ACCELEROMETER_AS_JOYSTICK, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The phone's back button closes the top screen instead of leaving the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, "Orvik");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "orvik: cannot start the display: %s\n", SDL_GetError());
        return 1;
    }

    int status = 0;
    {
        std::unique_ptr<engine::FileStore> files;
        if (auto dir = platform::pref_path(args->user_dir)) files = engine::make_disk_file_store(*dir);
        if (!files) {
            engine::log_line("app: no user directory, this game will not be saved");
            files = engine::make_memory_file_store();
        }
        platform::SdlAudio audio;
        platform::SystemCalendar calendar;
        platform::SdlUrlOpener urls;

        orvik::GameServices services;
        services.files = files.get();
        services.audio = &audio;
        services.calendar = &calendar;
        services.urls = &urls;
        services.data_dir = *data_dir;

        platform::SdlWindow window(args->window);
        if (!window.ok()) {
            status = 1;
        } else {
            orvik::Game game(services);
            game.start();
            if (args->loop.exit_after_first_frame)
                args->loop.on_first_frame = [] {
                    auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                                        process_start);
                    std::printf("first frame after %.1f ms\n", ms.count());
                    std::fflush(stdout);
                };
            status = platform::run_app_loop(window, game, args->loop);
        }
    }
    SDL_Quit();
    return status;
}
