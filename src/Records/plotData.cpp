/*
 * Names the plot states and moves a plot's record to and from JSON. Both directions go through
 * PLOT_FIELDS, so a field added to the struct is saved only once it has a row there.
 */
#include "Records/plotData.h"

#include "engine/Log.h"

namespace orvik {

const char* plot_state_name(PLOT_STATE s) {
    switch (s) {
        case PLOT_STATE::LOCKED:
            return "LOCKED";
        case PLOT_STATE::CAN_BUY:
            return "CAN_BUY";
        case PLOT_STATE::CAN_PLANT:
            return "CAN_PLANT";
        case PLOT_STATE::PLANTED:
            return "PLANTED";
        case PLOT_STATE::FERTILIZED:
            return "FERTILIZED";
        case PLOT_STATE::HARVESTABLE:
            return "HARVESTABLE";
        case PLOT_STATE::BUILDED:
            return "BUILDED";
    }
    // Reached only by a number outside the enum, such as one cast from an integer.
    return "?";
}

nlohmann::ordered_json plotData::getData() const {
    return PLOT_FIELDS.to_json(*this);
}

bool plotData::apply_saved(const nlohmann::json& saved) {
    if (!saved.is_object()) {
        engine::log_line("plot record is not an object");
        return false;
    }
    return PLOT_FIELDS.read(saved, *this, "plot " + std::to_string(ID)) == 0;
}

}  // namespace orvik
