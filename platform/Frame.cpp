#include "platform/Frame.h"

#include "platform/SdlCanvas.h"

namespace platform {

void draw_frame(SDL_Renderer* renderer, SdlCanvas& canvas, engine::SceneTree& tree) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    canvas.clear(BACKGROUND);
    tree.draw(canvas);
}

}  // namespace platform
