#pragma once
#include <algorithm>

namespace platform {

// Decides when the loop draws and how long it may sleep. It draws only when something
// changed or moves, never faster than the frame cap (vsync cannot be relied on to
// throttle: the offscreen and some desktop drivers ignore it), and while nothing moves
// it only wakes a few times a second to run the game's clock.
class FramePacer {
public:
    explicit FramePacer(double max_fps = 60, double idle_wake = 0.2)
        : interval_(1.0 / std::max(1.0, max_fps)), idle_wake_(idle_wake) {}

    // A change to show: drawn at the next allowed frame.
    void request_redraw() { pending_ = true; }
    // Something animates: keep stepping at the full frame rate.
    void set_animating(bool animating) {
        animating_ = animating;
        if (animating) pending_ = true;
    }

    bool should_draw(double now) const { return pending_ && now >= next_frame_; }

    void drew(double now) {
        pending_ = false;
        // Keep to the frame grid, unless far behind it (a stall), then start it afresh.
        next_frame_ = next_frame_ + interval_ < now ? now + interval_ : next_frame_ + interval_;
    }

    // Seconds to wait for input before the next step.
    double wait(double now) const {
        if (!pending_ && !animating_) return idle_wake_;
        return std::clamp(next_frame_ - now, 0.0, interval_);
    }

    double interval() const { return interval_; }

private:
    double interval_;
    double idle_wake_;
    double next_frame_ = 0;
    bool pending_ = true;
    bool animating_ = false;
};

}  // namespace platform
