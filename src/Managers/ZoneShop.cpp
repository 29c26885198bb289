// The zone's shop cart: sending it off, its trip on the clock, and autosell.
#include <algorithm>
#include <limits>

#include "Items/Inventory.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/InventoryManager.h"
#include "Managers/Operations.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/ZoneManager.h"

namespace orvik {

void ZoneManager::send_cart() {
    game_.Global->get_travel_time();
    travel_timer = 0;
    travel_flag = true;
    sh_depart();
}

namespace {
int capped(long long amount) {
    return static_cast<int>(std::min<long long>(amount, std::numeric_limits<int>::max()));
}
}  // namespace

void ZoneManager::load_cart(const std::vector<StackRef>& stacks) {
    long long silver = 0, gold = 0, gems = 0;
    for (const StackRef& stack : stacks) {
        if (!stack || !stack->item_reference) continue;
        const long long q = stack->quantity;
        silver += stack->item_reference->cost_silver * q;
        gold += stack->item_reference->cost_gold * q;
        gems += stack->item_reference->cost_gems * q;
    }
    travel_m_silver = capped(silver);
    travel_m_gold = capped(gold);
    travel_m_gems = capped(gems);
    for (const StackRef& stack : stacks)
        if (stack) game_.InventoryManager->remove_item_by_object(stack.get());
    game_.SaveLoadManager->Save_player_data();
}

void ZoneManager::after_sending() {
    // The check itself takes the shop-full sign away when there is room.
    game_.InventoryManager->check_if_shop_filled(zone());
}

bool ZoneManager::try_to_autosell() {
    if (!game_.Global->get_autosell()) return false;
    // One trip at a time: a full shop waits for its cart.
    if (travel_flag) return false;
    send_cart();
    game_.Global->sell_shop_items(zone());
    after_sending();
    return true;
}

void ZoneManager::travel_on_timer() {
    if (travel_flag) {
        // The comparison comes before the count: the money arrives on the second after the
        // counter reaches the trip length, and a trip cut short by the booster ends at once.
        if (travel_timer >= game_.Global->get_current_travel_timer_max()) {
            travel_flag = false;
            travel_timer = 0;
            const long long silver = travel_m_silver, gold = travel_m_gold, gems = travel_m_gems;
            // Emptied before paying, so the save inside the payment never holds the money twice.
            travel_m_silver = travel_m_gold = travel_m_gems = 0;
            game_.Global->give_money(silver, gold, gems);
            game_.SaveLoadManager->Save_player_data();
            sh_comeback();
        } else {
            // No save of its own: the clock writes the player data at the end of this very tick.
            travel_timer += 1;
        }
    }
    game_.Global->update_travel_UI();
}

void ZoneManager::register_shop_operations(Operations& ops) {
    const std::string me = manager_name() + ".";
    ops.bind(me + "travel_on_timer", [this] {
        travel_on_timer();
        return travel_timer;
    });
    ops.bind(me + "try_to_autosell", &ZoneManager::try_to_autosell, *this);
    ops.bind(me + "upgrade_shop", [this] {
        upgrade_shop();
        return shop_level;
    });
    ops.bind(me + "check_for_quest_arrival", [this] {
        check_for_quest_arrival();
        return quest_here;
    });
    ops.bind(me + "check_for_quest_summon", [this] {
        check_for_quest_summon();
        return quest_here;
    });
}

}  // namespace orvik
