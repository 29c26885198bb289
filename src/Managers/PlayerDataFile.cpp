// "pd.frm": the player record and the per-zone state, seventeen lines. The file is the table
// of lines below; each line has its own table of fields.
#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <tuple>

#include "Client_Worker_nodes/c_worker.h"
#include "Managers/AchievementManager.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/PlantDatabase.h"
#include "Managers/QuestManager.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/ZoneManager.h"
#include "engine/FieldTable.h"
#include "engine/JsonWriter.h"
#include "engine/Log.h"
#include "engine/SafeJson.h"

namespace orvik {

namespace {

using engine::fields::whole;
constexpr long long MAX_COMPOST = ZoneManager::MAX_COMPOST;

// A post names a worker of the zone's roster, or none (0).
constexpr long long MAX_WORKER_ID = c_worker::MAX_ID;
// The cart counts up to its travel time and comes home.
constexpr long long MAX_SECONDS = Global::TRAVEL_TIME;
constexpr long long MAX_STAGE = 1'000'000'000;
constexpr long long MAX_MONEY = std::numeric_limits<int>::max();

// The zone word in place of {}, its cart letter in place of {l} ("f_m_silver").
std::string key_for(std::string_view p, const ZoneFacts& z) {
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

// One per-zone field of lines 2 to 9. In the file its key is `pattern` with the zone's word
// for {} ("farm_compost") or its letter for {l} ("f_m_silver"); the field's own key is the
// name the driver's dump gives it under zones.<zone> ("compost").
template <class F>
struct ZoneField {
    ZoneField(const char* pattern, F f) : field(f) {
        for (std::size_t z = 0; z < keys.size(); ++z) {
            keys[z] = key_for(pattern, zones()[z]);
            quoted[z] = engine::fields::QuotedKey(keys[z]);
        }
    }
    F field;
    // Farm, plane, cave: made once, the line is written every second.
    std::array<std::string, 3> keys;
    std::array<engine::fields::QuotedKey, 3> quoted;
};

// A whole-number field of every zone.
template <auto M>
ZoneField<engine::fields::Field<M>> per_zone(const char* pattern, engine::json_text::Literal dump_key,
                                             long long lo, long long hi) {
    return {pattern, whole<M>(dump_key, lo, hi)};
}

const std::array<ZoneManager*, 3>& managers(const Game& g) {
    return g.zone_managers();
}

// One line of the file.
struct Line {
    std::string marker;  // the key the reader knows the line by
    int tested;          // the reader tests the markers in this order, lowest first
    std::function<void(engine::json_text::Writer&, const Game&)> print;
    std::function<nlohmann::ordered_json(const Game&)> to_json;
    // Returns how many values were refused (each logged).
    std::function<int(Game&, const nlohmann::json&, const std::string& where)> read;
    // A per-zone line's fields under their dump names (zones.<zone>.compost and the like).
    std::function<void(const ZoneManager&, nlohmann::ordered_json&)> dump_zone;
    // A marker that is configuration rather than a fixed key (the first achievement's service
    // identifier), in place of `marker`.
    const std::string& (*marker_of)(const Game&) = nullptr;
    // A per-zone line's check of one of its keys: false for a key it lacks; otherwise `why`
    // says why the value would be refused, empty when it passes.
    std::function<bool(std::string_view key, const nlohmann::json& value, std::string& why)> check_key =
        nullptr;
};

Line player_record_line(int tested) {
    return {"silver",
            tested,
            [](engine::json_text::Writer& w, const Game& g) {
                PLAYER_DATA_FIELDS.print(w, g.Global->player_data);
            },
            [](const Game& g) { return to_json(g.Global->player_data); },
            [](Game& g, const nlohmann::json& line, const std::string&) {
                PlayerData pd;  // the line replaces the record whole: what it lacks takes the start value
                const int refused = read_player_data(line, pd);
                g.Global->set_player_data(pd);
                return refused;
            },
            nullptr};
}

// The fields of every zone in one line: the farm's, then the plane's, then the cave's.
template <class... F>
Line zone_line(int tested, void (*after_read)(ZoneManager&), ZoneField<F>... fields) {
    auto f = std::make_shared<const std::tuple<ZoneField<F>...>>(fields...);
    auto each = [f](auto&& fn) { std::apply([&](const auto&... zf) { (fn(zf), ...); }, *f); };
    Line line{std::get<0>(*f).keys[0], tested, nullptr, nullptr, nullptr, nullptr};
    line.print = [each](engine::json_text::Writer& w, const Game& g) {
        const auto zms = managers(g);
        w.begin_object();
        for (std::size_t z = 0; z < zms.size(); ++z)
            each([&](const auto& zf) {
                zf.quoted[z].print(w, zf.keys[z]);
                zf.field.print_value(w, *zms[z]);
            });
        w.end_object();
    };
    line.to_json = [each](const Game& g) {
        const auto zms = managers(g);
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        for (std::size_t z = 0; z < zms.size(); ++z)
            each([&](const auto& zf) { j[zf.keys[z]] = zf.field.value(*zms[z]); });
        return j;
    };
    line.read = [each, after_read](Game& g, const nlohmann::json& saved, const std::string& where) {
        const auto zms = managers(g);
        int refused = 0;
        for (std::size_t z = 0; z < zms.size(); ++z) {
            each([&](const auto& zf) {
                if (!zf.field.take(saved, *zms[z], where, zf.keys[z])) ++refused;
            });
            if (after_read) after_read(*zms[z]);
        }
        return refused;
    };
    line.dump_zone = [each](const ZoneManager& zone, nlohmann::ordered_json& out) {
        each([&](const auto& zf) { out[std::string(zf.field.key)] = zf.field.value(zone); });
    };
    line.check_key = [each](std::string_view key, const nlohmann::json& value, std::string& why) {
        bool found = false;
        each([&](const auto& zf) {
            for (const std::string& k : zf.keys)
                if (!found && k == key) {
                    found = true;
                    why = engine::fields::refusal(zf.field.check, value).value_or("");
                }
        });
        return found;
    };
    return line;
}

// A record of named entries (booster counts, crop availability, quests, achievements): its
// keys are its own table, so a new booster or achievement is one key where the record is made.
template <class Record>
Line entries_line(std::string marker, int tested, Record& (*record)(const Game&),
                  int (*read)(Game&, const nlohmann::json&, const std::string&) = nullptr) {
    Line line{std::move(marker),
              tested,
              [record](engine::json_text::Writer& w, const Game& g) {
                  w.begin_object();
                  for (const auto& [k, v] : record(g).entries()) w.field_text(k, v);
                  w.end_object();
              },
              [record](const Game& g) { return record(g).to_json(); },
              nullptr,
              nullptr};
    if constexpr (requires(Record & r, const nlohmann::json& j, const std::string& w) { r.read(j, w); }) {
        if (!read) {
            line.read = [record](Game& g, const nlohmann::json& saved, const std::string& where) {
                return record(g).read(saved, where);
            };
            return line;
        }
    }
    line.read = read;
    return line;
}

// The cart line: a null timer is a cart at home, and any other timer one that is away.
// A cart with money on it is away even at 0 seconds: it left in the second before the game
// closed, and taking it for home would let the next sending replace its load.
void cart_after_read(ZoneManager& z) {
    z.travel_flag =
        z.travel_timer != 0 || z.travel_m_silver > 0 || z.travel_m_gold > 0 || z.travel_m_gems > 0;
}

// The file, line by line in the order written. The markers are tested in the order the
// `tested` column gives (a line is known by the first marker it holds).
const std::vector<Line>& file_lines() {
    using Z = ZoneManager;
    static const std::vector<Line> table = [] {
        std::vector<Line> t;
        t.push_back(player_record_line(1));
        t.push_back(zone_line(2, nullptr, per_zone<&Z::compost>("{}_compost", "compost", 0, MAX_COMPOST)));
        t.push_back(zone_line(3, nullptr, per_zone<&Z::shop_level>("{}_shop", "shop_level", 0, 2)));
        t.push_back(zone_line(4, nullptr,
                              per_zone<&Z::worker_assigned_to_compost>(
                                  "comp_{}_worker", "worker_assigned_to_compost", 0, MAX_WORKER_ID)));
        t.push_back(
            zone_line(7, nullptr, per_zone<&Z::compost_level>("{}_compost_level", "compost_level", 0, 2)));
        t.push_back(
            zone_line(8, nullptr, per_zone<&Z::factory_level>("{}_factory_level", "factory_level", -1, 3)));
        t.push_back(zone_line(5, nullptr,
                              per_zone<&Z::worker_assigned_to_factory>(
                                  "fact_{}_worker", "worker_assigned_to_factory", 0, MAX_WORKER_ID)));
        t.push_back(zone_line(
            6, cart_after_read,
            ZoneField("{}_travel_time",
                      whole<&Z::travel_timer>("travel_timer", 0, MAX_SECONDS).null_reads_as_empty()),
            per_zone<&Z::travel_m_silver>("{l}_m_silver", "travel_m_silver", 0, MAX_MONEY),
            per_zone<&Z::travel_m_gold>("{l}_m_gold", "travel_m_gold", 0, MAX_MONEY),
            per_zone<&Z::travel_m_gems>("{l}_m_gems", "travel_m_gems", 0, MAX_MONEY)));
        t.push_back(zone_line(
            9, nullptr, per_zone<&Z::quest_stage>("{}_quest_stage", "quest_stage", -MAX_STAGE, MAX_STAGE)));
        t.push_back(entries_line<Availability>(
            "p_tomato", 10, [](const Game& g) -> Availability& { return g.PlantDatabase->availability; },
            [](Game& g, const nlohmann::json& saved, const std::string&) {
                return g.PlantDatabase->load_availability(saved);
            }));
        t.push_back(entries_line<FlagRecord>(
            "45", 17, [](const Game& g) -> FlagRecord& { return g.QuestManager->quests_complete; }));
        t.push_back(entries_line<CounterRecord>(
            "q_travel_time", 11, [](const Game& g) -> CounterRecord& { return g.Global->tokens_quant; }));
        t.push_back(entries_line<CounterRecord>(
            "travel_time", 12, [](const Game& g) -> CounterRecord& { return g.Global->tokens_timers; }));
        t.push_back(entries_line<CounterRecord>("travel_time_max", 16, [](const Game& g) -> CounterRecord& {
            return g.Global->tokens_timers_max;
        }));
        t.push_back(entries_line<CounterRecord>("bt_farm_shop", 13, [](const Game& g) -> CounterRecord& {
            return g.Global->building_time_buildings;
        }));
        t.push_back(entries_line<FlagRecord>("", 14, [](const Game& g) -> FlagRecord& {
            return g.AchievementManager->achievements_unlocked;
        }));
        t.back().marker_of = [](const Game& g) -> const std::string& {
            return g.AchievementManager->achievements_unlocked.first_key();
        };
        t.push_back(entries_line<CounterRecord>("ach_crops", 15, [](const Game& g) -> CounterRecord& {
            return g.AchievementManager->achievements_progress;
        }));
        return t;
    }();
    return table;
}

// The lines in the order the reader tests their markers.
const std::vector<const Line*>& lines_as_tested() {
    static const std::vector<const Line*> order = [] {
        std::vector<const Line*> o;
        for (const Line& l : file_lines()) o.push_back(&l);
        std::stable_sort(o.begin(), o.end(),
                         [](const Line* a, const Line* b) { return a->tested < b->tested; });
        return o;
    }();
    return order;
}

}  // namespace

void SaveLoadManager::write_player_data(engine::json_text::TextBuffer& out) const {
    engine::json_text::Writer w(out);
    for (const Line& l : file_lines()) {
        l.print(w, game_);
        w.end_line();
    }
}

std::vector<nlohmann::ordered_json> SaveLoadManager::player_data_lines() const {
    std::vector<nlohmann::ordered_json> out;
    out.reserve(file_lines().size());
    for (const Line& l : file_lines()) out.push_back(l.to_json(game_));
    return out;
}

bool SaveLoadManager::apply_player_data_line(const nlohmann::json& line, int* refused) {
    const std::string where = std::string(SAVE_PATH) + file_name(PLAYER_DATA_SAVEFILE_NAME);
    if (line.is_object())
        for (const Line* l : lines_as_tested())
            if (line.contains(l->marker_of ? l->marker_of(game_) : l->marker)) {
                const int n = l->read(game_, line, where);
                if (refused) *refused = n;
                return true;
            }
    engine::log_line("needed keys not found in savefile");
    if (refused) *refused = 1;
    return false;
}

std::optional<SaveLoadManager::ZoneKeyCheck> SaveLoadManager::check_zone_key(std::string_view key,
                                                                             const nlohmann::json& value) {
    std::string why;
    for (const Line& l : file_lines())
        if (l.check_key && l.check_key(key, value, why)) return ZoneKeyCheck{l.marker, why};
    return std::nullopt;
}

bool SaveLoadManager::take_zone_key(std::string_view key, const nlohmann::json& value) {
    std::string why;
    for (const Line& l : file_lines())
        if (l.check_key && l.check_key(key, value, why)) {
            if (!why.empty()) return false;
            l.read(game_, nlohmann::json{{std::string(key), value}},
                   std::string(SAVE_PATH) + file_name(PLAYER_DATA_SAVEFILE_NAME));
            return true;
        }
    return false;
}

void SaveLoadManager::dump_zone_fields(const ZoneManager& zone, nlohmann::ordered_json& out) {
    for (const Line& l : file_lines())
        if (l.dump_zone) l.dump_zone(zone, out);
}

bool SaveLoadManager::Load_player_Data() {
    const std::string name = file_name(PLAYER_DATA_SAVEFILE_NAME);
    const bool existed = game_.services().files->exists(name);
    // Room for a line that came twice (the later counts); many more are no file of ours.
    const auto lines = read_lines(PLAYER_DATA_SAVEFILE_NAME, 2 * file_lines().size());
    loaded_ = true;
    if (!lines) {
        // The first start: the first free chest comes ten minutes in.
        if (!existed) game_.Global->player_data.rewarded_timer = Global::REWARDED_CHEST_TIMER;
        return false;
    }
    int refused = 0;
    for (const auto& line : *lines) {
        int n = 0;
        apply_player_data_line(line, &n);
        refused += n;
    }
    note_refused(PLAYER_DATA_SAVEFILE_NAME, refused);
    return true;
}

}  // namespace orvik
