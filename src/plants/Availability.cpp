#include "plants/Availability.h"

#include <algorithm>

#include "Zones/Zone.h"

namespace orvik {

Availability Availability::start_table() {
    Availability a;
    // The order the saves carry; only the start crop of each zone is plantable at first.
    for (const char* id :
         {"p_antelope", "c_brown_mush", "p_carrot", "c_cave_berries", "p_chicken", "p_corn", "p_cow",
          "c_gem_spud", "c_ghost_fruit", "c_jelly_berry", "p_mooffalo", "c_ore_spud", "p_potato", "p_sheep",
          "p_strawberry", "p_tomato", "p_turnip", "p_turtle"}) {
        std::string s = id;
        bool start = false;
        for (const ZoneFacts& zone : zones()) start = start || s == zone.start_crop;
        a.entries_.emplace_back(s, start);
    }
    return a;
}

bool Availability::contains(const std::string& plant_id) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == plant_id; });
}

bool Availability::is_available(const std::string& plant_id) const {
    for (const auto& [id, value] : entries_)
        if (id == plant_id) return value;
    return false;
}

bool Availability::set(const std::string& plant_id, bool value) {
    for (auto& [id, v] : entries_)
        if (id == plant_id) {
            v = value;
            return true;
        }
    return false;
}

void Availability::append(const std::string& plant_id, bool value) {
    if (!set(plant_id, value)) entries_.emplace_back(plant_id, value);
}

nlohmann::ordered_json Availability::to_json() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [id, value] : entries_) out[id] = value;
    return out;
}

}  // namespace orvik
