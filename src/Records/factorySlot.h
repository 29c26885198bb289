#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace orvik {

// One of the eight production slots of a zone's factory.
struct factorySlot {
    int ID = 1;
    int slotID = 0;
    std::string productID;
    std::string ingredient_id;
    double product_current_timer = 0;
    int product_timer = 0;
    std::string zone;  // empty until a recipe is first chosen
    bool paused = false;
    bool no_res = false;

    // The saved keys, in the order the factory file writes them.
    nlohmann::ordered_json getData() const;
    // Field by field; bad values keep the current one (logged). The ID is never taken over.
    bool apply_saved(const nlohmann::json& saved);
};

}  // namespace orvik
