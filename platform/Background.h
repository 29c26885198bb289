#pragma once
#include "engine/Geometry.h"

namespace platform {

// The ground the world stands on, shown where no node draws.
inline constexpr engine::Color BACKGROUND{118, 170, 84, 255};

}  // namespace platform
