#pragma once
#include <SDL.h>

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace platform {

class SdlCanvas;

// The ground the world stands on, shown where no node draws.
inline constexpr engine::Color BACKGROUND{118, 170, 84, 255};

// One frame of the tree onto the canvas: the bars black, the logical space cleared
// to the background, then every visible node. The window and the screenshots share it.
void draw_frame(SDL_Renderer* renderer, SdlCanvas& canvas, engine::SceneTree& tree);

}  // namespace platform
