#pragma once
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/Canvas.h"
#include "engine/Geometry.h"
#include "platform/SdlCanvas.h"

namespace platform {

struct WindowOptions {
    std::string title = "Orvik";
    // 0 x 0: the largest portrait window of the game's shape that fits the screen's
    // usable area. The logical space is letterboxed into any size.
    int width = 0;
    int height = 0;
    bool fullscreen = false;
};

// The resizable game window with its renderer and canvas. Draws at the screen's real
// pixel density, and maps window and touch coordinates to the logical space.
class SdlWindow {
public:
    // Expects SDL's video subsystem to be up.
    explicit SdlWindow(const WindowOptions& options = {});
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool ok() const { return canvas_ != nullptr; }
    Uint32 id() const { return window_ ? SDL_GetWindowID(window_) : 0; }
    bool software() const { return software_; }
    // Whether the window is on a video driver without a screen (offscreen, dummy).
    bool headless() const { return headless_; }
    SdlCanvas& canvas() { return *canvas_; }

    // Takes up a new window size or pixel density; call after a resize.
    void update_layout();
    // Draws a frame of the scene; with `png_path`, also writes exactly that frame as a PNG.
    // False when the PNG could not be written.
    bool draw(engine::Drawable& scene, const std::string* png_path = nullptr);
    void toggle_fullscreen();

    // Mouse positions (window coordinates) and finger positions (0..1 of the window)
    // in the logical space; nullopt on the bars.
    std::optional<engine::Vec2> from_window(int x, int y) const;
    std::optional<engine::Vec2> from_finger(float x, float y) const;

private:
    void fit_to_screen();
    bool save_frame(const std::string& path);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlCanvas> canvas_;
    bool software_ = false;
    bool headless_ = false;
};

}  // namespace platform
