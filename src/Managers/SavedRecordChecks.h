#pragma once
#include <string_view>

#include "Records/factorySlot.h"
#include "Records/plotData.h"
#include "Zones/Zone.h"

namespace orvik {

class PlantDatabase;
struct Factory_Item_class;

// What a saved plot or factory slot may hold in this world, beyond the ranges of its field
// table: its crop must be one of the catalogue's for the plot's zone, its stages within the
// crop's, its countdowns within the times the game sets. Each value refused is logged under
// `where` and replaced by one the world can hold; returns how many were refused.
int hold_plot_to_world(plotData& p, Zone zone, const PlantDatabase& crops, std::string_view where);
// `recipe` is the slot's recipe of this zone, or nullptr for an empty slot.
int hold_slot_to_world(factorySlot& s, const Factory_Item_class* recipe, std::string_view where);

}  // namespace orvik
