#pragma once
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/Geometry.h"

namespace platform {

// Turns presses and releases (mouse or finger) into taps. A tap is a release close to
// where the same pointer went down, so dragging a finger across the screen taps nothing,
// and a second finger while one is down is ignored.
class TapGesture {
public:
    // Farther than this (logical pixels) between press and release is a drag, not a tap.
    static constexpr float SLOP = 28.0f;

    void press(std::int64_t pointer, engine::Vec2 logical) {
        if (down_) return;
        down_ = true;
        pointer_ = pointer;
        start_ = logical;
    }

    // The point to tap, or nothing. A release outside the logical space (on the bars)
    // still ends the press.
    std::optional<engine::Vec2> release(std::int64_t pointer, std::optional<engine::Vec2> logical) {
        if (!down_ || pointer != pointer_) return std::nullopt;
        down_ = false;
        if (!logical) return std::nullopt;
        float dx = logical->x - start_.x;
        float dy = logical->y - start_.y;
        if (std::sqrt(dx * dx + dy * dy) > SLOP) return std::nullopt;
        return start_;
    }

    void cancel() { down_ = false; }
    bool pressed() const { return down_; }

private:
    bool down_ = false;
    std::int64_t pointer_ = 0;
    engine::Vec2 start_{};
};

}  // namespace platform
