#pragma once
#include <string>

#include "Zones/Zone.h"
#include "engine/Node.h"

namespace orvik::Plot_nodes {

// The construction site over a plot being bought or fenced, with its countdown text.
class Building_for_plots : public engine::Node {
public:
    Building_for_plots() : Node("Building") {}

    void init(Zone z_ID, int p_ID) {
        zone_ID = z_ID;
        plot_ID = p_ID;
    }
    void set_text(std::string text) {
        label = std::move(text);
        if (tree()) tree()->mark_dirty();
    }

    Zone zone_ID = Zone::FARM;
    int plot_ID = 0;
    std::string label;  // the countdown; empty when no construction runs
    float size = 150;

    void draw(engine::Canvas& canvas) override;
    std::string display_text() const override { return label; }
};

}  // namespace orvik::Plot_nodes
