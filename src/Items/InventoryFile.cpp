/*
 * Turns the owned stacks into lines of JSON text and such text back into stacks. Reading refuses
 * the text as a whole when it is too large or not UTF-8; after that it judges each line by itself,
 * so a damaged line costs only its own goods. A line passes parsing, field checks, catalogue
 * lookup and a check of its zone's room before its stacks are appended, and those then count
 * against later lines.
 */
#include "Items/InventoryFile.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SafeJson.h"

namespace orvik {

namespace {

// A full inventory is a few kilobytes; a larger file is refused before any of it is parsed.
constexpr std::size_t MAX_FILE_BYTES = 64 * 1024;
constexpr std::size_t MAX_LINE_BYTES = 1024;
constexpr long long MAX_LINE_QUANTITY = 100000;

}  // namespace

std::string encode_inventory(const Inventory& inventory) {
    std::string out;
    for (const auto& s : inventory._items) {
        // The ID comes from the catalogue record, so a stack without one has nothing to be saved
        // under and gets no line.
        if (!s->item_reference) continue;
        nlohmann::ordered_json line = {{"item", s->item_reference->ID}, {"quantity", s->quantity}};
        out += engine::safe_json::dump_line(line);
        out += '\n';
    }
    return out;
}

DecodedInventory decode_inventory(std::string_view text, const std::vector<Item_class>& catalogue,
                                  int max_stacks_per_zone) {
    DecodedInventory result;
    if (text.size() > MAX_FILE_BYTES || !engine::safe_json::is_valid_utf8(text)) {
        engine::log_line("inventory file is too large or not text, not loaded");
        result.readable = false;
        return result;
    }
    engine::safe_json::Limits limits;
    limits.max_bytes = MAX_LINE_BYTES;
    limits.max_depth = 4;
    int line_no = 0;
    for (std::string_view line : engine::safe_json::split_lines(text)) {
        ++line_no;
        const std::string where = "inventory line " + std::to_string(line_no);
        // Only logs and counts: the caller must follow it with continue, or the line would go on
        // to steps that need the value it lacks.
        auto bad = [&](const std::string& why) {
            engine::log_line(where + ": " + why + ", skipped");
            ++result.bad_lines;
        };
        auto v = engine::safe_json::parse(line, limits);
        if (!v || !v->is_object()) {
            bad("not a record");
            continue;
        }
        auto id_value = v->find("item");
        auto quantity_value = v->find("quantity");
        std::optional<std::string> id;
        std::optional<long long> quantity;
        if (id_value != v->end()) id = engine::safe_json::to_text(*id_value, 128);
        if (quantity_value != v->end())
            quantity = engine::safe_json::to_integer(*quantity_value, 1, MAX_LINE_QUANTITY);
        if (!id) {
            bad("no \"item\"");
            continue;
        }
        if (!quantity) {
            bad("\"quantity\" is not a whole number from 1 to " + std::to_string(MAX_LINE_QUANTITY));
            continue;
        }
        // The stacks keep this pointer into the vector, so the catalogue must outlive them and
        // must not be reallocated meanwhile.
        const Item_class* item = find_item(catalogue, *id);
        if (!item) {
            bad("item " + *id + " is not in the catalogue");
            continue;
        }
        const int limit = item->stack_limit();
        // Division rounded up: 25 units at a limit of 10 need (25 + 9) / 10 = 3 stacks. The limit
        // must be at least 1, or this would divide by zero.
        const long long needed = (*quantity + limit - 1) / limit;
        const auto in_zone =
            std::count_if(result.stacks.begin(), result.stacks.end(),
                          [&](const StackRef& s) { return s->item_reference->zone == item->zone; });
        // A line is taken whole or not at all: with 4 stacks in the zone and a cap of 6, a line
        // that needs 3 is refused.
        if (in_zone + needed > max_stacks_per_zone) {
            bad(std::to_string(*quantity) + " of " + item->ID + " is more than the " +
                std::to_string(max_stacks_per_zone) + " stacks of its zone can hold");
            continue;
        }
        // The game never writes more than a stack in a line: the line is split so no unit is
        // lost, and the file counts as damaged.
        if (*quantity > limit) {
            engine::log_line(where + ": " + std::to_string(*quantity) + " of " + item->ID +
                             " is more than a stack of " + std::to_string(limit) + ", split");
            // Counted directly, as bad() would log the line as skipped while its units are in fact
            // kept.
            ++result.bad_lines;
        }
        // 25 units at a limit of 10 are put down as 10, 10 and 5, the same 3 stacks the room check
        // allowed for.
        for (long long remaining = *quantity; remaining > 0;) {
            const int put = static_cast<int>(std::min<long long>(limit, remaining));
            result.stacks.push_back(std::make_shared<InventoryStack>(InventoryStack{item, put}));
            remaining -= put;
        }
    }
    return result;
}

}  // namespace orvik
