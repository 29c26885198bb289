/*
 * Draws a scene into a surface in memory and can write that surface out as a PNG. The constructor
 * builds surface, renderer and canvas in that order, and a canvas that exists is the sign that all
 * three were made, which is what ok() tests before a frame is drawn.
 */
#include "platform/Offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

#include "engine/Log.h"
#include "platform/Frame.h"
#include "platform/SdlCanvas.h"

namespace platform {

struct OffscreenRenderer::Impl {
    bool video = false;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlCanvas> canvas;

    // Reverse order of making: the canvas holds textures of the renderer, and the renderer draws
    // into the surface, so each must go before what it uses.
    ~Impl() {
        canvas.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

OffscreenRenderer::OffscreenRenderer() : impl_(std::make_unique<Impl>()) {
    // Never reach for a real display unless the caller asked for one.
    if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_ACCELEROMETER_AS_JOYSTICK, "0");
    impl_->video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Drawing onto a surface needs no video driver, so a failed one is only noted.
    if (!impl_->video)
        engine::log_line(std::string("offscreen: no video driver, drawing anyway: ") + SDL_GetError());
    impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, engine::LOGICAL_WIDTH, engine::LOGICAL_HEIGHT, 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    // Without a surface the renderer stays null, so the test below catches both failures.
    if (impl_->surface) impl_->renderer = SDL_CreateSoftwareRenderer(impl_->surface);
    if (!impl_->renderer) {
        engine::log_line(std::string("offscreen: cannot create the software renderer: ") + SDL_GetError());
        return;
    }
    impl_->canvas = std::make_unique<SdlCanvas>(impl_->renderer);
    impl_->canvas->set_direct_target(impl_->surface);
}

OffscreenRenderer::~OffscreenRenderer() = default;

bool OffscreenRenderer::ok() const {
    return impl_->canvas != nullptr;
}

bool OffscreenRenderer::render(engine::Drawable& scene) {
    if (!ok()) return false;
    draw_frame(impl_->renderer, *impl_->canvas, scene);
    // Carries out drawing the renderer may still hold in its queue, so the surface is complete
    // when save_png() reads it.
    SDL_RenderPresent(impl_->renderer);
    return true;
}

bool OffscreenRenderer::save_png(engine::Drawable& scene, const std::string& path) {
    if (!render(scene)) return false;
    if (IMG_SavePNG(impl_->surface, path.c_str()) != 0) {
        engine::log_line("offscreen: cannot write " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace platform
