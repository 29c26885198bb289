#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Items/Item_class.h"
#include "engine/Signal.h"

namespace orvik {

// One stack of goods. Shop boxes hold it by shared pointer, so a box outliving its stack
// reads quantity 0 and removes itself instead of touching freed memory.
struct InventoryStack {
    const Item_class* item_reference = nullptr;  // the catalogue's own record
    int quantity = 0;                            // 1 or more while the stack is in the list
};

using StackRef = std::shared_ptr<InventoryStack>;

// The goods the player owns: stacks in the order they were created. Screens address stacks by
// position, so removing one closes the gap and keeps the order of the rest.
class Inventory {
public:
    std::vector<StackRef> _items;
    engine::Signal<const Inventory&> inventory_changed;

    // Tops up existing stacks of a stackable good in list order (ignoring the shop's capacity),
    // then puts what remains into new stacks, appended only when `shop_full` is false.
    // Fires inventory_changed. Returns the last stack appended, or nullptr when none was.
    StackRef add_item(const Item_class& item, int quantity, bool shop_full);
    // Takes `quantity` units from the first stack of that good that holds that many; units are
    // never gathered from several stacks. nullopt (nothing changed) when no stack holds enough.
    std::optional<int> take_Item(const std::string& item_id, int quantity);

    bool remove_at(std::size_t index);
    bool remove_object(const InventoryStack* stack);
    // Replaces the whole list (loading) and fires inventory_changed.
    void replace(std::vector<StackRef> items);

    int count_stacks_in_zone(Zone zone_id) const;
    void notify_changed() { inventory_changed.emit(*this); }
};

}  // namespace orvik
