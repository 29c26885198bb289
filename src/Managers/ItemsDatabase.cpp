#include "Managers/ItemsDatabase.h"

#include "Items/RecordFiles.h"
#include "Managers/DataDir.h"
#include "Managers/Game.h"
#include "Managers/Operations.h"
#include "engine/Log.h"

namespace orvik {

ItemsDatabase::ItemsDatabase(Game& game) : game_(game) {}

void ItemsDatabase::start() {
    load_from(game_.services().data_dir + "/" + ITEMS_FOLDER);
}

void ItemsDatabase::load_from(const std::string& folder) {
    // The catalogue is read once; a second start (or a cloud reload) must not move the records
    // that stacks and screens point at.
    if (loaded_) return;
    loaded_ = true;
    std::vector<Item_class> loaded;
    for_each_record_file(folder, [&](const std::string& file, const nlohmann::json& record) {
        std::string error;
        auto item = item_from_json(record, "item file " + file, error);
        if (!item) {
            engine::log_line("item file " + file + ": " + error + ", skipped");
            return;
        }
        for (const auto& known : loaded)
            if (known.ID == item->ID) {
                engine::log_line("item file " + file + ": \"" + item->ID +
                                 "\" is already in the catalogue, skipped");
                return;
            }
        loaded.push_back(std::move(*item));
    });
    items_ = std::move(loaded);
}

const Item_class* ItemsDatabase::get_item_by_id(const std::string& item_id) const {
    return find_item(items_, item_id);
}

void ItemsDatabase::dump(nlohmann::json& /*out*/) const {
    // Fixed game data, not state: the dump leaves it out.
}

void ItemsDatabase::register_operations(Operations& ops) {
    ops.bind("ItemsDatabase.get_item_by_id", [this](const std::string& id) {
        const Item_class* item = get_item_by_id(id);
        return item ? item_to_json(*item) : nlohmann::json(nullptr);
    });
}

}  // namespace orvik
