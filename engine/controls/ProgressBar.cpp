/*
 * Keeps a value inside a range and draws it as a rounded fill. Both setters leave the value
 * between the two ends, which ratio() relies on to stay within 0 and 1 for drawing and for the
 * percentage text.
 */
#include "engine/controls/ProgressBar.h"

#include <algorithm>
#include <cmath>

namespace engine {

ProgressBar::ProgressBar(std::string name, Vec2 size) : Control(std::move(name), size) {}

void ProgressBar::set_range(double min_value, double max_value) {
    if (!std::isfinite(min_value)) min_value = 0;
    if (!std::isfinite(max_value)) max_value = min_value;
    min_ = min_value;
    // A reversed range collapses to its minimum: 10 to 5 becomes 10 to 10.
    max_ = std::max(min_value, max_value);
    // Clamps the old value into the new range.
    set_value(value_);
    changed();
}

void ProgressBar::set_value(double value) {
    // NaN would pass through clamp, so it becomes the minimum; an infinity lands on an end.
    double v = std::isnan(value) ? min_ : std::clamp(value, min_, max_);
    if (v == value_) return;
    value_ = v;
    changed();
}

double ProgressBar::ratio() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0;
}

void ProgressBar::draw(Canvas& canvas) {
    Rect r = global_rect();
    float radius = r.h / 2;
    canvas.fill_rounded_rect(r, radius, back_color);
    float inset = std::min(3.0f, r.h / 6);
    Rect inner{r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset};
    float w = static_cast<float>(inner.w * ratio());
    // A sliver thinner than its own rounding would draw as a blob; start at a full cap.
    if (w > 0)
        canvas.fill_rounded_rect({inner.x, inner.y, std::max(w, inner.h), inner.h}, inner.h / 2, fill_color);
    if (show_percentage) canvas.text(display_text(), r, r.h * 0.7f, theme::text_light);
}

std::string ProgressBar::display_text() const {
    if (!show_percentage) return {};
    return std::to_string(static_cast<int>(std::lround(ratio() * 100))) + "%";
}

}  // namespace engine
