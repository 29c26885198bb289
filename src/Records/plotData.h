#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace orvik {

// The numbers are what the plot file stores.
enum class PLOT_STATE : int {
    LOCKED = 0,
    CAN_BUY = 1,
    CAN_PLANT = 2,
    PLANTED = 3,
    FERTILIZED = 4,
    HARVESTABLE = 5,
    BUILDED = 6
};
enum class PLOT_TYPE : int { PLANT = 0, ANIMAL = 1 };

const char* plot_state_name(PLOT_STATE s);

// One plot's record. The manager's copy is the truth; plot objects only draw it.
struct plotData {
    int ID = 0;
    PLOT_TYPE plot_type = PLOT_TYPE::PLANT;
    PLOT_STATE plot_state = PLOT_STATE::LOCKED;
    std::string plant_ID;
    double plant_growtime = 0;
    std::string zone_ID;
    double inner_timer = 0;  // halves occur: a skilled worker adds 1.5 a tick
    int fence_type = 0;
    bool fertilized = false;
    int plant_stage = 0;
    int plant_max_stage = 1;
    std::string resource_ID = "plotData";
    std::optional<int> worker_assigned_id;
    int build_time = 0;
    PLOT_STATE prev_state = PLOT_STATE::BUILDED;
    bool upgrade_needed = false;

    bool has_crop() const { return !plant_ID.empty(); }

    // The saved keys, in the order the plot file writes them.
    nlohmann::ordered_json getData() const;
    // Takes over a saved record field by field. A key that is missing or holds a value of
    // the wrong type or range keeps the current value and is logged; false if any was skipped.
    bool apply_saved(const nlohmann::json& saved);
};

}  // namespace orvik
