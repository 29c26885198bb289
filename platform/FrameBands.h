#pragma once
#include <algorithm>
#include <array>

#include "engine/Geometry.h"

namespace platform {

// A frame of `width` inside a rectangle as four bands that do not overlap, so a
// see-through frame is even all round.
inline std::array<engine::Rect, 4> frame_bands(engine::Rect r, float width) {
    float w = std::min({width, r.w / 2, r.h / 2});
    return {{{r.x, r.y, r.w, w},
             {r.x, r.y + r.h - w, r.w, w},
             {r.x, r.y + w, w, r.h - 2 * w},
             {r.x + r.w - w, r.y + w, w, r.h - 2 * w}}};
}

}  // namespace platform
