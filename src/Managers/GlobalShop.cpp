// Selling a zone's whole stock onto its cart.
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/InventoryManager.h"
#include "Managers/ZoneManager.h"

namespace orvik {

void Global::sell_shop_items(Zone zone_id) {
    game_.zone_manager(zone_id).load_cart(game_.InventoryManager->get_items_by_zone(zone_id));
    reopen_shop_on_autosell.emit();
}

}  // namespace orvik
