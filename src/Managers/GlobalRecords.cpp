#include "Managers/GlobalRecords.h"

#include <limits>

#include "engine/SafeJson.h"

namespace orvik {

using engine::safe_json::FieldReader;

namespace {
constexpr long long MAX_COUNT = std::numeric_limits<long long>::max() / 4;  // room to add without overflow
constexpr int MAX_SMALL = std::numeric_limits<int>::max();
}  // namespace

nlohmann::ordered_json to_json(const Price& p) {
    nlohmann::ordered_json j;
    j["silver"] = p.silver;
    j["gold"] = p.gold;
    j["gems"] = p.gems;
    return j;
}

nlohmann::ordered_json to_json(const PlayerData& pd) {
    nlohmann::ordered_json j;
    j["silver"] = pd.silver;
    j["gold"] = pd.gold;
    j["gems"] = pd.gems;
    j["level"] = pd.level;
    j["current_exp"] = pd.current_exp;
    j["exp_to_next_level"] = pd.exp_to_next_level;
    j["travel_timer_max"] = pd.travel_timer_max;
    j["autosell"] = pd.autosell;
    j["rewarded_chest_here"] = pd.rewarded_chest_here;
    j["rewarded_timer"] = pd.rewarded_timer;
    return j;
}

int read_player_data(const nlohmann::json& j, PlayerData& pd) {
    if (!j.is_object()) return 1;
    FieldReader r(j, "player_data");
    r.integer("silver", pd.silver, 0, MAX_COUNT);
    r.integer("gold", pd.gold, 0, MAX_COUNT);
    r.integer("gems", pd.gems, 0, MAX_COUNT);
    r.integer("level", pd.level, 1, 100000);
    r.integer("current_exp", pd.current_exp, 0, MAX_COUNT);
    r.integer("exp_to_next_level", pd.exp_to_next_level, 1, MAX_COUNT);
    r.integer("travel_timer_max", pd.travel_timer_max, 0, MAX_SMALL);
    r.boolean("autosell", pd.autosell);
    r.boolean("rewarded_chest_here", pd.rewarded_chest_here);
    r.integer("rewarded_timer", pd.rewarded_timer, 0, MAX_SMALL);
    return r.rejected();
}

nlohmann::ordered_json to_json(const Settings& s) {
    nlohmann::ordered_json j;
    j["sfx"] = s.sfx;
    j["not_login_to_GPG"] = s.not_login_to_GPG;
    j["tutorial_stage"] = s.tutorial_stage;
    j["sound_play"] = s.sound_play;
    j["connect_to_GPG"] =
        s.connect_to_GPG ? nlohmann::ordered_json(*s.connect_to_GPG) : nlohmann::ordered_json();
    j["review_flag"] = s.review_flag;
    return j;
}

int read_settings(const nlohmann::json& j, Settings& s) {
    if (!j.is_object()) return 1;
    FieldReader r(j, "settings");
    r.boolean("sfx", s.sfx);
    r.boolean("not_login_to_GPG", s.not_login_to_GPG);
    r.integer("tutorial_stage", s.tutorial_stage, 0, MAX_SMALL);
    r.boolean("sound_play", s.sound_play);
    r.nullable_boolean("connect_to_GPG", s.connect_to_GPG);
    r.integer("review_flag", s.review_flag, 0, MAX_SMALL);
    return r.rejected();
}

CounterRecord::CounterRecord(std::vector<std::string> keys, long long start) {
    entries_.reserve(keys.size());
    for (auto& k : keys) entries_.emplace_back(std::move(k), start);
}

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

std::optional<long long> CounterRecord::get(std::string_view key) const {
    if (const long long* v = find(key)) return *v;
    return std::nullopt;
}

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
    if (!j.is_object()) return 1;
    FieldReader r(j, context);
    for (auto& [k, v] : entries_) r.integer(k, v, 0, MAX_COUNT);
    return r.rejected();
}

}  // namespace orvik
