#pragma once
#include <optional>
#include <string>

namespace platform {

// The per-user directory the game keeps its files in: `override_dir` when given (tests,
// several players on one machine), otherwise SDL's per-user path for Orvik. The
// directory exists afterwards; nullopt (and one console line) when it cannot be made.
std::optional<std::string> pref_path(const std::optional<std::string>& override_dir = std::nullopt);

}  // namespace platform
