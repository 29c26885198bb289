#include "platform/SdlWindow.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/Log.h"
#include "platform/DirectRendering.h"
#include "platform/Frame.h"
#include "platform/Letterbox.h"

namespace platform {

namespace {

constexpr int MIN_WIDTH = 180;
constexpr int MIN_HEIGHT = 320;

bool is_headless_driver(const std::string& driver) {
    return driver == "offscreen" || driver == "dummy";
}

// The largest size of the logical space's shape inside `room`.
void fit_portrait(int room_w, int room_h, int& w, int& h) {
    h = std::max(MIN_HEIGHT, room_h);
    w = h * engine::LOGICAL_WIDTH / engine::LOGICAL_HEIGHT;
    if (w > room_w) {
        w = std::max(MIN_WIDTH, room_w);
        h = w * engine::LOGICAL_HEIGHT / engine::LOGICAL_WIDTH;
    }
}

}  // namespace

SdlWindow::SdlWindow(const WindowOptions& options) {
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    headless_ = is_headless_driver(driver);
    // SDL falls back to a driver without a screen when it finds none; the game would
    // then run and save unseen. Only a driver asked for by name may be one.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (headless_ && !(asked && is_headless_driver(asked))) {
        engine::log_line("window: no display to open the window on (SDL found only the " + driver +
                         " driver)");
        return;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const bool fit = options.width <= 0 || options.height <= 0;
    int w = fit ? engine::LOGICAL_WIDTH / 2 : options.width;
    int h = fit ? engine::LOGICAL_HEIGHT / 2 : options.height;
    window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        engine::log_line(std::string("window: cannot open: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(window_, MIN_WIDTH, MIN_HEIGHT);
    // The frame loop paces itself, so vsync is not asked for: it would block the loop
    // on some drivers and do nothing on others.
    // Without a screen, or on a display that renders nothing directly, there is nothing to
    // accelerate: a GL context there is emulated on the processor, slower to start and to draw
    // than the software renderer, and its driver's memory stays mapped.
    const bool direct = !headless_ && can_render_directly(window_);
    if (!direct)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    else
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) {
        if (!headless_ && !direct)
            engine::log_line("window: the display renders nothing directly, drawing in software");
        if (direct)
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
    // Only now: an accelerated renderer may make the window anew, at its first size.
    if (fit && !options.fullscreen) fit_to_screen();
    canvas_ = std::make_unique<SdlCanvas>(renderer_);
    update_layout();
}

void SdlWindow::fit_to_screen() {
    int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        engine::log_line(std::string("window: cannot see the screen's size, opening small: ") +
                         SDL_GetError());
        return;
    }
    // The title bar and borders come out of the usable area too; the window manager
    // tells their size only once the window is shown.
    int top = 0, left = 0, bottom = 0, right = 0;
    for (int tries = 0; tries < 10 && !headless_; ++tries) {
        SDL_PumpEvents();
        if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 && top + bottom > 0) break;
        top = left = bottom = right = 0;
        SDL_Delay(10);
    }
    int w = 0, h = 0;
    fit_portrait(usable.w - left - right, usable.h - top - bottom, w, h);
    SDL_SetWindowSize(window_, w, h);
    SDL_PumpEvents();
    SDL_SetWindowPosition(window_, usable.x + left + (usable.w - left - right - w) / 2,
                          usable.y + top + (usable.h - top - bottom - h) / 2);
}

SdlWindow::~SdlWindow() {
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void SdlWindow::update_layout() {
    if (!canvas_) return;
    // The renderer may not have seen a size the game set itself: its drawing area
    // follows the output again. A GL drawable takes up a new size only at its next
    // buffer swap, so a blank one comes first and the next frame fills the window.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
    canvas_->set_letterbox(fit_logical(float(w), float(h)));
}

bool SdlWindow::draw(engine::Drawable& scene, const std::string* png_path) {
    if (!canvas_) return false;
    draw_frame(renderer_, *canvas_, scene);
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
