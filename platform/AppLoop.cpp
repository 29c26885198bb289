/*
 * Drives the app one pass at a time: wait for input, hand on the events, step the app by the time
 * elapsed, then draw if the pacer says a frame is due. Handlers do not draw; they ask the pacer
 * for a redraw and the loop paints it once the step is done. Presses and releases meet in the
 * gesture, whose result becomes a tap. Once the loop runs, each way out goes through quit(), which
 * tells the app before run() returns the exit status.
 */
#include "platform/AppLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/App.h"
#include "engine/Log.h"
#include "platform/FramePacer.h"
#include "platform/KeyBindings.h"
#include "platform/SdlWindow.h"
#include "platform/TapGesture.h"

namespace platform {

namespace {

// A frame longer than this (the machine slept, a debugger stopped the process) counts
// only this much: the game's clock does not advance while the app is not running.
constexpr double MAX_FRAME_TIME = 1.0;
// The mouse's pointer id in the gesture, which it shares with fingers under their own fingerId.
constexpr std::int64_t MOUSE_POINTER = -1;

// The counter starts at an arbitrary point, so only the difference between two readings means
// anything.
double seconds_now() {
    return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

class AppLoop {
public:
    AppLoop(SdlWindow& window, engine::App& app, const LoopOptions& options)
        : window_(window),
          app_(app),
          options_(options),
          pacer_(options.max_fps, options.idle_wake),
          blocking_wait_(!window.headless()) {}

    int run() {
        // Motion is never needed (a tap is judged from its press and release) and
        // would wake the loop hundreds of times a second.
        SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
        SDL_EventState(SDL_FINGERMOTION, SDL_IGNORE);
        const double start = seconds_now();
        double last = start;
        while (running_) {
            wait_and_handle_events(pacer_.wait(seconds_now()));
            // The events may have quit the app, and it must not be stepped after on_quit().
            if (!running_) break;
            double now = seconds_now();
            // The real time goes into last even when the step is cut, so the rest is dropped, not
            // caught up: a gap of 30 s gives one step of 1 s.
            double dt = std::min(now - last, MAX_FRAME_TIME);
            last = now;
            app_.frame(dt);
            ++frames_;
            if (app_.take_redraw()) pacer_.request_redraw();
            // A screenshot waits for a number of frames: run them at the full rate.
            pacer_.set_animating(app_.take_animating() || options_.screenshot.has_value());
            // frames_ counts steps, not draws, so this draws whether or not the pacer has a frame
            // due. A draw that reports failure makes the exit status 1.
            if (options_.screenshot && frames_ >= options_.screenshot_frame) {
                bool saved = window_.draw(app_, &*options_.screenshot);
                quit();
                return saved ? 0 : 1;
            }
            if (pacer_.should_draw(now)) {
                window_.draw(app_);
                pacer_.drew(now);
                if (!presented_) first_frame();
            }
            // Checked once a pass, so an idle loop may run past the limit by about one idle wake.
            if (options_.quit_after > 0 && now - start >= options_.quit_after) quit();
        }
        return 0;
    }

private:
    void wait_and_handle_events(double wait_seconds) {
        SDL_Event e;
        // Rounded up: 0.4 ms left would otherwise become 0 and the loop would spin until the frame
        // is due.
        int ms = int(std::ceil(wait_seconds * 1000.0));
        bool got = false;
        if (ms <= 0) {
            got = SDL_PollEvent(&e);
        } else if (blocking_wait_) {
            got = SDL_WaitEventTimeout(&e, ms);
        } else {
            // Without a screen SDL can only wait by polling every millisecond; nothing
            // arrives there that cannot wait for the next step, so sleep instead.
            SDL_Delay(Uint32(ms));
            got = SDL_PollEvent(&e);
        }
        // The wait yields one event; the rest of the queue is emptied before the step, unless an
        // event quits.
        if (got) {
            handle(e);
            while (running_ && SDL_PollEvent(&e)) handle(e);
        }
    }

    void first_frame() {
        presented_ = true;
        if (options_.on_first_frame) options_.on_first_frame();
        if (options_.exit_after_first_frame) quit();
    }

    void quit() {
        // A second call does nothing, so on_quit() runs once even when the first frame quits and
        // quit_after runs out in the same pass.
        if (!running_) return;
        running_ = false;
        app_.on_quit();
    }

    void tap(std::optional<engine::Vec2> point) {
        if (!point) return;
        app_.tap(*point);
        pacer_.request_redraw();
    }

    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                quit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                app_.on_background();
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                pacer_.request_redraw();
                break;
            case SDL_RENDER_DEVICE_RESET:
                // After a device reset SDL needs every texture made anew, so the old ones go
                // before the redraw.
                window_.canvas().drop_textures();
                pacer_.request_redraw();
                break;
            case SDL_WINDOWEVENT:
                handle_window(e.window);
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Touches also arrive as synthetic mouse clicks; the finger events handle them.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    if (auto p = window_.from_window(e.button.x, e.button.y))
                        gesture_.press(MOUSE_POINTER, *p);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    tap(gesture_.release(MOUSE_POINTER, window_.from_window(e.button.x, e.button.y)));
                break;
            case SDL_FINGERDOWN:
                if (auto p = window_.from_finger(e.tfinger.x, e.tfinger.y))
                    gesture_.press(e.tfinger.fingerId, *p);
                break;
            case SDL_FINGERUP:
                // Unlike a press, a release is passed on even when its position maps to no point,
                // so the gesture still hears of it.
                tap(gesture_.release(e.tfinger.fingerId, window_.from_finger(e.tfinger.x, e.tfinger.y)));
                break;
            case SDL_KEYDOWN:
                handle_key(e.key);
                break;
            default:
                break;
        }
    }

    void handle_window(const SDL_WindowEvent& w) {
        if (w.windowID != window_.id()) return;
        switch (w.event) {
            case SDL_WINDOWEVENT_CLOSE:
                quit();
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                app_.on_focus_regained();
                pacer_.request_redraw();
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // Once focus is gone the release may go to another window, so a held press is
                // given up.
                gesture_.cancel();
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                window_.update_layout();
                pacer_.request_redraw();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
                pacer_.request_redraw();
                break;
            default:
                break;
        }
    }

    void handle_key(const SDL_KeyboardEvent& k) {
        // A held key repeats: one long press of Escape would close screen after screen.
        if (k.repeat) return;
        auto action = key_action(k.keysym.sym);
        if (!action) return;
        switch (*action) {
            case KeyAction::Back:
                if (app_.close_top_screen()) pacer_.request_redraw();
                break;
            case KeyAction::ToggleFullscreen:
                window_.toggle_fullscreen();
                pacer_.request_redraw();
                break;
        }
    }

    SdlWindow& window_;
    engine::App& app_;
    const LoopOptions& options_;
    FramePacer pacer_;
    TapGesture gesture_;
    bool running_ = true;
    bool presented_ = false;
    int frames_ = 0;
    bool blocking_wait_;
};

}  // namespace

int run_app_loop(SdlWindow& window, engine::App& app, const LoopOptions& options) {
    // Returns before the app is touched, so on_quit() is not called here.
    if (!window.ok()) {
        engine::log_line("app: no window to run in");
        return 1;
    }
    return AppLoop(window, app, options).run();
}

}  // namespace platform
