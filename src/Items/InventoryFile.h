#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Items/Inventory.h"

namespace orvik {

// The inventory file: one line per stack, in list order, {"item": ID, "quantity": N}.
std::string encode_inventory(const Inventory& inventory);

struct DecodedInventory {
    std::vector<StackRef> stacks;  // each refers to the catalogue's own record
    int bad_lines = 0;             // logged and skipped
    bool readable = true;          // false: the file as a whole is not an inventory file
};

// Reads the file. A line that is not a record, names an item the catalogue lacks, holds a
// quantity that is not a whole number of at least 1, or would give its zone more than
// `max_stacks_per_zone` stacks is logged and skipped. A quantity above the item's stack limit is
// split into full stacks so no unit is lost, and counted as a bad line (the game writes none).
// `catalogue` is the catalogue of goods the stacks refer to.
DecodedInventory decode_inventory(std::string_view text, const std::vector<Item_class>& catalogue,
                                  int max_stacks_per_zone);

}  // namespace orvik
