#pragma once
#include "UI/Layers.h"
#include "engine/Node.h"

namespace orvik::Plot_nodes::warnings {

// The sign over a shop that has no room for what a worker wants to harvest.
class shop_full : public engine::Node {
public:
    shop_full() : Node("shop_full") { set_layer(::UI::layers::SIGNS); }

    void destroy_self() { queue_free(); }
    double phase = 0;

    void process(double dt) override;
    void draw(engine::Canvas& canvas) override;
};

}  // namespace orvik::Plot_nodes::warnings
