#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/FieldTable.h"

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
    // the wrong type or range keeps the current value (a bad one is logged); false if any was
    // refused. The number, zone and resource name stay the plot's own.
    bool apply_saved(const nlohmann::json& saved);
};

// The saved fields of a plot, in the order "psv.frm" writes them: the file, the cloud and the
// driver's dump all go by this table, and the clock prints every plot with it each second.
inline constexpr auto PLOT_FIELDS = [] {
    using namespace engine::fields;
    constexpr long long MAX_ID = 1'000'000;
    constexpr long long MAX_COUNT = 1'000'000'000;
    constexpr double MAX_POINTS = 1.0e9;
    return table(
        whole<&plotData::ID>("ID", 0, MAX_ID).names_the_record(),
        whole<&plotData::plot_type>("plot_type", 0, 1), whole<&plotData::plot_state>("plot_state", 0, 6),
        text<&plotData::plant_ID>("plant_ID", 128).null_reads_as_empty(),
        real<&plotData::plant_growtime>("plant_growtime", 0, MAX_POINTS),
        text<&plotData::zone_ID>("zone_ID", 64).names_the_record(),
        real<&plotData::inner_timer>("inner_timer", 0, MAX_POINTS),
        whole<&plotData::fence_type>("fence_type", 0, 2), boolean<&plotData::fertilized>("fertilized"),
        whole<&plotData::plant_stage>("plant_stage", 0, MAX_COUNT),
        whole<&plotData::plant_max_stage>("plant_max_stage", 0, MAX_COUNT),
        text<&plotData::resource_ID>("resource_ID", 64).names_the_record(),
        whole<&plotData::worker_assigned_id>("worker_assigned_id", 0, MAX_COUNT),
        whole<&plotData::build_time>("build_time", -MAX_COUNT, MAX_COUNT),
        whole<&plotData::prev_state>("prev_state", 0, 6),
        boolean<&plotData::upgrade_needed>("upgrade_needed"));
}();

}  // namespace orvik
