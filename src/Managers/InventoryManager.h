#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "Items/Inventory.h"
#include "Managers/Manager.h"
#include "engine/Receiver.h"
#include "engine/Signal.h"

namespace orvik {

class Game;
class Operations;

// The goods the player owns (one shared inventory for the three zones' shops), the shop
// capacity checks, the inventory file and the game's random numbers.
class InventoryManager : public engine::Receiver, public Manager {
public:
    // Name of the inventory file in the per-user directory.
    static constexpr const char* INVENTORY_FILE = "inventory";
    // Places per shop level: (level + 1) * SHOP_PLACES_PER_LEVEL.
    static constexpr int SHOP_PLACES_PER_LEVEL = 4;
    // The most stacks a zone's goods can fill: the top shop's places, and as many again for a
    // harvest that spills past a shop that was not yet full.
    static constexpr int MAX_STACKS_PER_ZONE = 2 * 3 * SHOP_PLACES_PER_LEVEL;
    // Most units one addition accepts; anything above is refused as bad input.
    static constexpr int MAX_UNITS_PER_ADD = 10000;

    explicit InventoryManager(Game& game);

    // Wave two of the start-up: seeds the random numbers, subscribes the save and loads the file.
    void start() override;
    // Adds "inventory" ([{"item":ID,"quantity":N}] in list order) to the driver's dump.
    void dump(nlohmann::json& out) const override;
    void register_operations(Operations& ops) override;

    void add_item_to_inventory(const std::string& item_id, int quantity, Zone zoneID);
    std::optional<int> take_item_from_inventory(const std::string& Item_ID, int quant);
    // Whether the zone's shop has no free place; when it has one, the zone's shop-full sign goes.
    bool check_if_shop_filled(Zone zoneID);
    // Whether a harvest or product of itemID would find no room in the zone's shop.
    bool check_if_shop_and_item_filled(Zone zoneID, const std::string& itemID);
    // The number of places of the zone's shop.
    int shop_places(Zone zoneID) const;

    const std::vector<StackRef>& get_items() const { return inventory._items; }
    // The stack at that position, or nullptr (logged) out of range.
    StackRef get_item_by_index(int index) const;
    std::vector<StackRef> get_items_by_zone(Zone z_ID) const;
    void remove_item_by_index(int index);
    void remove_item_by_object(const InventoryStack* obj);

    // A uniformly drawn whole number from i to a, both included.
    int random_quant(int i, int a);

    // Every shop box refreshes its picture and count.
    void update_shop_boxes() { update_shop_boxes_signal.emit(); }
    // Subscribes the box's `update()` to update_shop_boxes; the connection dies with the box.
    template <class Box>
    void connect_update_box_signal(Box& box_node) {
        update_shop_boxes_signal.connect(box_node, "update", [&box_node] { box_node.update(); });
    }

    // Writes the inventory file now (also done on every inventory_changed).
    bool save_inventory();
    // Reads the inventory file into the list (the start does; a damaged file is kept aside first).
    void load_inventory();

    Inventory inventory;
    engine::Signal<> update_shop_boxes_signal;

private:
    // Tells the open shop screen of a new stack of the shown zone.
    void announce_new_box(const StackRef& stack);

    Game& game_;
    std::mt19937_64 rng_;
};

}  // namespace orvik
