#pragma once
// The "zone" field of a catalogue record (an item, a recipe, a worker), read as a zone word.
#include <optional>
#include <string>

#include "Zones/Zone.h"
#include "engine/SafeJson.h"

namespace orvik {

// The record's zone, or nothing with `error` saying why.
inline std::optional<Zone> read_zone_field(engine::safe_json::FieldReader& r, std::string& error) {
    std::string word;
    const auto zone = r.text("zone", word, 16) ? zone_from_word(word) : std::nullopt;
    if (!zone) error = "no \"zone\" of farm, plane or cave";
    return zone;
}

}  // namespace orvik
