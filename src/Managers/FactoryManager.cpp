/*
 * Loads the factory recipes from a folder of record files and answers questions about them and
 * about the slots that use them. The items must be in ItemsDatabase before start() runs, since
 * load_from drops a recipe whose goods it cannot find there, and lookups find nothing until it has
 * run. The recipes live here but the slots belong to the ZoneManagers, so choose_recipe checks a
 * request, passes it to the zone and then asks for a save.
 */
#include "Managers/FactoryManager.h"

#include "Items/RecordFiles.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/ItemsDatabase.h"
#include "Managers/Operations.h"
#include "Managers/QuestManager.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/ZoneManager.h"
#include "engine/Log.h"

namespace orvik {

namespace {

// The farm's factory has a second row of four slots, opened level by level like the first.
constexpr int SECOND_ROW_FIRST_SLOT = FactoryManager::SLOTS_PER_ROW + 1;

// A recipe whose goods are unknown would take ingredients and deliver nothing, and one whose
// goods lie in another zone's shop would fill a shop its factory does not serve. Empty: fine.
std::string goods_problem(const ItemsDatabase& items, const Factory_Item_class& rec) {
    // The recipe's ID is also the item it makes, so it is looked up among the items just like the
    // ingredient. The first problem found is the one reported.
    for (const std::string& good : {rec.ID, rec.ingredient_ID}) {
        const Item_class* item = items.get_item_by_id(good);
        if (!item) return "\"" + good + "\" is no item";
        if (item->zone != rec.zone) return "\"" + good + "\" is no good of " + zone_word(rec.zone);
    }
    return {};
}

}  // namespace

void FactoryManager::start() {
    load_from(game_.services().data_dir + "/Items/Factory_resources");
}

void FactoryManager::load_from(const std::string& folder) {
    // Read once: slots and screens keep pointers into the catalogue.
    if (loaded_) return;
    // Set before the reading, so a folder that yields no recipe is not read again either.
    loaded_ = true;
    // Filled apart and moved into recipes_ in one step: a growing vector moves its elements, which
    // would break pointers into it.
    std::vector<Factory_Item_class> loaded;
    for_each_record_file(folder, [&](const std::string& file, const nlohmann::json& record) {
        const std::string where = "recipe file " + file;
        std::string error;
        auto rec = recipe_from_json(record, where, error);
        if (rec) error = goods_problem(*game_.ItemsDatabase, *rec);
        // The first record of an ID is kept and a later one skipped. The test applies only while
        // there is no error, so an earlier reason is not overwritten.
        for (const auto& known : loaded)
            if (rec && error.empty() && known.ID == rec->ID)
                error = "\"" + rec->ID + "\" is already a recipe";
        if (!rec || !error.empty()) {
            engine::log_line(where + ": " + error + ", skipped");
            return;
        }
        loaded.push_back(std::move(*rec));
    });
    recipes_ = std::move(loaded);
}

const Factory_Item_class* FactoryManager::get_recipe_by_id(const std::string& rec_id) const {
    for (const auto& r : recipes_)
        if (r.ID == rec_id) return &r;
    return nullptr;
}

std::vector<const Factory_Item_class*> FactoryManager::get_recipes_by_zone(Zone zone_ID) const {
    std::vector<const Factory_Item_class*> out;
    for (const auto& r : recipes_)
        if (r.zone == zone_ID) out.push_back(&r);
    return out;
}

bool FactoryManager::choose_recipe(Zone zoneID, int slotID, const std::string& recID) {
    ZoneManager& zone = game_.zone_manager(zoneID);
    const Factory_Item_class* rec = get_recipe_by_id(recID);
    // All three tests come before any change, so a refused choice leaves the slot as it was. The
    // save below follows the change, so that it covers the new recipe.
    if (!rec || rec->zone != zoneID || !zone.get_slot_data(slotID)) {
        engine::log_line("no recipe " + recID + " for slot " + std::to_string(slotID) + " of zone " +
                         zone_word(zoneID));
        return false;
    }
    zone.add_recipe_to_factory(recID, slotID);
    game_.SaveLoadManager->Save_factory_Data();
    return true;
}

factorySlot* FactoryManager::get_slot_data_by_zone_id(Zone zoneID, int slotID) const {
    return game_.zone_manager(zoneID).get_slot_data(slotID);
}

bool FactoryManager::check_if_factory_is_running(Zone zone_ID) const {
    return check_if_slots_working(game_.zone_manager(zone_ID).get_factory_data_for_saving());
}

// One slot that has a product and is neither paused nor marked no_res is enough; an empty list
// gives false.
bool FactoryManager::check_if_slots_working(const std::vector<factorySlot>& nodes) {
    for (const factorySlot& s : nodes)
        if (!s.productID.empty() && !s.paused && !s.no_res) return true;
    return false;
}

bool FactoryManager::is_recipe_available(const std::string& rec_id) const {
    const Factory_Item_class* rec = get_recipe_by_id(rec_id);
    if (!rec) return false;
    return rec->quest_needed.empty() || game_.QuestManager->is_quest_complete(rec->quest_needed);
}

bool FactoryManager::is_slot_usable(Zone zone_ID, int button_id, int level_needed) const {
    if (level_needed > game_.Global->get_player_data().level) return false;
    // At factory level 2 the first row opens slots 1 to 3. With four slots to a row the second
    // starts at 5, so a zone with two rows also opens 5 to 7. The player's own level is a separate
    // condition, tested first.
    const int level = game_.zone_manager(zone_ID).factory_level;
    const bool first_row = button_id >= 1 && button_id <= level + 1;
    const bool second_row = slot_rows(zone_ID) > 1 && button_id >= SECOND_ROW_FIRST_SLOT &&
                            button_id <= level + SECOND_ROW_FIRST_SLOT;
    return first_row || second_row;
}

void FactoryManager::register_operations(Operations& ops) {
    ops.bind("FactoryManager.get_recipe_by_id", [this](const std::string& id) {
        // An unknown ID is answered with JSON null, not with an error.
        const Factory_Item_class* rec = get_recipe_by_id(id);
        return rec ? recipe_to_json(*rec) : nlohmann::json(nullptr);
    });
    ops.bind("FactoryManager.get_recipes_by_zone", [this](Zone zone) {
        nlohmann::json out = nlohmann::json::array();
        // Only the IDs go out; the caller fetches a full recipe through get_recipe_by_id.
        for (const Factory_Item_class* rec : get_recipes_by_zone(zone)) out.push_back(rec->ID);
        return out;
    });
    ops.bind("FactoryManager.choose_recipe", &FactoryManager::choose_recipe, *this);
    ops.bind("FactoryManager.check_if_factory_is_running", &FactoryManager::check_if_factory_is_running,
             *this);
    ops.bind("FactoryManager.is_recipe_available", &FactoryManager::is_recipe_available, *this);
}

}  // namespace orvik
