#pragma once
#include "UI/Layers.h"
#include "engine/Node.h"

namespace orvik::Plot_nodes::warnings {

// The bouncing sign over a ripe crop.
class crop_ready : public engine::Node {
public:
    crop_ready() : Node("crop_ready") { set_layer(::UI::layers::SIGNS); }

    void destroy_self() { queue_free(); }
    // The animation plays from the moment the sign is placed.
    std::string animation = "bounce";
    double phase = 0;

    void process(double dt) override;
    void draw(engine::Canvas& canvas) override;
};

}  // namespace orvik::Plot_nodes::warnings
