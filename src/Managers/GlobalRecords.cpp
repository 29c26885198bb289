/*
 * Turns the saved records into ordered JSON and reads them back. Player data and settings go
 * through their field tables, while CounterRecord keeps its own pairs of key and value, with the
 * maximum for each at the same index of a second vector. The readers return the number of refused
 * fields, so a caller can tell a damaged record from a good one.
 */
#include "Managers/GlobalRecords.h"

#include <limits>

#include "engine/SafeJson.h"

namespace orvik {

nlohmann::ordered_json to_json(const Price& p) {
    // ordered_json keeps insertion order, so the keys come out as silver, gold, gems; plain json
    // would sort them.
    nlohmann::ordered_json j;
    j["silver"] = p.silver;
    j["gold"] = p.gold;
    j["gems"] = p.gems;
    return j;
}

nlohmann::ordered_json to_json(const PlayerData& pd) {
    return PLAYER_DATA_FIELDS.to_json(pd);
}

int read_player_data(const nlohmann::json& j, PlayerData& pd) {
    return PLAYER_DATA_FIELDS.read(j, pd, "player_data");
}

nlohmann::ordered_json to_json(const Settings& s) {
    return SETTINGS_FIELDS.to_json(s);
}

int read_settings(const nlohmann::json& j, Settings& s) {
    return SETTINGS_FIELDS.read(j, s, "settings");
}

CounterRecord::CounterRecord(std::vector<std::string> keys, long long start, long long max)
    : max_(keys.size(), max) {
    entries_.reserve(keys.size());
    for (auto& k : keys) entries_.emplace_back(std::move(k), start);
}

CounterRecord::CounterRecord(const std::vector<std::pair<std::string, long long>>& keys_and_max,
                             long long start) {
    for (const auto& [k, max] : keys_and_max) {
        entries_.emplace_back(k, start);
        max_.push_back(max);
    }
}

// The pointer leads into entries_ itself, so a write through it changes the record, and it holds
// only until entries_ is resized.
long long* CounterRecord::find(std::string_view key) {
    for (auto& [k, v] : entries_)
        if (k == key) return &v;
    return nullptr;
}

const long long* CounterRecord::find(std::string_view key) const {
    for (const auto& [k, v] : entries_)
        if (k == key) return &v;
    return nullptr;
}

std::optional<long long> CounterRecord::max_of(std::string_view key) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].first == key) return max_[i];
    return std::nullopt;
}

std::optional<long long> CounterRecord::get(std::string_view key) const {
    if (const long long* v = find(key)) return *v;
    return std::nullopt;
}

// Stores the value as given: max_ is applied in read(), so the caller keeps the range here.
bool CounterRecord::set(std::string_view key, long long value) {
    long long* v = find(key);
    if (!v) return false;
    *v = value;
    return true;
}

nlohmann::ordered_json CounterRecord::to_json() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& [k, v] : entries_) j[k] = v;
    return j;
}

int CounterRecord::read(const nlohmann::json& j, const std::string& context) {
    // A value that is no object counts as one rejection and leaves the counters as they were.
    if (!j.is_object()) return 1;
    engine::safe_json::FieldReader r(j, context);
    for (std::size_t i = 0; i < entries_.size(); ++i)
        r.integer(entries_[i].first, entries_[i].second, 0, max_[i]);
    return r.rejected();
}

}  // namespace orvik
