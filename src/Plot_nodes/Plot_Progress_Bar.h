#pragma once
#include "engine/Node.h"

namespace orvik::UI {

// The bar over a fertilised plot: how far the current growth stage has come.
class Plot_Progress_Bar : public engine::Node {
public:
    Plot_Progress_Bar() : Node("Plot_Progress_Bar") {}

    // Gone once the stage is within one point of its end, so it never shows a full bar.
    void set_val(double cur_val, double max_val);
    void destroy_self() { queue_free(); }

    double value = 0;
    double max_value = 100;
    float width = 130;

    void draw(engine::Canvas& canvas) override;
    std::string display_text() const override;
};

}  // namespace orvik::UI
