#include "engine/controls/Panel.h"

#include <algorithm>

namespace engine {

Panel::Panel(std::string name, Vec2 size, Color fill) : Control(std::move(name), size), fill(fill) {}

void Panel::draw(Canvas& canvas) {
    Rect r = global_rect();
    if (border_width > 0) {
        // The border is the panel itself drawn a size larger underneath, which keeps the corners round.
        canvas.fill_rounded_rect(r, corner_radius, border_color);
        Rect inner{r.x + border_width, r.y + border_width, r.w - 2 * border_width, r.h - 2 * border_width};
        canvas.fill_rounded_rect(inner, std::max(0.0f, corner_radius - border_width), fill);
    } else {
        canvas.fill_rounded_rect(r, corner_radius, fill);
    }
}

}  // namespace engine
