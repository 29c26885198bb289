/*
 * Keeps the shared list of goods in step with its file and with the shop screens, and draws the
 * game's random numbers. At the start the save is subscribed to the inventory's change signal and
 * the file is then loaded, so later changes are written without a call from the code that makes
 * them. Additions are checked for quantity, known item and shop capacity before the list is
 * touched. Capacity counts stacks, not units, and follows the zone's shop level.
 */
#include "Managers/InventoryManager.h"

#include <limits>

#include "Items/InventoryFile.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/ItemsDatabase.h"
#include "Managers/Operations.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/ZoneManager.h"
#include "engine/Log.h"

namespace orvik {

namespace {

// A seed other than 0 makes the game repeatable. 0 asks for a random one, built from two 32-bit
// draws, the first forming the upper half.
std::uint64_t seed_from(const Game& game) {
    if (game.services().seed != 0) return game.services().seed;
    std::random_device rd;
    return (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
}

nlohmann::json stack_json(const StackRef& s) {
    // An empty reference becomes JSON null, so a script can tell "no stack" from a stack whose
    // item is missing, which shows an empty ID.
    if (!s) return nullptr;
    return {{"item", s->item_reference ? s->item_reference->ID : ""}, {"quantity", s->quantity}};
}

}  // namespace

InventoryManager::InventoryManager(Game& game) : game_(game), rng_(seed_from(game)) {}

void InventoryManager::start() {
    // Seeding again restarts the sequence, so with a fixed seed the draws after the start do not
    // depend on draws made before it.
    rng_.seed(seed_from(game_));
    // Connected before the load, so a change signal raised while the list is being filled also
    // reaches save_inventory().
    inventory.inventory_changed.connect(*this, "save_inventory",
                                        [this](const Inventory&) { save_inventory(); });
    load_inventory();
}

// Fills the list from the file. Without a file store, or when the text cannot be read or decoded,
// the list stays as it is; when only some lines are bad, the good ones are still loaded.
void InventoryManager::load_inventory() {
    engine::FileStore* files = game_.services().files;
    if (!files) return;
    auto text = files->read(INVENTORY_FILE);
    if (!text) {
        // A file that exists but gives no text is damaged, while a missing one is just a first
        // start. Only the damaged one is noted and kept aside.
        if (files->exists(INVENTORY_FILE)) {
            game_.SaveLoadManager->note_damaged(INVENTORY_FILE);
            auto aside = files->keep_aside(INVENTORY_FILE);
            engine::log_line("inventory file cannot be read, kept aside as " + aside.value_or("(nothing)"));
        }
        engine::log_line("Inventory not found");
        return;
    }
    DecodedInventory decoded = decode_inventory(*text, game_.ItemsDatabase->items(), MAX_STACKS_PER_ZONE);
    if (!decoded.readable || decoded.bad_lines > 0) {
        // Keep what the player had before the rewrite below drops the lines we could not read.
        game_.SaveLoadManager->note_damaged(INVENTORY_FILE);
        auto aside = files->keep_aside(INVENTORY_FILE);
        if (aside) engine::log_line("inventory file kept aside as " + *aside);
    }
    if (!decoded.readable) {
        engine::log_line("Inventory not found");
        return;
    }
    inventory.replace(std::move(decoded.stacks));
    engine::log_line("Inventory found and loaded");
}

bool InventoryManager::save_inventory() {
    engine::FileStore* files = game_.services().files;
    if (!files) return false;
    return files->write(INVENTORY_FILE, encode_inventory(inventory));
}

int InventoryManager::shop_places(Zone zoneID) const {
    if (!game_.Global) return 0;
    // Levels count from 0: level 0 gives (0 + 1) * 4 = 4 places and level 2 gives 12.
    return (game_.Global->get_shop_level_by_id(zoneID) + 1) * SHOP_PLACES_PER_LEVEL;
}

// The checks run in order and the first that fails logs its reason and adds nothing. The item
// lookup comes last, and its pointer is used only in the final branch.
void InventoryManager::add_item_to_inventory(const std::string& item_id, int quantity, Zone zoneID) {
    if (quantity <= 0) {
        engine::log_line("Cant add 0 or less item quantity");
    } else if (quantity > MAX_UNITS_PER_ADD) {
        engine::log_line("Cant add more than " + std::to_string(MAX_UNITS_PER_ADD) + " items at once");
    } else if (const Item_class* item = game_.ItemsDatabase->get_item_by_id(item_id); !item) {
        engine::log_line("Item with id:" + item_id + " not found");
    } else {
        // Capacity is decided once, before anything is added.
        const bool full = inventory.count_stacks_in_zone(zoneID) >= shop_places(zoneID);
        StackRef last = inventory.add_item(*item, quantity, full);
        if (last) {
            if (game_.zone_manager(item->zone).is_shown_zone()) announce_new_box(last);
        }
    }
    // Runs after a refused addition as well, so the boxes are refreshed either way.
    update_shop_boxes();
}

void InventoryManager::announce_new_box(const StackRef& stack) {
    // The open shop screen puts up a box for the new stack of the shown zone.
    if (game_.Global) game_.Global->new_box_added_to_shop(stack);
}

// An empty result means nothing was asked for in a valid amount, or is whatever take_Item()
// answers; the boxes refresh in both cases.
std::optional<int> InventoryManager::take_item_from_inventory(const std::string& Item_ID, int quant) {
    std::optional<int> taken;
    if (quant <= 0)
        engine::log_line("Cant take 0 or less item quantity");
    else
        taken = inventory.take_Item(Item_ID, quant);
    update_shop_boxes();
    return taken;
}

bool InventoryManager::check_if_shop_filled(Zone zoneID) {
    const bool full = inventory.count_stacks_in_zone(zoneID) >= shop_places(zoneID);
    // The check has a side effect: finding a free place also takes down the zone's shop-full sign.
    if (!full) game_.zone_manager(zoneID).destroy_shop_full_sign();
    return full;
}

// A full shop can still take a good that has an open stack. With a limit of 10, a stack of 9
// leaves room and the answer is false; if its stacks all hold 10, it is true.
bool InventoryManager::check_if_shop_and_item_filled(Zone zoneID, const std::string& itemID) {
    if (!check_if_shop_filled(zoneID)) return false;
    // Room is left in a stack below the good's own limit (10 for every shipped good).
    for (const auto& s : inventory._items)
        if (s->item_reference && s->item_reference->ID == itemID &&
            s->quantity < s->item_reference->stack_limit())
            return false;
    return true;
}

StackRef InventoryManager::get_item_by_index(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= inventory._items.size()) {
        engine::log_line("no item at index " + std::to_string(index));
        return nullptr;
    }
    return inventory._items[static_cast<std::size_t>(index)];
}

std::vector<StackRef> InventoryManager::get_items_by_zone(Zone z_ID) const {
    std::vector<StackRef> out;
    // Stacks without an item reference have no zone and are left out; the rest keep their list
    // order.
    for (const auto& s : inventory._items)
        if (s->item_reference && s->item_reference->zone == z_ID) out.push_back(s);
    return out;
}

void InventoryManager::remove_item_by_index(int index) {
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // position.
    if (index < 0 || !inventory.remove_at(static_cast<std::size_t>(index))) {
        engine::log_line("no item at index " + std::to_string(index));
        return;
    }
    engine::log_line("Item with index:" + std::to_string(index) + " REMOVED");
}

void InventoryManager::remove_item_by_object(const InventoryStack* obj) {
    if (!inventory.remove_object(obj)) engine::log_line("that stack is not in the inventory");
}

// Draws a 64-bit number, rejects the few that would favour some results, and reduces the rest by
// remainder. Bounds given in the wrong order are swapped.
int InventoryManager::random_quant(int i, int a) {
    if (a < i) std::swap(i, a);
    // Own reduction instead of uniform_int_distribution, whose results differ between
    // standard libraries: a fixed seed must give the same game everywhere.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<long long>(a) - i) + 1;
    // For a span of 6 this is 4, so draws 0 to 3 are thrown away and the count left divides evenly
    // by 6. A draw of 10 then gives 10 % 6 = 4, and the result is 1 + 4 = 5.
    const std::uint64_t reject_below = (0 - span) % span;  // 2^64 mod span
    std::uint64_t x = rng_();
    while (x < reject_below) x = rng_();
    // Added as long long because the remainder alone may be too large for an int, though the sum
    // lies between the bounds again.
    return static_cast<int>(static_cast<long long>(i) + static_cast<long long>(x % span));
}

void InventoryManager::dump(nlohmann::json& out) const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& s : inventory._items) list.push_back(stack_json(s));
    out["inventory"] = std::move(list);
}

void InventoryManager::register_operations(Operations& ops) {
    auto bind = [&](const char* name, auto method) {
        ops.bind(std::string("InventoryManager.") + name, method, *this);
    };
    bind("add_item_to_inventory", &InventoryManager::add_item_to_inventory);
    // A second name for the same method, so scripts can use either.
    bind("add_item", &InventoryManager::add_item_to_inventory);
    bind("take_item_from_inventory", &InventoryManager::take_item_from_inventory);
    bind("check_if_shop_filled", &InventoryManager::check_if_shop_filled);
    bind("check_if_shop_and_item_filled", &InventoryManager::check_if_shop_and_item_filled);
    // This helper is local, so the operations below capture a copy of it; a reference would dangle
    // once this function returns.
    auto list = [](const std::vector<StackRef>& stacks) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& s : stacks) out.push_back(stack_json(s));
        return out;
    };
    ops.bind("InventoryManager.get_items", [this, list] { return list(get_items()); });
    ops.bind("InventoryManager.get_items_by_zone",
             [this, list](Zone zone) { return list(get_items_by_zone(zone)); });
    ops.bind("InventoryManager.get_item_by_index",
             [this](int index) { return stack_json(get_item_by_index(index)); });
    bind("remove_item_by_index", &InventoryManager::remove_item_by_index);
    bind("random_quant", &InventoryManager::random_quant);
    bind("update_shop_boxes", &InventoryManager::update_shop_boxes);
}

}  // namespace orvik
