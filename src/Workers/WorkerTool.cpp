/*
 * Swings a tool glyph once and then removes the node: process() advances anim_time up to
 * ACTION_LENGTH, and draw() derives the offset from it.
 */
#include "Workers/WorkerTool.h"

#include <cmath>

namespace orvik::Client_Worker_nodes {

WorkerTool::WorkerTool(std::string name, std::string g) : Node(std::move(name)), glyph(std::move(g)) {}

void WorkerTool::ready() {
    animation = "action";
    anim_time = 0;
}

void WorkerTool::process(double dt) {
    anim_time += dt;
    if (anim_time >= ACTION_LENGTH) {
        destroy_self();
        return;
    }
    if (tree()) tree()->request_animation_frame();
}

void WorkerTool::draw(engine::Canvas& canvas) {
    // Two strokes down and up: the tool dips and rises beside the figure.
    const engine::Vec2 g = global_position();
    // The absolute sine over one full turn peaks twice: the dip is 14 at 0.2 s and 0.6 s, and back
    // to 0 at 0.4 s.
    const float dip = std::fabs(std::sin(static_cast<float>(anim_time / ACTION_LENGTH) * 6.2832f)) * 14;
    const float side = mirrored ? dip * 0.4f : -dip * 0.4f;
    canvas.glyph(glyph, {g.x + side, g.y + dip, SIZE, SIZE});
}

}  // namespace orvik::Client_Worker_nodes
