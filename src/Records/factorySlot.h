#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/FieldTable.h"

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

// The saved fields of a slot, in the order "fctry.frm" writes them: the file, the cloud and the
// driver's dump all go by this table.
inline constexpr auto FACTORY_SLOT_FIELDS = [] {
    using namespace engine::fields;
    constexpr long long MAX_COUNT = 1'000'000'000;
    return table(whole<&factorySlot::slotID>("slotID", 0, MAX_COUNT),
                 text<&factorySlot::productID>("productID", 128),
                 text<&factorySlot::ingredient_id>("ingredient_id", 128),
                 real<&factorySlot::product_current_timer>("product_current_timer", 0, 1.0e9),
                 whole<&factorySlot::product_timer>("product_timer", 0, MAX_COUNT),
                 text<&factorySlot::zone>("zone", 64), boolean<&factorySlot::paused>("paused"),
                 boolean<&factorySlot::no_res>("no_res"),
                 whole<&factorySlot::ID>("ID", 1, 1'000'000).names_the_record());
}();

}  // namespace orvik
