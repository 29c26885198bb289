#pragma once
#include <SDL.h>

#include "engine/Canvas.h"
#include "engine/Geometry.h"
#include "platform/Background.h"

namespace platform {

class SdlCanvas;

// One frame of the scene onto the canvas: the bars black, the logical space cleared
// to the background, then every visible node. The window and the screenshots share it.
void draw_frame(SDL_Renderer* renderer, SdlCanvas& canvas, engine::Drawable& scene);

}  // namespace platform
