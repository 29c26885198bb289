#include "Items/InventoryFile.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SafeJson.h"

namespace orvik {

namespace {

constexpr std::size_t MAX_FILE_BYTES = 1024 * 1024;
constexpr std::size_t MAX_LINE_BYTES = 1024;
// Far beyond what three shops hold; a damaged file cannot make the game allocate without bound.
constexpr std::size_t MAX_STACKS = 10000;
constexpr long long MAX_LINE_QUANTITY = 100000;

}  // namespace

std::string encode_inventory(const Inventory& inventory) {
    std::string out;
    for (const auto& s : inventory._items) {
        if (!s->item_reference) continue;
        nlohmann::ordered_json line = {{"item", s->item_reference->ID}, {"quantity", s->quantity}};
        out += engine::safe_json::dump_line(line);
        out += '\n';
    }
    return out;
}

DecodedInventory decode_inventory(std::string_view text, const std::vector<Item_class>& catalogue) {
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
        const Item_class* item = find_item(catalogue, *id);
        if (!item) {
            bad("item " + *id + " is not in the catalogue");
            continue;
        }
        long long remaining = *quantity;
        const int limit = item->stack_limit();
        while (remaining > 0 && result.stacks.size() < MAX_STACKS) {
            int put = static_cast<int>(std::min<long long>(limit, remaining));
            result.stacks.push_back(std::make_shared<InventoryStack>(InventoryStack{item, put}));
            remaining -= put;
        }
        if (remaining > 0) {
            bad("too many stacks");
            break;
        }
    }
    return result;
}

}  // namespace orvik
