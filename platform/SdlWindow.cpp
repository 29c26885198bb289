#include "platform/SdlWindow.h"

#include <SDL_image.h>

#include "engine/Log.h"
#include "platform/Frame.h"
#include "platform/Letterbox.h"

namespace platform {

SdlWindow::SdlWindow(const WindowOptions& options) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (!window_) {
        engine::log_line(std::string("window: cannot open: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
    // The frame loop paces itself, so vsync is not asked for: it would block the loop
    // on some drivers and do nothing on others.
    // Without a screen there is nothing to accelerate: a GL context there is emulated
    // on the processor, slower to start and to draw than the software renderer.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    headless_ = driver == "offscreen" || driver == "dummy";
    if (headless_)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    else
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) {
        if (!headless_)
            engine::log_line(std::string("window: no accelerated renderer, drawing in software: ") +
                             SDL_GetError());
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        software_ = true;
    }
    if (!renderer_) {
        engine::log_line(std::string("window: cannot draw at all: ") + SDL_GetError());
        return;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) software_ = true;
    canvas_ = std::make_unique<SdlCanvas>(renderer_);
    update_layout();
}

SdlWindow::~SdlWindow() {
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void SdlWindow::update_layout() {
    if (!canvas_) return;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
    canvas_->set_letterbox(fit_logical(float(w), float(h)));
}

bool SdlWindow::draw(engine::SceneTree& tree, const std::string* png_path) {
    if (!canvas_) return false;
    draw_frame(renderer_, *canvas_, tree);
    // Read before presenting: afterwards the back buffer's content is undefined.
    bool saved = png_path ? save_frame(*png_path) : true;
    SDL_RenderPresent(renderer_);
    return saved;
}

bool SdlWindow::save_frame(const std::string& path) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return false;
    bool ok =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
        IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) engine::log_line("window: cannot save the frame to " + path + ": " + SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

void SdlWindow::toggle_fullscreen() {
    if (!window_) return;
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        engine::log_line(std::string("window: cannot change fullscreen: ") + SDL_GetError());
    update_layout();
}

std::optional<engine::Vec2> SdlWindow::from_window(int x, int y) const {
    if (!window_) return std::nullopt;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return window_to_logical({float(x), float(y)}, float(w), float(h));
}

std::optional<engine::Vec2> SdlWindow::from_finger(float x, float y) const {
    if (!window_) return std::nullopt;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return window_to_logical({x * float(w), y * float(h)}, float(w), float(h));
}

}  // namespace platform
