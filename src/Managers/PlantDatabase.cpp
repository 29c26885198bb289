#include "Managers/PlantDatabase.h"

#include "Items/RecordFiles.h"
#include "Managers/DataDir.h"
#include "Managers/Game.h"
#include "Managers/Operations.h"
#include "Managers/SaveLoadManager.h"
#include "engine/Log.h"
#include "engine/SafeJson.h"

namespace orvik {

namespace {
constexpr std::size_t MAX_ENTRIES = 256;
}

PlantDatabase::PlantDatabase(Game& game) : game_(game) {}

void PlantDatabase::start() {
    load_from(game_.services().data_dir + "/" + PLANTS_FOLDER);
}

void PlantDatabase::load_from(const std::string& folder) {
    // Read once: plots keep pointers into the catalogue for the whole run.
    if (loaded_) return;
    loaded_ = true;
    std::vector<plant_resource> loaded;
    for_each_record_file(folder, [&](const std::string& file, const nlohmann::json& record) {
        std::string error;
        auto plant = plant_from_json(record, "crop file " + file, error);
        if (!plant) {
            engine::log_line("crop file " + file + ": " + error + ", skipped");
            return;
        }
        for (const auto& known : loaded)
            if (known.plant_ID == plant->plant_ID) {
                engine::log_line("crop file " + file + ": \"" + plant->plant_ID +
                                 "\" is already in the catalogue, skipped");
                return;
            }
        loaded.push_back(std::move(*plant));
    });
    plants_ = std::move(loaded);
    // Every crop of the catalogue has an entry, so a crop added to the data can be unlocked too.
    for (const auto& p : plants_)
        if (!availability.contains(p.plant_ID)) {
            engine::log_line("crop " + p.plant_ID + " has no availability entry, added as not plantable");
            availability.append(p.plant_ID, false);
        }
}

const plant_resource* PlantDatabase::get_plant_by_id(const std::string& plant_id) const {
    for (const auto& p : plants_)
        if (p.plant_ID == plant_id) return &p;
    return nullptr;
}

std::vector<const plant_resource*> PlantDatabase::get_plants_by_zone(Zone zone_ID) const {
    std::vector<const plant_resource*> out;
    for (const auto& p : plants_)
        if (p.zone_ID == zone_ID) out.push_back(&p);
    return out;
}

bool PlantDatabase::unlock_plant(const std::string& plant_ID) {
    if (!availability.contains(plant_ID)) {
        engine::log_line("plant " + plant_ID + " is not in the availability table");
        return false;
    }
    availability.set(plant_ID, true);
    engine::log_line("PLANT " + plant_ID + " UNLOCKED");
    if (game_.SaveLoadManager) game_.SaveLoadManager->Save_player_data();
    return true;
}

int PlantDatabase::load_availability(const nlohmann::json& saved) {
    if (!saved.is_object()) {
        engine::log_line("availability is not a record, skipped");
        return 1;
    }
    int refused = 0;
    // Start from the start table so a save that lacks a crop (or names one twice) never locks
    // a start crop away; every entry the save holds replaces its start value.
    Availability table = Availability::start_table();
    for (const auto& p : plants_)
        if (!table.contains(p.plant_ID)) table.append(p.plant_ID, false);
    for (const auto& [id, value] : saved.items()) {
        auto flag = engine::safe_json::to_boolean(value);
        if (!flag) {
            engine::log_line("availability of " + id + " is not true or false, skipped");
            ++refused;
            continue;
        }
        if (!table.contains(id)) {
            // An entry we do not know is kept, as the table is replaced as a whole, but a
            // damaged save cannot grow it without bound.
            if (id.size() > 128 || table.entries().size() >= MAX_ENTRIES) {
                engine::log_line("availability entry " + id.substr(0, 128) + " refused, skipped");
                ++refused;
                continue;
            }
            table.append(id, *flag);
            continue;
        }
        table.set(id, *flag);
    }
    availability = std::move(table);
    return refused;
}

void PlantDatabase::dump(nlohmann::json& out) const {
    nlohmann::json a = nlohmann::json::object();
    for (const auto& [id, value] : availability.entries()) a[id] = value;
    out["availability"] = std::move(a);
}

void PlantDatabase::register_operations(Operations& ops) {
    ops.bind("PlantDatabase.unlock_plant", &PlantDatabase::unlock_plant, *this);
    ops.bind("PlantDatabase.get_plant_by_id", [this](const std::string& id) {
        const plant_resource* p = get_plant_by_id(id);
        return p ? plant_to_json(*p) : nlohmann::json(nullptr);
    });
    ops.bind("PlantDatabase.get_plants_by_zone", [this](Zone zone) {
        nlohmann::json ids = nlohmann::json::array();
        for (const auto* p : get_plants_by_zone(zone)) ids.push_back(p->plant_ID);
        return ids;
    });
}

}  // namespace orvik
