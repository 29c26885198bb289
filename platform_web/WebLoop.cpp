#include "platform_web/WebLoop.h"

#include <algorithm>

#include "platform/Letterbox.h"

namespace platform_web {

namespace {

// A step longer than this (the phone slept, the tab was throttled) counts only this much:
// the game's clock does not advance while the app is not running.
constexpr double MAX_FRAME_TIME = 1.0;

}  // namespace

double WebLoop::step(double now) {
    double dt = clock_running_ ? std::clamp(now - last_, 0.0, MAX_FRAME_TIME) : 0.0;
    clock_running_ = true;
    last_ = now;
    app_.frame(dt);
    if (app_.take_redraw()) pacer_.request_redraw();
    pacer_.set_animating(app_.take_animating());
    if (pacer_.should_draw(now)) {
        draw();
        pacer_.drew(now);
    }
    return pacer_.wait(now);
}

void WebLoop::draw() {
    canvas_.begin_frame();
    app_.draw(canvas_);
    canvas_.end_frame();
    ++frames_drawn_;
}

void WebLoop::resize(float css_width, float css_height, int pixel_width, int pixel_height) {
    css_width_ = css_width;
    css_height_ = css_height;
    canvas_.set_letterbox(platform::fit_logical(float(pixel_width), float(pixel_height)));
    pacer_.request_redraw();
}

std::optional<engine::Vec2> WebLoop::logical(float x, float y) const {
    return platform::window_to_logical({x, y}, css_width_, css_height_);
}

void WebLoop::pointer_down(std::int64_t pointer, float x, float y) {
    if (auto p = logical(x, y)) gesture_.press(pointer, *p);
}

void WebLoop::pointer_up(std::int64_t pointer, float x, float y) {
    auto point = gesture_.release(pointer, logical(x, y));
    if (!point) return;
    app_.tap(*point);
    pacer_.request_redraw();
}

void WebLoop::back() {
    if (app_.close_top_screen()) pacer_.request_redraw();
}

void WebLoop::hidden() {
    gesture_.cancel();
    app_.on_background();
    // The clock stands still until the page is seen again: no burst of ticks then.
    clock_running_ = false;
}

void WebLoop::visible() {
    clock_running_ = false;
    app_.on_focus_regained();
    pacer_.request_redraw();
}

}  // namespace platform_web
