// "pd.frm": the player record and the per-zone state, seventeen lines.
#include <array>
#include <functional>

#include "Managers/AchievementManager.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/PlantDatabase.h"
#include "Managers/QuestManager.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/ZoneManager.h"
#include "engine/JsonWriter.h"
#include "engine/Log.h"
#include "engine/SafeJson.h"

namespace orvik {

namespace sj = engine::safe_json;

namespace {

constexpr long long MAX_WORKER_ID = 1'000'000;
constexpr long long MAX_SECONDS = 100'000'000;  // a little over three years of ticks
constexpr long long MAX_STAGE = 1'000'000'000;

// The zone word in place of {}, its cart letter in place of {l} ("f_m_silver").
std::string key_for(const char* pattern, const ZoneFacts& z) {
    const std::string_view p = pattern;
    std::string key;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (p.substr(i, 2) == "{}") {
            key += z.word;
            ++i;
        } else if (p.substr(i, 3) == "{l}") {
            key += z.cart_letter;
            i += 2;
        } else {
            key += p[i];
        }
    }
    return key;
}

// One per-zone field of lines 2 to 9: its key with the zone word in place of {}. The three
// keys are made once, since the line is written every second.
struct ZoneField {
    ZoneField(const char* pattern_, long long lo_, long long hi_,
              std::function<long long(const ZoneManager&)> get_,
              std::function<void(ZoneManager&, long long)> set_)
        : pattern(pattern_), lo(lo_), hi(hi_), get(std::move(get_)), set(std::move(set_)) {
        for (std::size_t z = 0; z < keys.size(); ++z) keys[z] = key_for(pattern, zones()[z]);
    }
    const char* pattern;
    long long lo;
    long long hi;
    std::function<long long(const ZoneManager&)> get;
    std::function<void(ZoneManager&, long long)> set;
    std::array<std::string, 3> keys;  // farm, plane, cave
};

template <int ZoneManager::*Member>
ZoneField int_field(const char* pattern, long long lo, long long hi) {
    return {pattern, lo, hi, [](const ZoneManager& z) { return static_cast<long long>(z.*Member); },
            [](ZoneManager& z, long long v) { z.*Member = static_cast<int>(v); }};
}

// Lines 2 to 7 and 9, each a group of per-zone fields. The first key of each group (farm's)
// is the one the reader recognises the line by.
const std::vector<std::vector<ZoneField>>& zone_lines() {
    static const std::vector<std::vector<ZoneField>> lines = {
        {int_field<&ZoneManager::compost>("{}_compost", 0, ZoneManager::MAX_COMPOST)},
        {{"{}_shop", 0, 2, [](const ZoneManager& z) { return static_cast<long long>(z.get_shop_level()); },
          [](ZoneManager& z, long long v) { z.set_shop_level(static_cast<int>(v)); }}},
        {int_field<&ZoneManager::worker_assigned_to_compost>("comp_{}_worker", 0, MAX_WORKER_ID)},
        {int_field<&ZoneManager::compost_level>("{}_compost_level", 0, 2)},
        {int_field<&ZoneManager::factory_level>("{}_factory_level", -1, 3)},
        {int_field<&ZoneManager::worker_assigned_to_factory>("fact_{}_worker", 0, MAX_WORKER_ID)},
        {int_field<&ZoneManager::quest_stage>("{}_quest_stage", -MAX_STAGE, MAX_STAGE)},
    };
    return lines;
}

const std::vector<ZoneField>& cart_fields() {
    static const std::vector<ZoneField> fields = {
        int_field<&ZoneManager::travel_timer>("{}_travel_time", 0, MAX_SECONDS),
        int_field<&ZoneManager::travel_m_silver>("{l}_m_silver", 0, std::numeric_limits<int>::max()),
        int_field<&ZoneManager::travel_m_gold>("{l}_m_gold", 0, std::numeric_limits<int>::max()),
        int_field<&ZoneManager::travel_m_gems>("{l}_m_gems", 0, std::numeric_limits<int>::max()),
    };
    return fields;
}

const std::array<ZoneManager*, 3>& managers(const Game& g) {
    return g.zone_managers();
}

nlohmann::ordered_json write_zone_line(const Game& g, const std::vector<ZoneField>& fields) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    const auto zms = managers(g);
    for (std::size_t z = 0; z < zms.size(); ++z)
        for (const ZoneField& f : fields) line[f.keys[z]] = f.get(*zms[z]);
    return line;
}

void read_zone_line(Game& g, const std::vector<ZoneField>& fields, sj::FieldReader& r) {
    const auto zms = managers(g);
    for (std::size_t z = 0; z < zms.size(); ++z)
        for (const ZoneField& f : fields) {
            long long v = 0;
            if (r.integer(f.keys[z], v, f.lo, f.hi)) f.set(*zms[z], v);
        }
}

// The cart line: a null timer is a cart at home, and any other timer one that is away.
void read_cart_line(Game& g, sj::FieldReader& r) {
    const auto zms = managers(g);
    for (std::size_t z = 0; z < zms.size(); ++z) {
        ZoneManager& zm = *zms[z];
        const std::string& timer_key = cart_fields()[0].keys[z];
        if (const auto* t = r.find(timer_key); t && t->is_null()) {
            zm.travel_timer = 0;
        } else {
            long long v = 0;
            if (r.integer(timer_key, v, 0, MAX_SECONDS)) zm.travel_timer = static_cast<int>(v);
        }
        for (std::size_t i = 1; i < cart_fields().size(); ++i) {
            const ZoneField& f = cart_fields()[i];
            long long v = 0;
            if (r.integer(f.keys[z], v, f.lo, f.hi)) f.set(zm, v);
        }
        // A cart with money on it is away even at 0 seconds: it left in the second before the
        // game closed, and taking it for home would let the next sending replace its load.
        zm.travel_flag =
            zm.travel_timer != 0 || zm.travel_m_silver > 0 || zm.travel_m_gold > 0 || zm.travel_m_gems > 0;
    }
}

void print_zone_line(engine::json_text::Writer& w, const Game& g, const std::vector<ZoneField>& fields) {
    const auto zms = managers(g);
    w.begin_object();
    for (std::size_t z = 0; z < zms.size(); ++z)
        for (const ZoneField& f : fields) w.field_text(f.keys[z], f.get(*zms[z]));
    w.end_object().end_line();
}

template <class Entries>
void print_entries(engine::json_text::Writer& w, const Entries& entries) {
    w.begin_object();
    for (const auto& [k, v] : entries) w.field_text(k, v);
    w.end_object().end_line();
}

}  // namespace

// The same lines as player_data_lines() below, printed without building them first.
void SaveLoadManager::write_player_data(engine::json_text::TextBuffer& out) const {
    const Global& gl = *game_.Global;
    const PlayerData& pd = gl.player_data;
    const auto& zl = zone_lines();
    engine::json_text::Writer w(out);
    w.begin_object()
        .field("silver", pd.silver)
        .field("gold", pd.gold)
        .field("gems", pd.gems)
        .field("level", pd.level)
        .field("current_exp", pd.current_exp)
        .field("exp_to_next_level", pd.exp_to_next_level)
        .field("travel_timer_max", pd.travel_timer_max)
        .field("autosell", pd.autosell)
        .field("rewarded_chest_here", pd.rewarded_chest_here)
        .field("rewarded_timer", pd.rewarded_timer)
        .end_object()
        .end_line();
    for (std::size_t i = 0; i < 6; ++i) print_zone_line(w, game_, zl[i]);
    print_zone_line(w, game_, cart_fields());
    print_zone_line(w, game_, zl[6]);
    print_entries(w, game_.PlantDatabase->availability.entries());
    print_entries(w, game_.QuestManager->quests_complete.entries());
    print_entries(w, gl.tokens_quant.entries());
    print_entries(w, gl.tokens_timers.entries());
    print_entries(w, gl.tokens_timers_max.entries());
    print_entries(w, gl.building_time_buildings.entries());
    print_entries(w, game_.AchievementManager->achievements_unlocked.entries());
    print_entries(w, game_.AchievementManager->achievements_progress.entries());
}

std::vector<nlohmann::ordered_json> SaveLoadManager::player_data_lines() const {
    const Global& gl = *game_.Global;
    const auto& zl = zone_lines();
    std::vector<nlohmann::ordered_json> lines;
    lines.reserve(17);
    lines.push_back(to_json(gl.player_data));  // 1
    for (std::size_t i = 0; i < 5; ++i)        // 2 to 6: compost, shop, compost worker, levels
        lines.push_back(write_zone_line(game_, zl[i]));
    lines.push_back(write_zone_line(game_, zl[5]));                              // 7: factory workers
    lines.push_back(write_zone_line(game_, cart_fields()));                      // 8
    lines.push_back(write_zone_line(game_, zl[6]));                              // 9: quest stages
    lines.push_back(game_.PlantDatabase->availability.to_json());                // 10
    lines.push_back(game_.QuestManager->quests_complete.to_json());              // 11
    lines.push_back(gl.tokens_quant.to_json());                                  // 12
    lines.push_back(gl.tokens_timers.to_json());                                 // 13
    lines.push_back(gl.tokens_timers_max.to_json());                             // 14
    lines.push_back(gl.building_time_buildings.to_json());                       // 15
    lines.push_back(game_.AchievementManager->achievements_unlocked.to_json());  // 16
    lines.push_back(game_.AchievementManager->achievements_progress.to_json());  // 17
    return lines;
}

bool SaveLoadManager::apply_player_data_line(const nlohmann::json& line) {
    Global& gl = *game_.Global;
    const std::string where = std::string(SAVE_PATH) + file_name(PLAYER_DATA_SAVEFILE_NAME);
    sj::FieldReader r(line, where);
    const auto& zl = zone_lines();
    // The line is known by the first of these keys it holds, tested in this order.
    if (r.has("silver")) {
        PlayerData pd;  // the line replaces the record whole: what it lacks takes the start value
        read_player_data(line, pd);
        gl.set_player_data(pd);
    } else if (r.has("farm_compost")) {
        read_zone_line(game_, zl[0], r);
    } else if (r.has("farm_shop")) {
        read_zone_line(game_, zl[1], r);
    } else if (r.has("comp_farm_worker")) {
        read_zone_line(game_, zl[2], r);
    } else if (r.has("fact_farm_worker")) {
        read_zone_line(game_, zl[5], r);
    } else if (r.has("farm_travel_time")) {
        read_cart_line(game_, r);
    } else if (r.has("farm_compost_level")) {
        read_zone_line(game_, zl[3], r);
    } else if (r.has("farm_factory_level")) {
        read_zone_line(game_, zl[4], r);
    } else if (r.has("farm_quest_stage")) {
        read_zone_line(game_, zl[6], r);
    } else if (r.has("p_tomato")) {
        game_.PlantDatabase->load_availability(line);
    } else if (r.has("q_travel_time")) {
        gl.tokens_quant.read(line, where);
    } else if (r.has("travel_time")) {
        gl.tokens_timers.read(line, where);
    } else if (r.has("bt_farm_shop")) {
        gl.building_time_buildings.read(line, where);
    } else if (r.has(AchievementManager::ID_achievementFirstCrop)) {
        game_.AchievementManager->achievements_unlocked.read(line, where);
    } else if (r.has("ach_crops")) {
        game_.AchievementManager->achievements_progress.read(line, where);
    } else if (r.has("travel_time_max")) {
        gl.tokens_timers_max.read(line, where);
    } else if (r.has("45")) {
        game_.QuestManager->quests_complete.read(line, where);
    } else {
        engine::log_line("needed keys not found in savefile");
        return false;
    }
    return true;
}

bool SaveLoadManager::Load_player_Data() {
    const std::string name = file_name(PLAYER_DATA_SAVEFILE_NAME);
    const bool existed = game_.services().files->exists(name);
    const auto lines = read_lines(PLAYER_DATA_SAVEFILE_NAME);
    loaded_ = true;
    if (!lines) {
        // The first start: the first free chest comes ten minutes in.
        if (!existed) game_.Global->player_data.rewarded_timer = Global::REWARDED_CHEST_TIMER;
        return false;
    }
    for (const auto& line : *lines) apply_player_data_line(line);
    return true;
}

}  // namespace orvik
