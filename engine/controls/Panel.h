#pragma once
#include <string>

#include "engine/controls/Control.h"
#include "engine/controls/Theme.h"

namespace engine {

// A rounded background, optionally bordered. Set blocks_taps on the one behind a modal
// so taps do not reach the world under it.
class Panel : public Control {
public:
    explicit Panel(std::string name = "Panel", Vec2 size = {}, Color fill = theme::panel_fill);

    Color fill;
    Color border_color = theme::panel_border;
    float border_width = theme::border_width;  // 0: no border
    float corner_radius = theme::corner_radius;

    void draw(Canvas& canvas) override;
};

}  // namespace engine
