#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Items/Item_class.h"
#include "Managers/Manager.h"

namespace orvik {

class Game;
class Operations;

// The catalogue of goods, read once from Items/Resources/ at start and never changed.
class ItemsDatabase : public Manager {
public:
    explicit ItemsDatabase(Game& game);

    // Wave two of the start-up: loads every record file in file-name order; a bad file is
    // reported by name and skipped.
    void start() override;
    // Loads from an explicit folder (tests, tools); replaces nothing once loaded.
    void load_from(const std::string& folder);
    void dump(nlohmann::json& out) const override;
    void register_operations(Operations& ops) override;

    // The first item with that ID, or nullptr.
    const Item_class* get_item_by_id(const std::string& item_id) const;
    const std::vector<Item_class>& items() const { return items_; }

private:
    Game& game_;
    std::vector<Item_class> items_;
    bool loaded_ = false;
};

}  // namespace orvik
