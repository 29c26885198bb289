/*
 * Saves and restores a factory slot through FACTORY_SLOT_FIELDS, so writing and reading share one
 * list of keys.
 */
#include "Records/factorySlot.h"

#include "engine/Log.h"

namespace orvik {

nlohmann::ordered_json factorySlot::getData() const {
    return FACTORY_SLOT_FIELDS.to_json(*this);
}

bool factorySlot::apply_saved(const nlohmann::json& saved) {
    if (!saved.is_object()) return false;
    return FACTORY_SLOT_FIELDS.read(saved, *this, "factory slot " + std::to_string(ID)) == 0;
}

}  // namespace orvik
