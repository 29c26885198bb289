#include "platform/Frame.h"

#include "platform/SdlCanvas.h"

namespace platform {

void draw_frame(SDL_Renderer* renderer, SdlCanvas& canvas, engine::Drawable& scene) {
    // Without bars the background below paints every pixel; clearing first would be a
    // second full-screen fill for nothing.
    if (!canvas.covers_target()) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    canvas.clear(BACKGROUND);
    scene.draw(canvas);
}

}  // namespace platform
