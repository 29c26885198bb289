#pragma once
#include <memory>
#include <string>

#include "engine/Canvas.h"
#include "engine/Node.h"

namespace platform {

// Draws a scene (a tree, the game) without a window (SDL's offscreen video driver and the software
// renderer) at the logical 720 x 1280, and writes PNG screenshots of it. The same
// drawing code as the window, so a screenshot shows what the window shows.
class OffscreenRenderer {
public:
    OffscreenRenderer();
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // False when SDL could not be set up; render and save then do nothing and return false.
    bool ok() const;
    // Draws one frame of the scene.
    bool render(engine::Drawable& scene);
    // Draws one frame and writes it as a PNG file.
    bool save_png(engine::Drawable& scene, const std::string& path);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
