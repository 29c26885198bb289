#pragma once
#include <gtest/gtest.h>

#include "Managers/Global.h"
#include "Managers/PlantDatabase.h"
#include "Managers/ZoneManager.h"
#include "Plot_nodes/Building_for_plots.h"
#include "Plot_nodes/plotNode.h"
#include "TestGame.h"
#include "plants/plant_resource.h"

namespace orvik::testing {

// A started game with a crop whose numbers the test controls (a copy of a catalogue crop,
// so its product is a real item of the zone).
class ZoneFixture : public ::testing::Test {
protected:
    TestGame g;

    ZoneManager& zone(Zone id = Zone::FARM) { return g->zone_manager(id); }
    plotData& rec(int id, Zone z = Zone::FARM) { return *zone(z).get_plot_data_by_ID(id); }
    PlotNode& node(int id, Zone z = Zone::FARM) {
        return dynamic_cast<PlotNode&>(*zone(z).get_plot_node_by_ID(id));
    }

    plant_resource crop_of(Zone zone_id, int growtime = 15, int max_stage = 4) {
        for (const plant_resource* p : g->PlantDatabase->get_plants_by_zone(zone_id)) {
            plant_resource c = *p;
            c.stage_growtime = growtime;
            c.max_stage = max_stage;
            c.product_quantity_min = 1;
            c.product_quantity_max = 3;
            return c;
        }
        ADD_FAILURE() << "no crop in " << zone_word(zone_id);
        return {};
    }

    // An owned, empty plot: the state a bought plot reaches after its construction.
    void own(int id, Zone z = Zone::FARM) {
        rec(id, z).plot_state = PLOT_STATE::CAN_PLANT;
        node(id, z).change_appearence_on_state_change();
    }

    void rich() {
        g->Global->player_data.silver = 10'000'000;
        g->Global->player_data.gold = 10'000;
        g->Global->player_data.gems = 10'000;
    }
};

}  // namespace orvik::testing
