// The folders of src/ depend on each other in one direction: the records and the zone table at
// the bottom, the rules (Managers) above them, then the screens, the world objects and the
// world that builds them all. A file includes its own folder or the ones below it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Bottom to top; folders of one rank may not include each other.
const std::map<std::string, int> RANK = {
    {"engine", 0},
    {"Records", 1},
    {"Zones", 2},
    {"Items", 3},
    {"plants", 3},
    {"Quests", 3},
    {"Client_Worker_nodes", 3},
    {"Chests", 3},
    {"Managers", 4},
    {"UI", 5},
    {"Plot_nodes", 6},
    {"Workers", 6},
    {"Buildings", 7},
    {"Farm_nodes", 8},
};

TEST(Layers, EveryFolderOfSrcIncludesOnlyItselfAndTheFoldersBelow) {
    const fs::path src = fs::path(ORVIK_SOURCE_DIR) / "src";
    const std::regex include(R"(^\s*#\s*include\s*"([^"/]+)/[^"]*")");
    std::vector<std::string> wrong;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const fs::path path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) continue;
        ++files;
        const fs::path rel = fs::relative(path, src);
        const std::string shown = rel.string();
        const std::string folder = rel.begin()->string();
        auto own = RANK.find(folder);
        if (!rel.has_parent_path() || own == RANK.end()) {
            wrong.push_back(shown + ": outside the layers (add its folder to RANK, below what it needs)");
            continue;
        }
        std::ifstream in(path);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string target = m[1];
            if (target == folder) continue;
            auto it = RANK.find(target);
            if (it == RANK.end() || it->second >= own->second)
                wrong.push_back(shown + ":" + std::to_string(n) + " includes " + target + "/");
        }
    }
    EXPECT_GT(files, 100);
    for (const auto& w : wrong) ADD_FAILURE() << w;
}

}  // namespace
