// orvik: the game in a window. A thin shell: the platform services, one Game, the loop.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "Managers/Game.h"
#include "Managers/SaveExport.h"
#include "engine/FileStore.h"
#include "engine/Log.h"
#include "platform/AppLoop.h"
#include "platform/DataFolder.h"
#include "platform/LocalGameService.h"
#include "platform/PrefPath.h"
#include "platform/SdlAudio.h"
#include "platform/SdlUrlOpener.h"
#include "platform/SdlWindow.h"
#include "platform/SystemCalendar.h"

namespace {

// Taken while the program's statics are set up, as close to the process start as we can get.
const auto process_start = std::chrono::steady_clock::now();

// Unset optionals mean the option was not given. parse() lets through only one of export_file and
// import_file, so main() can pick the mode by looking at either.
struct Args {
    std::optional<std::string> user_dir;
    std::optional<std::string> data_dir;
    // The whole save to one file, or from one, without opening the window.
    std::optional<std::string> export_file;
    std::optional<std::string> import_file;
    platform::WindowOptions window;
    platform::LoopOptions loop;
};

void usage() {
    std::fprintf(stderr,
                 "usage: orvik [--user-dir DIR] [--data-dir DIR] [--window WxH] [--fullscreen]\n"
                 "             [--screenshot FILE.png [--frames N]] [--exit-after-first-frame]\n"
                 "             [--quit-after SECONDS]\n"
                 "       orvik [--user-dir DIR] [--data-dir DIR] --export FILE | --import FILE\n");
}

// strtod stops at the first character it cannot read, so the end pointer must have moved and must
// stand on the terminator: "12" passes, "12s" and "" do not. The range test also turns away NaN,
// for which both comparisons are false, and keeps the value small enough for the int conversion in
// parse(). `out` is written even when the answer is false.
bool parse_number(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == '\0' && out >= 0 && out < 1e9;
}

// Options that take no value are tested first, so they may stand last on the line. A word that
// fits no branch, or a value that fails its check, gives nullopt, and main() prints the usage.
// With --export A --import B the second option finds the first one set, matches nothing and is
// refused too.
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
            // Every branch below reads argv[i + 1], which is only an argument once this check has
            // passed.
            return std::nullopt;
        } else if (arg == "--user-dir") {
            a.user_dir = argv[++i];
        } else if (arg == "--data-dir") {
            a.data_dir = argv[++i];
        } else if (arg == "--export" && !a.import_file) {
            a.export_file = argv[++i];
        } else if (arg == "--import" && !a.export_file) {
            a.import_file = argv[++i];
        } else if (arg == "--screenshot") {
            a.loop.screenshot = argv[++i];
        } else if (arg == "--frames" && parse_number(argv[i + 1], number) && number >= 1) {
            // A fraction is cut off: --frames 2.7 gives 2. The test for at least 1 keeps 0.5 from
            // becoming frame 0.
            a.loop.screenshot_frame = int(number);
            ++i;
        } else if (arg == "--quit-after" && parse_number(argv[i + 1], number)) {
            a.loop.quit_after = number;
            ++i;
        } else if (arg == "--window" &&
                   std::sscanf(argv[i + 1], "%dx%d", &a.window.width, &a.window.height) == 2 &&
                   a.window.width > 0 && a.window.height > 0) {
            // A failed size check may already have overwritten the width or height, but it ends in
            // the last branch, where the whole Args is dropped.
            ++i;
        } else {
            return std::nullopt;
        }
    }
    return a;
}

// Null when there is no user folder, which each caller has to handle: export and import stop with
// an error, the window falls back to a store in memory.
std::unique_ptr<engine::FileStore> user_files(const Args& args) {
    std::unique_ptr<engine::FileStore> files;
    if (auto dir = platform::pref_path(args.user_dir)) files = engine::make_disk_file_store(*dir);
    return files;
}

// The documents folder, where the game's own save-file screen leaves and finds the file.
std::string transfer_folder() {
    // Empty when HOME is unset or empty; otherwise its Documents folder if that is a directory,
    // else HOME itself. The error code overload keeps a failed lookup from throwing, so it counts
    // as no such directory.
    const char* home = std::getenv("HOME");
    if (!home || !*home) return {};
    std::error_code ec;
    const std::filesystem::path documents = std::filesystem::path(home) / "Documents";
    return std::filesystem::is_directory(documents, ec) ? documents.string() : home;
}

// The services come by value, so pointing them at this function's store leaves main()'s copy
// alone. The store is declared ahead of the game and so outlives it.
int export_save(const Args& args, orvik::GameServices services) {
    auto files = user_files(args);
    if (!files) {
        std::fprintf(stderr, "orvik: no user directory to export from\n");
        return 1;
    }
    services.files = files.get();
    std::string text;
    {
        // The game starts as it would in the window, so an interrupted save is finished first.
        orvik::Game game(services);
        game.start();
        text = orvik::save_export::export_game(game, "");
        game.on_quit();
    }
    // Written beside, then renamed: an existing file is replaced whole or not at all.
    const std::string temporary = *args.export_file + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Closing flushes what is still buffered, so a full disk shows in the stream's state
        // before the rename. Left to the destructor, that failure would come after the check.
        out.close();
        std::error_code ec;
        // Runs only after a complete write. The temporary name differs just by its suffix,
        // "a.json.part" for "a.json", so both lie in one folder.
        if (out) std::filesystem::rename(temporary, *args.export_file, ec);
        if (!out || ec) {
            std::filesystem::remove(temporary, ec);
            std::fprintf(stderr, "orvik: cannot write %s\n", args.export_file->c_str());
            return 1;
        }
    }
    std::printf("orvik: exported the save to %s\n", args.export_file->c_str());
    return 0;
}

// The import file is checked before the user folder is looked up, so an unreadable or oversized
// one ends the run before any store is made.
int import_save(const Args& args, orvik::GameServices services) {
    std::ifstream in(*args.import_file, std::ios::binary);
    std::error_code ec;
    const auto size = std::filesystem::file_size(*args.import_file, ec);
    // The error code must be tested before the size: on failure file_size returns the largest
    // possible number, and a missing file would be reported as too large.
    if (!in || ec) {
        std::fprintf(stderr, "orvik: cannot read %s\n", args.import_file->c_str());
        return 1;
    }
    if (size > orvik::save_export::MAX_BUNDLE_BYTES) {
        std::fprintf(stderr, "orvik: %s is far too large to be a save; nothing was changed\n",
                     args.import_file->c_str());
        return 1;
    }
    std::ostringstream text;
    // Reached only after the size limit, since this takes the whole file into memory.
    text << in.rdbuf();
    auto files = user_files(args);
    if (!files) {
        std::fprintf(stderr, "orvik: no user directory to import into\n");
        return 1;
    }
    const auto outcome = orvik::save_export::import_now(*files, text.str(), services);
    std::fprintf(outcome.ok ? stdout : stderr, "orvik: %s\n", outcome.message.c_str());
    return outcome.ok ? 0 : 1;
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

    // Handled before SDL_Init, so both transfers work on a machine without a display.
    // services.files is left alone here: export_save sets it, and import_save hands its store over
    // separately.
    if (args->export_file || args->import_file) {
        platform::SystemCalendar calendar;
        orvik::GameServices services;
        services.calendar = &calendar;
        services.data_dir = *data_dir;
        return args->export_file ? export_save(*args, services) : import_save(*args, services);
    }

    // No joystick or sensor is ever opened: the game is played by touch and mouse.
    SDL_SetHint(SDL_HINT_ACCELEROMETER_AS_JOYSTICK, "0");
    // Keeps SDL from making touch events out of mouse events, so one click does not arrive a
    // second time as a touch.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The phone's back button closes the top screen instead of leaving the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, "Orvik");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "orvik: cannot start the display: %s\n", SDL_GetError());
        return 1;
    }

    // Declared outside the block because the block must end before SDL_Quit, so that the window
    // and audio objects are gone by then. Inside it, the game is declared last and destroyed
    // first, while everything the services point to is still alive.
    int status = 0;
    {
        std::unique_ptr<engine::FileStore> files = user_files(*args);
        if (!files) {
            engine::log_line("app: no user directory, this game will not be saved");
            files = engine::make_memory_file_store();
        }
        platform::SdlAudio audio;
        platform::SystemCalendar calendar;
        platform::SdlUrlOpener urls;
        // The desktop has no store's game service: its stand-in keeps everything in a folder
        // beside the saves, so signing in, achievements and the cloud save all work here.
        platform::LocalGameService game_service(
            platform::LocalGameService::open_folder(platform::pref_path(args->user_dir)));

        orvik::GameServices services;
        services.files = files.get();
        services.audio = &audio;
        services.calendar = &calendar;
        services.urls = &urls;
        services.game_service = &game_service;
        services.data_dir = *data_dir;
        std::unique_ptr<engine::FileStore> transfer;
        // Without a home folder, transfer stays null and the two transfer fields keep their
        // defaults.
        if (const std::string folder = transfer_folder(); !folder.empty()) {
            transfer = engine::make_disk_file_store(folder);
            services.transfer = transfer.get();
            services.transfer_place =
                (std::filesystem::path(folder) / orvik::save_export::EXPORT_FILE).string();
        }

        platform::SdlWindow window(args->window);
        if (!window.ok()) {
            // No early return here: the block still has to unwind and SDL_Quit still has to run.
            status = 1;
        } else {
            orvik::Game game(services);
            game.start();
            // Set before the loop starts, which receives the callback inside args->loop.
            if (args->loop.exit_after_first_frame)
                args->loop.on_first_frame = [] {
                    auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                                        process_start);
                    std::printf("first frame after %.1f ms\n", ms.count());
                    // On a pipe stdout is block buffered, so without the flush a reader timing
                    // this line would get it only later, at the latest when the program exits.
                    std::fflush(stdout);
                };
            status = platform::run_app_loop(window, game, args->loop);
        }
    }
    SDL_Quit();
    return status;
}
