#pragma once
#include <SDL.h>

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "platform/Background.h"

namespace platform {

class SdlCanvas;

// One frame of the tree onto the canvas: the bars black, the logical space cleared
// to the background, then every visible node. The window and the screenshots share it.
void draw_frame(SDL_Renderer* renderer, SdlCanvas& canvas, engine::SceneTree& tree);

}  // namespace platform
