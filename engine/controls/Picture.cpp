/*
 * Draws one glyph over the control's whole rectangle, or nothing when the name is empty or alpha
 * is 0; the setters ask for a redraw only on a real change.
 */
#include "engine/controls/Picture.h"

namespace engine {

Picture::Picture(std::string name, std::string glyph, Vec2 size)
    : Control(std::move(name), size), glyph_(std::move(glyph)) {}

void Picture::set_glyph(std::string glyph) {
    if (glyph_ == glyph) return;
    glyph_ = std::move(glyph);
    changed();
}

void Picture::set_alpha(std::uint8_t alpha) {
    if (alpha_ == alpha) return;
    alpha_ = alpha;
    changed();
}

void Picture::draw(Canvas& canvas) {
    if (glyph_.empty() || alpha_ == 0) return;
    canvas.glyph(glyph_, global_rect(), alpha_);
}

}  // namespace engine
