#pragma once
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Records/Price.h"
#include "engine/FieldTable.h"

// The player's lasting records kept by Global. Each is a plain struct that writes itself with
// its keys in the saved order and reads itself field by field, checking type and range: a bad
// field is logged and keeps its current value, a missing one keeps it silently.
namespace orvik {

nlohmann::ordered_json to_json(const Price& p);

struct PlayerData {
    long long silver = 300;
    long long gold = 0;
    long long gems = 0;
    int level = 1;
    long long current_exp = 0;
    long long exp_to_next_level = 30;
    int travel_timer_max = 0;
    bool autosell = false;
    bool rewarded_chest_here = false;
    int rewarded_timer = 0;
    bool operator==(const PlayerData&) const = default;
};
nlohmann::ordered_json to_json(const PlayerData& pd);
// Reads the keys present in `j` into `pd`; returns how many present keys were rejected.
// Balances, experience and timers must not be negative, the level and the need at least 1.
int read_player_data(const nlohmann::json& j, PlayerData& pd);

namespace record_bounds {
inline constexpr long long MAX_COUNT = std::numeric_limits<long long>::max() / 4;  // room to add
inline constexpr long long MAX_SMALL = std::numeric_limits<int>::max();
// The countdowns of the player record run from these down (Global checks they are its own).
inline constexpr long long MAX_TRAVEL_SECONDS = 15;
inline constexpr long long MAX_CHEST_SECONDS = 600;
}  // namespace record_bounds

// The saved fields of the player record, "pd.frm" line 1 in this order: the file, the cloud and
// the driver's dump all go by this table. Balances, experience and timers are never negative;
// the level and the experience it needs are at least 1.
inline constexpr auto PLAYER_DATA_FIELDS = [] {
    using namespace engine::fields;
    using namespace record_bounds;
    return table(
        whole<&PlayerData::silver>("silver", 0, MAX_COUNT), whole<&PlayerData::gold>("gold", 0, MAX_COUNT),
        whole<&PlayerData::gems>("gems", 0, MAX_COUNT), whole<&PlayerData::level>("level", 1, 100000),
        whole<&PlayerData::current_exp>("current_exp", 0, MAX_COUNT),
        whole<&PlayerData::exp_to_next_level>("exp_to_next_level", 1, MAX_COUNT),
        whole<&PlayerData::travel_timer_max>("travel_timer_max", 0, MAX_TRAVEL_SECONDS),
        boolean<&PlayerData::autosell>("autosell"),
        boolean<&PlayerData::rewarded_chest_here>("rewarded_chest_here"),
        whole<&PlayerData::rewarded_timer>("rewarded_timer", 0, MAX_CHEST_SECONDS));
}();

struct Settings {
    bool sfx = true;
    bool not_login_to_GPG = false;
    int tutorial_stage = 0;
    bool sound_play = true;
    std::optional<bool> connect_to_GPG;  // none until the player is asked
    int review_flag = 0;
    bool operator==(const Settings&) const = default;
};
// "cfg.frm", one line.
inline constexpr auto SETTINGS_FIELDS = [] {
    using namespace engine::fields;
    using record_bounds::MAX_SMALL;
    return table(boolean<&Settings::sfx>("sfx"), boolean<&Settings::not_login_to_GPG>("not_login_to_GPG"),
                 whole<&Settings::tutorial_stage>("tutorial_stage", 0, MAX_SMALL),
                 boolean<&Settings::sound_play>("sound_play"),
                 boolean<&Settings::connect_to_GPG>("connect_to_GPG"),
                 whole<&Settings::review_flag>("review_flag", 0, MAX_SMALL));
}();
nlohmann::ordered_json to_json(const Settings& s);
int read_settings(const nlohmann::json& j, Settings& s);

// A fixed set of named whole-number counters kept in order (booster counts and timers,
// building countdowns). Unknown keys are never added.
class CounterRecord {
public:
    // A saved value above `max` is refused: no counter of the game runs past its own table's.
    CounterRecord(std::vector<std::string> keys, long long start, long long max = record_bounds::MAX_COUNT);
    // Each key with its own maximum, for counters that run to different tables.
    CounterRecord(const std::vector<std::pair<std::string, long long>>& keys_and_max, long long start);

    bool has(std::string_view key) const { return find(key) != nullptr; }
    // The value, or nothing for a key the record does not hold.
    std::optional<long long> get(std::string_view key) const;
    // False (nothing changed) for an unknown key.
    bool set(std::string_view key, long long value);
    long long* find(std::string_view key);
    const long long* find(std::string_view key) const;
    // The most a key's counter may hold, or nothing for a key the record does not hold.
    std::optional<long long> max_of(std::string_view key) const;

    const std::vector<std::pair<std::string, long long>>& entries() const { return entries_; }
    std::vector<std::pair<std::string, long long>>& entries() { return entries_; }

    nlohmann::ordered_json to_json() const;
    // Reads the known keys present in `j`; values must be whole numbers from 0 to the maximum.
    // Returns how many present keys were rejected.
    int read(const nlohmann::json& j, const std::string& context);

    bool operator==(const CounterRecord&) const = default;

private:
    std::vector<std::pair<std::string, long long>> entries_;
    std::vector<long long> max_;  // per entry
};

}  // namespace orvik
