/*
 * Returns the caller's directory or, without one, asks SDL for its own; an unusable override is a
 * failure and does not fall back to SDL's path.
 */
#include "platform/PrefPath.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "engine/Log.h"

namespace platform {

std::optional<std::string> pref_path(const std::optional<std::string>& override_dir) {
    if (override_dir) {
        if (override_dir->empty()) {
            engine::log_line("user directory: an empty path was given");
            return std::nullopt;
        }
        std::error_code ec;
        std::filesystem::create_directories(*override_dir, ec);
        // The outcome of create_directories is not tested by itself: this check also catches a
        // path where a plain file stands.
        if (!std::filesystem::is_directory(*override_dir, ec)) {
            engine::log_line("user directory: cannot use " + *override_dir);
            return std::nullopt;
        }
        return override_dir;
    }
    char* path = SDL_GetPrefPath("Orvik", "Orvik");
    if (!path) {
        engine::log_line(std::string("user directory: none available: ") + SDL_GetError());
        return std::nullopt;
    }
    std::string result(path);
    // The string is SDL's allocation, so it is freed once copied.
    SDL_free(path);
    return result;
}

}  // namespace platform
