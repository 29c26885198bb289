// The orvik program run as a player would start it, in a headless window.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "RunCommand.h"

namespace {

namespace fs = std::filesystem;

using Outcome = testenv::CommandOutcome;

// Every test gets a new temporary directory, and the program is pointed at "user" inside it, so no
// run sees the saves of another or of a real player.
class App : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "orvik-app-XXXXXX").string();
        // mkdtemp() replaces the XXXXXX in the buffer it is given, which is why the template is a
        // modifiable string and not a constant.
        dir_ = mkdtemp(tmpl.data());
    }
    void TearDown() override {
        std::error_code ec;
        // The overload with an error code does not throw, so a failed clean-up cannot break the
        // test.
        fs::remove_all(dir_, ec);
    }

    // The line goes through a shell. The program and user directory are quoted here, but args is
    // pasted as it is, so a caller must quote its own paths. Passing env replaces the offscreen
    // setting instead of adding to it. Standard error is dropped, so out holds standard output
    // only.
    Outcome run(const std::string& args, const std::string& env = "SDL_VIDEODRIVER=offscreen") {
        return testenv::run_command("env " + env + " SDL_AUDIODRIVER=dummy '" + std::string(ORVIK_APP_BIN) +
                                    "' --user-dir '" + (dir_ / "user").string() + "' " + args +
                                    " 2>/dev/null");
    }

    fs::path dir_;
};

TEST_F(App, StartsDrawsItsFirstFrameAndExitsCleanly) {
    Outcome r = run("--exit-after-first-frame");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("first frame after"), std::string::npos) << r.out;
    // SetUp() makes only the outer directory; "user" has to be created by the program.
    EXPECT_TRUE(fs::is_directory(dir_ / "user"));
}

TEST_F(App, SavesAScreenshotOfItsWindow) {
    fs::path shot = dir_ / "shot.png";
    Outcome r = run("--window 360x640 --screenshot '" + shot.string() + "' --frames 3");
    ASSERT_EQ(r.status, 0);
    SDL_Surface* raw = IMG_Load(shot.string().c_str());
    ASSERT_TRUE(raw) << "no screenshot written";
    // A PNG may load in another pixel layout. Converting it to 32 bits per pixel is what lets the
    // loop below read each pixel as one Uint32.
    SDL_Surface* pic = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->w, 360);
    EXPECT_EQ(pic->h, 640);
    std::set<Uint32> colours;
    // Every seventh pixel in both directions is enough to tell a picture from a blank one. Rows
    // are stepped by pitch, in bytes, since a row may be longer than its pixels.
    for (int y = 0; y < pic->h; y += 7)
        for (int x = 0; x < pic->w; x += 7)
            colours.insert(
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pic->pixels) + y * pic->pitch)[x]);
    EXPECT_GT(colours.size(), 3u) << "the frame is blank";
    SDL_FreeSurface(pic);
}

TEST_F(App, QuitsAfterTheGivenTime) {
    EXPECT_EQ(run("--quit-after 0.5").status, 0);
}

// SDL falls back to drawing nowhere when it finds no screen; the game must not then run
// and save unseen.
TEST_F(App, WithoutADisplayRefusesToRunUnseen) {
    // The -u options make env remove these variables. SDL_VIDEODRIVER is among them because a
    // value inherited from the test run would choose a driver and hide the case.
    Outcome r = run("--quit-after 0.5", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(fs::exists(dir_ / "user" / "pd.frm"));
}

// Mistakes on the command line end with status 2, apart from the 1 given when there is no display.
TEST_F(App, RefusesUnknownOptions) {
    EXPECT_EQ(run("--frobnicate").status, 2);
    EXPECT_EQ(run("--frames").status, 2) << "an option missing its value";
    EXPECT_EQ(run("--frames -3").status, 2);
    EXPECT_EQ(run("--window 0x100").status, 2);
}

}  // namespace
