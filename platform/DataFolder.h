#pragma once
#include <optional>
#include <string>

namespace platform {

// The game's data folder for orvik and orvik-sim: the one given with --data-dir, or else the one
// that comes with the program: the source tree's data/ when it runs from its build tree (the
// folder holding CMakeCache.txt), <prefix>/share/orvik when it is installed as <prefix>/bin/NAME.
// nullopt when that folder does not hold the game's data; `error` then says why, in one line.
std::optional<std::string> find_data_dir(const std::optional<std::string>& given, std::string& error);

}  // namespace platform
