#pragma once
#include <string>

#include "Zones/Zone.h"
#include "engine/Node.h"

namespace orvik {
class PlotNode;
}

namespace orvik::Plot_nodes {

// The construction site over a plot being bought or fenced, with its countdown. The
// countdown is read from the plot's own record each time it is drawn, so it can show
// neither a value gone by nor another plot's.
class Building_for_plots : public engine::Node {
public:
    explicit Building_for_plots(const PlotNode& plot) : Node("Building"), plot_(plot) {}

    void init(Zone z_ID, int p_ID) {
        zone_ID = z_ID;
        plot_ID = p_ID;
    }

    Zone zone_ID = Zone::FARM;
    int plot_ID = 0;
    float size = 150;

    // "00:07"; empty when no construction runs.
    std::string countdown() const;

    void draw(engine::Canvas& canvas) override;
    std::string display_text() const override { return countdown(); }

private:
    const PlotNode& plot_;
};

}  // namespace orvik::Plot_nodes
