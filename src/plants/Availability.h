#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvik {

// Which crops the player may plant: crop identifier -> boolean, in a fixed order.
class Availability {
public:
    // The start table: the three start crops true, every other false.
    static Availability start_table();

    bool contains(const std::string& plant_id) const;
    // false for a crop the table does not hold.
    bool is_available(const std::string& plant_id) const;
    // Sets an existing entry; false (nothing changed) for an unknown crop.
    bool set(const std::string& plant_id, bool value);
    // Appends an entry (used for catalogue crops missing from the table).
    void append(const std::string& plant_id, bool value);

    const std::vector<std::pair<std::string, bool>>& entries() const { return entries_; }
    nlohmann::ordered_json to_json() const;
    bool operator==(const Availability&) const = default;

private:
    std::vector<std::pair<std::string, bool>> entries_;
};

}  // namespace orvik
