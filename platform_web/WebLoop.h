#pragma once
#include <cstdint>

#include "engine/App.h"
#include "platform/FramePacer.h"
#include "platform/TapGesture.h"
#include "platform_web/WebCanvas.h"

namespace platform_web {

// The desktop loop's rules, stepped by the page: the clock fed by real frame time (at most
// a second per step, and nothing while the page is hidden), drawing only when something
// changed or moves, at most 60 times a second, and taps judged by press and release.
class WebLoop {
public:
    WebLoop(engine::App& app, WebCanvas& canvas) : app_(app), canvas_(canvas) {}

    // One step at `now` seconds; returns how long the page may wait before the next one.
    double step(double now);
    // The page's size in CSS pixels and its canvas in real pixels.
    void resize(float css_width, float css_height, int pixel_width, int pixel_height);

    // Pointer positions are CSS pixels from the canvas's corner.
    void pointer_down(std::int64_t pointer, float x, float y);
    void pointer_up(std::int64_t pointer, float x, float y);
    void pointer_cancel() { gesture_.cancel(); }
    void back();

    void hidden();
    void visible();

    // Draws the current frame again, whatever changed (the page's frame-cost measure).
    void redraw() { draw(); }
    std::int64_t frames_drawn() const { return frames_drawn_; }

private:
    void draw();
    std::optional<engine::Vec2> logical(float x, float y) const;

    engine::App& app_;
    WebCanvas& canvas_;
    platform::FramePacer pacer_;
    platform::TapGesture gesture_;
    float css_width_ = 0;
    float css_height_ = 0;
    bool clock_running_ = false;
    double last_ = 0;
    std::int64_t frames_drawn_ = 0;
};

}  // namespace platform_web
