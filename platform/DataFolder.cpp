/*
 * Picks one folder, given or found from the program's own place, and accepts it only if the game
 * data check names nothing missing.
 */
#include "platform/DataFolder.h"

#include <SDL.h>

#include <filesystem>

#include "Managers/DataDir.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The folder the running program lies in (links resolved); empty when the system cannot say.
fs::path program_folder() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    fs::path folder = fs::path(base).lexically_normal();
    SDL_free(base);
    // SDL's path ends in a separator: /opt/bin/ has no file name and becomes /opt/bin, so the
    // caller's parent_path() gives /opt.
    return folder.has_filename() ? folder : folder.parent_path();
}

}  // namespace

std::optional<std::string> find_data_dir(const std::optional<std::string>& given, std::string& error) {
    std::string dir;
    if (given) {
        dir = *given;
    } else {
        const fs::path program = program_folder();
        std::error_code ec;
        // An unknown program folder counts as a build tree; ec keeps a failed lookup from
        // throwing.
        const bool build_tree = program.empty() || fs::exists(program / "CMakeCache.txt", ec);
        dir = build_tree ? orvik::built_in_data_dir() : (program.parent_path() / "share" / "orvik").string();
    }
    const std::string missing = orvik::missing_game_data(dir);
    if (missing.empty()) return dir;
    error = "no game data in " + dir + " (" + missing + "); name the data folder with --data-dir DIR";
    return std::nullopt;
}

}  // namespace platform
