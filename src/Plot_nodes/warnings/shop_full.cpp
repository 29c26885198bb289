#include "Plot_nodes/warnings/shop_full.h"

#include <cmath>

namespace orvik::Plot_nodes::warnings {

void shop_full::process(double dt) {
    phase += dt;
    if (phase > 1000) phase = 0;
    if (tree()) tree()->request_animation_frame();
}

void shop_full::draw(engine::Canvas& canvas) {
    engine::Vec2 g = global_position();
    // A slow pulse, calmer than the crop-ready bounce: it waits for the cart.
    float grow = static_cast<float>((std::sin(phase * 3.0) + 1.0) * 2.0);
    canvas.fill_circle({g.x + 30, g.y + 30}, 32 + grow, {120, 20, 20, 120});
    canvas.fill_circle({g.x + 28, g.y + 28}, 30 + grow, {255, 240, 236, 245});
    canvas.glyph("📦", {g.x + 6, g.y + 6, 44, 44});
    canvas.glyph("⛔", {g.x + 34, g.y + 34, 24, 24});
}

}  // namespace orvik::Plot_nodes::warnings
