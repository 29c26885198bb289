// Where orvik and orvik-sim find the game's data, and how they refuse to start without it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Managers/DataDir.h"
#include "RunCommand.h"
#include "platform/DataFolder.h"

namespace {

namespace fs = std::filesystem;

// A folder next to the programs, so a program can be linked into it rather than copied.
struct ScratchDir {
    fs::path path;
    ScratchDir() {
        // Hard links cannot cross file systems, and the system's temporary folder may be on
        // another one, so the scratch folder is made beside the simulator.
        std::string tmpl = (fs::path(ORVIK_SIM_BIN).parent_path() / "data-folder-test-XXXXXX").string();
        path = mkdtemp(tmpl.data());
    }
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// The program's exit status and what it wrote to standard error (in `out`).
testenv::CommandOutcome run(const std::string& program, const std::string& args) {
    // The order of the redirections matters: standard error first joins the captured output, then
    // standard output alone is thrown away. The other way round would discard both. The program's
    // path is quoted here, but `args` is passed as it is, so callers quote any paths in it.
    return testenv::run_command("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + program + "' " + args +
                                " 2>&1 >/dev/null </dev/null");
}

TEST(FindDataDir, TakesAGivenFolderOnlyWhenItHoldsTheGameData) {
    ScratchDir dir;
    const fs::path partial = dir.path / "partial";
    // The items folder gets a file and the plants folder stays empty, so the search has to get
    // past the first check and fail on the second. The scratch folder itself holds just `partial`,
    // which makes it the case with no items folder.
    fs::create_directories(partial / orvik::ITEMS_FOLDER);
    std::ofstream(partial / orvik::ITEMS_FOLDER / "01_p_tomato.json") << "{}";
    fs::create_directories(partial / orvik::PLANTS_FOLDER);  // but empty

    struct Case {
        std::string given;
        const char* why;  // empty: taken
    } cases[] = {
        {orvik::built_in_data_dir(), ""},
        {(dir.path / "nowhere").string(), "there is no such folder"},
        {dir.path.string(), "it has no Items/Resources folder"},
        {partial.string(), "its plants/resources folder is empty"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto found = platform::find_data_dir(c.given, error);
        if (*c.why == '\0') {
            // value_or turns a refusal into "none", so a failure prints something readable
            // together with the reason.
            EXPECT_EQ(found.value_or("none"), c.given) << error;
            continue;
        }
        EXPECT_FALSE(found) << c.given;
        EXPECT_EQ(error, "no game data in " + c.given + " (" + c.why +
                             "); name the data folder with --data-dir DIR");
    }
}

TEST(FindDataDir, WithoutOneAProgramInItsBuildTreeReadsTheSourceTreesData) {
    std::string error;
    EXPECT_EQ(platform::find_data_dir(std::nullopt, error).value_or("none"), orvik::built_in_data_dir())
        << error;
}

TEST(DataFolderRefusal, BothProgramsRefuseAFolderWithoutTheGameDataInOneLine) {
    for (const char* program : {ORVIK_SIM_BIN, ORVIK_APP_BIN}) {
        testenv::CommandOutcome r = run(program, "--data-dir /nonexistent/orvik-data");
        EXPECT_EQ(r.status, 2) << program << ": " << r.out;
        // Comparing the complete output, newline included, rules out extra lines as well as wrong
        // wording.
        EXPECT_EQ(r.out,
                  std::string(fs::path(program).filename()) +
                      ": no game data in /nonexistent/orvik-data (there is no such folder); name the data "
                      "folder with --data-dir DIR\n");
    }
}

TEST(DataFolderRefusal, AnInstalledProgramReadsShareOrvikBesideItsBin) {
    ScratchDir prefix;
    fs::create_directories(prefix.path / "bin");
    const fs::path program = prefix.path / "bin" / "orvik-sim";
    std::error_code ec;
    // A hard link is a file in its own right under bin, with no symbolic link leading back to the
    // build tree. Where linking fails, a copy does the same job.
    fs::create_hard_link(ORVIK_SIM_BIN, program, ec);
    if (ec) fs::copy_file(ORVIK_SIM_BIN, program);
    const fs::path share = prefix.path / "share" / "orvik";
    const fs::path script = prefix.path / "level.sim";
    std::ofstream(script) << "expect player_data.level 1\n";

    // The first run comes before the share folder exists, so the refusal must name the place that
    // was searched. The space after the path in the check below prevents a match on a longer path.
    testenv::CommandOutcome missing = run(program.string(), "--memory '" + script.string() + "'");
    EXPECT_EQ(missing.status, 2) << missing.out;
    EXPECT_NE(missing.out.find("no game data in " + share.string() + " "), std::string::npos) << missing.out;

    // Creates just the parent, because the last part of the path is the symbolic link itself.
    fs::create_directories(share.parent_path());
    fs::create_directory_symlink(orvik::built_in_data_dir(), share);
    testenv::CommandOutcome installed = run(program.string(), "--memory '" + script.string() + "'");
    EXPECT_EQ(installed.status, 0) << installed.out;
}

}  // namespace
