#include "Managers/DataDir.h"

#include <filesystem>

namespace orvik {

// The path is given to this one file only, so the rest of the game compiles the same in every
// checkout and build folder.
std::string built_in_data_dir() {
    return ORVIK_DATA_DIR;
}

std::string missing_game_data(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return "there is no such folder";
    for (const char* folder : CATALOGUE_FOLDERS) {
        const fs::path at = fs::path(dir) / folder;
        if (!fs::is_directory(at, ec)) return std::string("it has no ") + folder + " folder";
        fs::directory_iterator it(at, ec);
        if (ec || it == fs::directory_iterator()) return std::string("its ") + folder + " folder is empty";
    }
    return {};
}

}  // namespace orvik
