#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Managers/Manager.h"
#include "plants/Availability.h"
#include "plants/plant_resource.h"

namespace orvik {

class Game;
class Operations;

// The catalogue of crops, read once from plants/resources/ at start, and the table of which
// crops may be planted.
class PlantDatabase : public Manager {
public:
    explicit PlantDatabase(Game& game);

    // Wave two of the start-up: loads every record file in file-name order; a bad file is
    // reported by name and skipped.
    void start() override;
    void load_from(const std::string& folder);
    // Adds "availability" to the driver's dump.
    void dump(nlohmann::json& out) const override;
    void register_operations(Operations& ops) override;

    // The first crop with that plant_ID, or nullptr (also for "", the empty plot).
    const plant_resource* get_plant_by_id(const std::string& plant_id) const;
    // All crops of the zone, in load order.
    std::vector<const plant_resource*> get_plants_by_zone(Zone zone_ID) const;
    // Makes a crop plantable and saves the player data; false (nothing saved) for an
    // identifier the table does not hold.
    bool unlock_plant(const std::string& plant_ID);

    // Replaces the table as a whole from a saved record (player data, cloud). Values that are
    // not booleans are logged and keep their start value; crops the save lacks keep theirs too.
    // Returns how many entries were refused.
    int load_availability(const nlohmann::json& saved);
    const std::vector<plant_resource>& plants() const { return plants_; }

    // Read and written directly by the planting menu and the loaders.
    Availability availability = Availability::start_table();

private:
    Game& game_;
    std::vector<plant_resource> plants_;
    bool loaded_ = false;
};

}  // namespace orvik
