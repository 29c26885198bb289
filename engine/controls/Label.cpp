/*
 * Draws one line of text in the control's rectangle, measuring it first to shrink it if needed; a
 * setter given the present value asks for no redraw.
 */
#include "engine/controls/Label.h"

#include <algorithm>

namespace engine {

Label::Label(std::string name, std::string text, Vec2 size)
    : Control(std::move(name), size), text_(std::move(text)) {}

void Label::set_text(std::string text) {
    if (text_ == text) return;
    text_ = std::move(text);
    changed();
}

void Label::set_color(Color color) {
    if (color_ == color) return;
    color_ = color;
    changed();
}

void Label::set_font_size(float size) {
    if (font_size_ == size) return;
    font_size_ = size;
    changed();
}

void Label::draw(Canvas& canvas) {
    if (text_.empty()) return;
    Rect r = global_rect();
    float size = font_size_;
    if (shrink_to_fit && r.w > 0) {
        float w = canvas.measure_text(text_, size).x;
        // In a width of 240, size 32 text measuring 300 is drawn at 25.6; measuring 480 it stops
        // at 20.
        if (w > r.w) size = std::max(std::min(size, theme::min_text_size), size * r.w / w);
    }
    canvas.text(text_, r, size, color_, h_align, v_align);
}

}  // namespace engine
