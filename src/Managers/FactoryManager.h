#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Items/Factory_Item_class.h"
#include "Managers/Manager.h"
#include "Records/factorySlot.h"

namespace orvik {

class Game;
class Operations;

// The catalogue of recipes, read once from Items/Factory_resources/, and the factory rules
// that look across the zones: which recipes a chooser offers, which slot buttons work, and
// whether a zone's factory is running. The slots themselves belong to the zone managers.
class FactoryManager : public Manager {
public:
    explicit FactoryManager(Game& game) : game_(game) {}

    // Wave two of the start-up, after the item catalogue: loads every recipe file in file-name
    // order; a bad file, or a recipe naming goods the catalogue lacks or that is not of their
    // zone, is reported by name and skipped.
    void start() override;
    void load_from(const std::string& folder);
    // The slots are dumped with their zones; the recipes are fixed data.
    void register_operations(Operations& ops) override;

    const std::vector<Factory_Item_class>& recipes() const { return recipes_; }
    // The first recipe with that ID, or nullptr.
    const Factory_Item_class* get_recipe_by_id(const std::string& rec_id) const;
    std::vector<const Factory_Item_class*> get_recipes_by_zone(Zone zone_ID) const;

    // Puts the recipe into the slot (progress 0) and writes the factory file. False (logged,
    // nothing changed) for an unknown recipe, one of another zone, or no such slot.
    bool choose_recipe(Zone zoneID, int slotID, const std::string& recID);
    factorySlot* get_slot_data_by_zone_id(Zone zoneID, int slotID) const;
    bool check_if_factory_is_running(Zone zone_ID) const;
    // At least one slot has a recipe and is neither paused nor out of its ingredient.
    static bool check_if_slots_working(const std::vector<factorySlot>& nodes);

    // Whether the recipe chooser offers the recipe: its quest, if it names one, is complete.
    bool is_recipe_available(const std::string& rec_id) const;
    // Whether slot button `button_id` of the zone's factory screen takes a recipe: the
    // factory level opens the first row (and on the farm the second row) one slot per
    // level, and the player must have reached the button's own level.
    bool is_slot_usable(Zone zone_ID, int button_id, int level_needed) const;
    // Rows of four slots the zone's factory has: two on the farm, one elsewhere.
    static int slot_rows(Zone zone_ID) { return zone_facts(zone_ID).factory_rows; }
    static constexpr int SLOTS_PER_ROW = 4;

private:
    Game& game_;
    std::vector<Factory_Item_class> recipes_;
    bool loaded_ = false;
};

}  // namespace orvik
