#pragma once
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/SafeJson.h"

namespace orvik {

// A fixed, ordered set of named yes/no values (completed quests, unlocked achievements).
// Loading takes the saved value of every key the record already has and ignores the rest,
// so a save can neither add unknown keys nor drop known ones.
class FlagRecord {
public:
    FlagRecord(std::initializer_list<const char*> keys, bool start) {
        for (const char* k : keys) entries_.emplace_back(k, start);
    }
    FlagRecord(const std::vector<std::string>& keys, bool start) {
        for (const std::string& k : keys) entries_.emplace_back(k, start);
    }

    bool has(std::string_view key) const {
        for (const auto& [k, v] : entries_)
            if (k == key) return true;
        return false;
    }
    bool get(std::string_view key) const {
        for (const auto& [k, v] : entries_)
            if (k == key) return v;
        return false;
    }
    // False (nothing changed) for a key the record does not hold.
    bool set(std::string_view key, bool value) {
        for (auto& [k, v] : entries_)
            if (k == key) {
                v = value;
                return true;
            }
        return false;
    }
    const std::string& first_key() const {
        static const std::string none;
        return entries_.empty() ? none : entries_.front().first;
    }
    const std::vector<std::pair<std::string, bool>>& entries() const { return entries_; }

    nlohmann::ordered_json to_json() const {
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        for (const auto& [k, v] : entries_) j[k] = v;
        return j;
    }
    // Returns how many present keys held something other than true or false (logged, skipped).
    int read(const nlohmann::json& saved, const std::string& context) {
        engine::safe_json::FieldReader r(saved, context);
        for (auto& [k, v] : entries_) r.boolean(k, v);
        return r.rejected();
    }

    bool operator==(const FlagRecord&) const = default;

private:
    std::vector<std::pair<std::string, bool>> entries_;
};

}  // namespace orvik
