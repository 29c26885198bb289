#pragma once
#include <optional>

#include "engine/Geometry.h"

namespace platform {

// Where the 720 x 1280 logical space sits inside a surface of some pixel size: scaled
// uniformly to fit, centred, with bars on the two sides that are too long.
struct Letterbox {
    float offset_x = 0;
    float offset_y = 0;
    float scale = 1;

    engine::Vec2 to_pixels(engine::Vec2 logical) const {
        return {offset_x + logical.x * scale, offset_y + logical.y * scale};
    }
    engine::Rect to_pixels(engine::Rect r) const {
        return {offset_x + r.x * scale, offset_y + r.y * scale, r.w * scale, r.h * scale};
    }
};

// The fit of the logical space into `width` x `height` pixels. A surface with no area
// gets scale 0, so nothing maps into it.
Letterbox fit_logical(float width, float height);

// A point in window coordinates mapped to the logical space; nullopt when it falls
// on the bars (a tap there touches nothing).
std::optional<engine::Vec2> window_to_logical(engine::Vec2 window_point, float window_width,
                                              float window_height);

}  // namespace platform
