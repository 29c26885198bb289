// The window's loop drives any engine::App: the events of a desktop session become the app's calls.
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "EnvGuard.h"
#include "engine/App.h"
#include "platform/AppLoop.h"
#include "platform/SdlWindow.h"

namespace {

// An app that only writes down what the loop asked of it.
class RecordingApp : public engine::App {
public:
    // A bad time is only remembered here and checked after the loop has ended. The accepted range
    // is 0 to 1 second.
    void frame(double dt) override {
        ++frames;
        if (dt < 0 || dt > 1) bad_frame_time = true;
    }
    void draw(engine::Canvas&) override { ++draws; }
    bool tap(engine::Vec2 p) override {
        taps.push_back(p);
        return true;
    }
    bool close_top_screen() override {
        ++backs;
        return true;
    }
    void on_focus_regained() override { ++focus; }
    void on_background() override { ++background; }
    void on_quit() override { ++quits; }
    // The app asks for no redraw and reports no animation, so any draw that is counted was decided
    // by the loop itself.
    bool take_redraw() override { return false; }
    bool take_animating() override { return false; }

    int frames = 0, draws = 0, backs = 0, focus = 0, background = 0, quits = 0;
    bool bad_frame_time = false;
    std::vector<engine::Vec2> taps;
};

class AppLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        window_.emplace(platform::WindowOptions{.title = "test", .width = 360, .height = 640});
        ASSERT_TRUE(window_->ok());
    }
    // The window has to go before SDL_Quit(), which shuts down the video system it lives in.
    void TearDown() override {
        window_.reset();
        SDL_Quit();
    }

    // SDL_PushEvent() copies the event, so the callers' local ones may go out of scope. It returns
    // 1 when the event was queued and 0 when a filter dropped it.
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static void key(SDL_Keycode k) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        push(e);
    }
    static void click(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        push(e);
        // The release reuses the same event, so it carries the button and position of the press
        // and the two form one click without movement.
        e.type = SDL_MOUSEBUTTONUP;
        push(e);
    }
    void window_event(SDL_WindowEventID what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        // SDL marks window events with the id of their window, so the made-up ones carry it too.
        e.window.windowID = window_->id();
        e.window.event = what;
        push(e);
    }
    static void app_event(SDL_EventType type) {
        SDL_Event e{};
        e.type = type;
        push(e);
    }

    // The drivers are chosen by environment variables that SDL reads when it starts. As members
    // these guards are set before SetUp() calls SDL_Init(), and they stay until after TearDown().
    testenv::ScopedEnv video_{"SDL_VIDEODRIVER", "offscreen"};
    testenv::ScopedEnv audio_{"SDL_AUDIODRIVER", "dummy"};
    // Optional because the window can only be made once SDL runs, which is later than the
    // fixture's construction.
    std::optional<platform::SdlWindow> window_;
    RecordingApp app_;
};

// All events are queued before the loop starts and are handled in that order. SDL_QUIT comes last:
// it is what ends this loop, as the default options are passed.
TEST_F(AppLoopTest, TurnsTheWindowsEventsIntoTheAppsCalls) {
    key(SDLK_ESCAPE);
    key(SDLK_AC_BACK);
    key(SDLK_a);  // not the game's
    click(90, 480);
    window_event(SDL_WINDOWEVENT_FOCUS_GAINED);
    app_event(SDL_APP_WILLENTERBACKGROUND);
    app_event(SDL_QUIT);
    EXPECT_EQ(platform::run_app_loop(*window_, app_, {}), 0);
    // Escape and the back key of a phone count as the same request, one call each; the letter adds
    // none.
    EXPECT_EQ(app_.backs, 2);
    ASSERT_EQ(app_.taps.size(), 1u);
    // The window is half the logical size.
    EXPECT_NEAR(app_.taps[0].x, 180, 0.5);
    // The click at 90, 480 is doubled on both axes to 180, 960.
    EXPECT_NEAR(app_.taps[0].y, 960, 0.5);
    EXPECT_EQ(app_.focus, 1);
    EXPECT_EQ(app_.background, 1);
    EXPECT_EQ(app_.quits, 1);
}

// No event is pushed here, so the loop has to end by its own timer, and the app must still be told
// once that it is quitting.
TEST_F(AppLoopTest, RunsFramesAndDrawsTheFirstUntilItIsTimeToQuit) {
    platform::LoopOptions options;
    options.quit_after = 0.3;
    EXPECT_EQ(platform::run_app_loop(*window_, app_, options), 0);
    EXPECT_GT(app_.frames, 0);
    EXPECT_GE(app_.draws, 1);
    EXPECT_FALSE(app_.bad_frame_time);
    EXPECT_EQ(app_.quits, 1);
}

}  // namespace
