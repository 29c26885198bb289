/*
 * Keeps the list of item stacks and calls notify_changed() after changing it. Stacks are shared
 * through StackRef, so one that leaves the list first has its quantity set to 0, which tells other
 * holders that it is gone.
 */
#include "Items/Inventory.h"

#include <algorithm>

namespace orvik {

// With a limit of 10 and one stack of 7, adding 15 fills that stack with 3 and opens new ones of
// 10 and 2. The last new stack is returned, or null if none was opened. The limit must be at least
// 1, or the second loop would not end.
StackRef Inventory::add_item(const Item_class& item, int quantity, bool shop_full) {
    const int limit = item.stack_limit();
    int remaining = quantity;
    if (item.stackable) {
        for (auto& s : _items) {
            if (remaining <= 0) break;
            if (s->item_reference != &item || s->quantity >= limit) continue;
            int put = std::min(limit - s->quantity, remaining);
            s->quantity += put;
            remaining -= put;
        }
    }
    StackRef last;
    // With the shop full the units that found no stack are lost; stop early rather than count them.
    while (remaining > 0 && !shop_full) {
        int put = std::min(limit, remaining);
        last = std::make_shared<InventoryStack>(InventoryStack{&item, put});
        _items.push_back(last);
        remaining -= put;
    }
    notify_changed();
    return last;
}

// Takes from the first single stack that holds enough and never combines them: two stacks of 4
// can't serve a request for 5.
std::optional<int> Inventory::take_Item(const std::string& item_id, int quantity) {
    if (_items.empty()) return std::nullopt;
    for (auto it = _items.begin(); it != _items.end(); ++it) {
        InventoryStack& s = **it;
        if (!s.item_reference || s.item_reference->ID != item_id || s.quantity < quantity) continue;
        s.quantity -= quantity;
        if (s.quantity <= 0) {
            s.quantity = 0;  // a shop box still holding it sees it used up
            _items.erase(it);
        }
        notify_changed();
        return quantity;
    }
    return std::nullopt;
}

bool Inventory::remove_at(std::size_t index) {
    if (index >= _items.size()) return false;
    _items[index]->quantity = 0;
    _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
    notify_changed();
    return true;
}

bool Inventory::remove_object(const InventoryStack* stack) {
    auto it = std::find_if(_items.begin(), _items.end(), [&](const StackRef& s) { return s.get() == stack; });
    if (it == _items.end()) return false;
    (*it)->quantity = 0;
    _items.erase(it);
    notify_changed();
    return true;
}

// The new list must not contain stacks of the old one, as those have just been set to 0.
void Inventory::replace(std::vector<StackRef> items) {
    for (auto& s : _items) s->quantity = 0;
    _items = std::move(items);
    notify_changed();
}

// Counts stacks, not units: one stack of 10 adds 1.
int Inventory::count_stacks_in_zone(Zone zone_id) const {
    return static_cast<int>(std::count_if(_items.begin(), _items.end(), [&](const StackRef& s) {
        return s->item_reference && s->item_reference->zone == zone_id;
    }));
}

}  // namespace orvik
