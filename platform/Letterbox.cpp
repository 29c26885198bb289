/*
 * Fits the logical space into a surface and maps window points back through the same fit.
 */
#include "platform/Letterbox.h"

#include <algorithm>

namespace platform {

Letterbox fit_logical(float width, float height) {
    Letterbox box;
    // Written as a negation so that NaN is refused too.
    if (!(width > 0) || !(height > 0)) {
        box.scale = 0;
        return box;
    }
    // The tighter side sets the scale: 1440 x 1280 gives min(2, 1) = 1 and side bars of (1440 -
    // 720) / 2 = 360.
    box.scale = std::min(width / engine::LOGICAL_WIDTH, height / engine::LOGICAL_HEIGHT);
    box.offset_x = (width - engine::LOGICAL_WIDTH * box.scale) / 2;
    box.offset_y = (height - engine::LOGICAL_HEIGHT * box.scale) / 2;
    return box;
}

std::optional<engine::Vec2> window_to_logical(engine::Vec2 p, float window_width, float window_height) {
    Letterbox box = fit_logical(window_width, window_height);
    if (box.scale <= 0) return std::nullopt;
    engine::Vec2 logical{(p.x - box.offset_x) / box.scale, (p.y - box.offset_y) / box.scale};
    engine::Rect space{0, 0, float(engine::LOGICAL_WIDTH), float(engine::LOGICAL_HEIGHT)};
    if (!space.contains(logical)) return std::nullopt;
    return logical;
}

}  // namespace platform
