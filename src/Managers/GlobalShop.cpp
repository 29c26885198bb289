// Selling a zone's stock onto its cart.
#include <algorithm>
#include <limits>

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/InventoryManager.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/ZoneManager.h"
#include "engine/Log.h"

namespace orvik {

void Global::sell_shop_items(Zone zone_id) {
    ZoneManager* zone = &game_.zone_manager(zone_id);
    Price load;
    const std::vector<StackRef> stock = game_.InventoryManager->get_items_by_zone(zone_id);
    for (const StackRef& stack : stock) {
        if (!stack || !stack->item_reference) continue;
        const long long q = stack->quantity;
        load.silver += stack->item_reference->cost_silver * q;
        load.gold += stack->item_reference->cost_gold * q;
        load.gems += stack->item_reference->cost_gems * q;
    }
    // The cart's money is replaced, not added to: one trip carries one load.
    zone->travel_m_silver =
        static_cast<int>(std::min<long long>(load.silver, std::numeric_limits<int>::max()));
    zone->travel_m_gold = static_cast<int>(std::min<long long>(load.gold, std::numeric_limits<int>::max()));
    zone->travel_m_gems = static_cast<int>(std::min<long long>(load.gems, std::numeric_limits<int>::max()));
    for (const StackRef& stack : stock) game_.InventoryManager->remove_item_by_object(stack.get());
    game_.SaveLoadManager->Save_player_data();
    reopen_shop_on_autosell.emit();
}

}  // namespace orvik
