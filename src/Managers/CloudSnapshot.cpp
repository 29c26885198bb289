/*
 * Turns the running game into one flat dictionary and takes such a dictionary apart again, both
 * directions driven by the same prefix table. form_dictionary walks the table and writes the keys
 * of each record behind their prefix. check goes the other way: it copies the game's records,
 * sends each key by its longest matching prefix to a field, counter, flag or staged record, then
 * tests the staged plots, slots and workers. Values land only in the returned Checked, so a
 * refusal at any point leaves nothing half applied, and the caller does the applying.
 */
#include "Managers/CloudSnapshot.h"

#include <algorithm>
#include <string_view>

#include "Managers/AchievementManager.h"
#include "Managers/FactoryManager.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/PlantDatabase.h"
#include "Managers/QuestManager.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/WorkersManager.h"
#include "Managers/ZoneManager.h"
#include "Records/factorySlot.h"
#include "Records/plotData.h"
#include "engine/SafeJson.h"

namespace orvik::cloud {

namespace {

namespace sj = engine::safe_json;
using engine::fields::Check;

// Where the values of a prefix live.
enum class Target {
    settings,
    player_data,
    building_time_buildings,
    tokens_quant,
    tokens_timers,
    tokens_timers_max,
    zone_line,  // one per-zone line of "pd.frm", named by its marker
    availability,
    quests_complete,
    achievements_unlocked,
    achievements_progress,
    plots,
    workers,
    slots,
};

// One row of the table that both directions share. A kind of value added here needs a case in the
// switch of form_dictionary and in that of check, or it travels one way only.
struct Prefix {
    std::string_view text;
    Target target;
    // Null except in zone_line rows, and read only in the zone_line cases. A new row of that kind
    // must set it, since form_dictionary passes it to contains().
    const char* line_marker = nullptr;
};

// In the order the dictionary is formed.
constexpr Prefix PREFIXES[] = {
    {"settings_", Target::settings},
    {"player_data_", Target::player_data},
    {"building_time_buildings_", Target::building_time_buildings},
    {"tokens_quant_", Target::tokens_quant},
    {"tokens_timers_", Target::tokens_timers},
    {"tokens_timers_max_", Target::tokens_timers_max},
    {"compost_dict_", Target::zone_line, "farm_compost"},
    {"compost_level_dict_", Target::zone_line, "farm_compost_level"},
    {"factory_level_dict_", Target::zone_line, "farm_factory_level"},
    {"travel_time_dict_", Target::zone_line, "farm_travel_time"},
    {"shop_dict_", Target::zone_line, "farm_shop"},
    {"compost_workers_", Target::zone_line, "comp_farm_worker"},
    {"factory_workers_", Target::zone_line, "fact_farm_worker"},
    {"client_arrive_timers_", Target::zone_line, "farm_quest_stage"},
    {"pdb_availability_", Target::availability},
    {"quest_complete_", Target::quests_complete},
    {"ach_man_ach_unlocked_", Target::achievements_unlocked},
    {"ach_man_ach_progress_", Target::achievements_progress},
    {"node_data_", Target::plots},
    {"worker_data_", Target::workers},
    {"factory_data_", Target::slots},
};

// The roster entry's keys ("wrkrs.frm").
const Check WORKER_ID{Check::Kind::whole, false, 0, 1'000'000, 0, 0, 0};
const Check WORKER_LEVEL{Check::Kind::whole, false, 0, 1'000, 0, 0, 0};
const Check WORKER_ZONE{Check::Kind::text, false, 0, 0, 0, 0, 64};
const Check WORKER_AVAILABLE{Check::Kind::boolean, false, 0, 0, 0, 0, 0};
// Null means that a roster entry has no such key, and stage() then passes the value over instead
// of refusing the snapshot.
const Check* worker_check(std::string_view key) {
    if (key == "ID") return &WORKER_ID;
    if (key == "level") return &WORKER_LEVEL;
    if (key == "zone") return &WORKER_ZONE;
    if (key == "available") return &WORKER_AVAILABLE;
    return nullptr;
}

// The longest prefix the key starts with ("tokens_timers_max_" before "tokens_timers_").
const Prefix* prefix_of(std::string_view key) {
    // Several prefixes can match one key, so the walk does not stop at the first.
    // "tokens_timers_max_x" starts with both "tokens_timers_" (14 characters) and
    // "tokens_timers_max_" (18); the longer wins whatever the order of the rows. Taking the
    // shorter would look for a timer called "max_x".
    const Prefix* best = nullptr;
    for (const Prefix& p : PREFIXES)
        if (key.substr(0, p.text.size()) == p.text && (!best || p.text.size() > best->text.size())) best = &p;
    return best;
}

// A value as its check reads it: a whole number given as 2.0 becomes 2.
nlohmann::json normalised(const Check& c, const nlohmann::json& v) {
    // The dereference relies on stage() having put the value through refusal() with the same check
    // first. The conversion matters later: each_once compares only numbers of integer type, so an
    // ID left as 2.0 would slip past it.
    if (c.kind == Check::Kind::whole && !v.is_null()) return *sj::to_integer(v);
    return v;
}

// For records that carry to_json() as a member; Settings and PlayerData go through the free
// to_json() instead.
template <class Record>
nlohmann::ordered_json entries_json(const Record& r) {
    return r.to_json();
}

// Sets one key of a record copy when the record has it; a key it lacks is ignored.
template <class Table, class Record>
bool take_field(const Table& table, Record& record, const std::string& key, const nlohmann::json& v,
                std::string& why) {
    // A return inside the lambda leaves only the lambda, so the verdict is carried out through ok.
    bool ok = true;
    table.with(key, [&](const auto& f) {
        if (auto refused = engine::fields::refusal(f.check, v)) {
            why = "\"" + key + "\" is not " + *refused;
            ok = false;
            return;
        }
        // take() reads from an object by key, so the single value is wrapped in a one-key object.
        // It runs only once refusal() has passed the value, so a refused one never reaches the
        // record.
        f.take(nlohmann::json{{key, v}}, record, "cloud snapshot");
    });
    return ok;
}

// The upper bound belongs to each counter and comes from the record itself; no bound means that
// the record lacks the key, which is then ignored. With a bound of 100, the values 0 to 100 are
// taken, while 101 or -1 refuses the whole snapshot.
bool take_counter(CounterRecord& record, const std::string& key, const nlohmann::json& v, std::string& why) {
    const auto max = record.max_of(key);
    if (!max) return true;
    // Held to the counter's own table, as the save file's reader holds it.
    const auto n = sj::to_integer(v, 0, *max);
    if (!n) {
        why = "\"" + key + "\" is not a whole number from 0 to " + std::to_string(*max);
        return false;
    }
    record.set(key, *n);
    return true;
}

// Works on anything with contains_key() and set(), which the wrappers Flags and Crops supply. Only
// the JSON values true and false pass: 0, 1 and "true" are refused, not converted.
template <class Record>
bool take_flag(Record& record, const std::string& key, const nlohmann::json& v, std::string& why) {
    if (!record.contains_key(key)) return true;
    if (!v.is_boolean()) {
        why = "\"" + key + "\" is not true or false";
        return false;
    }
    record.set(key, v.get<bool>());
    return true;
}

// FlagRecord and Availability say "has" and "contains".
struct Flags {
    // A reference, so set() writes straight into the record of Checked that the wrapper was built
    // around. The same holds for Crops.
    FlagRecord& r;
    bool contains_key(const std::string& k) const { return r.has(k); }
    void set(const std::string& k, bool v) { r.set(k, v); }
};
struct Crops {
    Availability& r;
    bool contains_key(const std::string& k) const { return r.contains(k); }
    void set(const std::string& k, bool v) { r.set(k, v); }
};

// "3_plot_state" -> position 3 and key "plot_state". The position is written in decimal from 0
// without leading zeros; anything else is no position.
std::optional<std::pair<std::size_t, std::string>> position_of(std::string_view rest) {
    // At most six characters may stand before the first underscore, which keeps n below 1,000,000
    // and clear of overflow. "_ID" (cut at 0), "1234567_ID" (cut at 7) and a text without an
    // underscore all give nothing.
    const auto cut = rest.find('_');
    if (cut == std::string_view::npos || cut == 0 || cut > 6) return std::nullopt;
    const std::string_view digits = rest.substr(0, cut);
    // "0_ID" passes but "03_ID" does not, so each position has a single spelling and two different
    // keys cannot write the same field of one record.
    if (digits.size() > 1 && digits[0] == '0') return std::nullopt;
    std::size_t n = 0;
    // For "12_level" n goes 0, 1, 12 and the key is "level". Only the first underscore divides, so
    // underscores in the key itself survive.
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<std::size_t>(c - '0');
    }
    return std::make_pair(n, std::string(rest.substr(cut + 1)));
}

// Stages one key of a plot, worker or slot record.
template <std::size_t N>
bool stage(std::array<nlohmann::json, N>& staged, std::string_view rest, const nlohmann::json& v,
           const Check* (*check_of)(std::string_view), std::string& why) {
    // A malformed position refuses the snapshot, while a well-formed one past the end, or a key
    // the record does not know, is passed over with true.
    const auto pos = position_of(rest);
    if (!pos) {
        why = "no record position in \"" + std::string(rest) + "\"";
        return false;
    }
    const auto& [n, key] = *pos;
    // Positions run from 0 to N - 1: of the 21 plots, position 20 is staged and 21 is dropped. The
    // test must come before staged[n] is touched, as the array does not check its index.
    if (n >= N) return true;  // beyond what a snapshot holds
    const Check* c = check_of(key);
    if (!c) return true;
    if (auto refused = engine::fields::refusal(*c, v)) {
        why = "record " + std::to_string(n) + ": \"" + key + "\" is not " + *refused;
        return false;
    }
    // The object is made only when a value has passed its check, so a position that received
    // nothing but unknown keys stays null and the later passes skip it.
    if (staged[n].is_null()) staged[n] = nlohmann::json::object();
    staged[n][key] = normalised(*c, v);
    return true;
}

// The !found test keeps the first match while the walk goes on. The result points into the field
// that for_each() hands over, so that field must be the table's own and outlive the call.
template <class Table>
const Check* table_check(const Table& table, std::string_view key) {
    const Check* found = nullptr;
    table.for_each([&](const auto& f) {
        if (!found && f.key == key) found = &f.check;
    });
    return found;
}
// A plain function with this signature, because stage() takes its rules through a function
// pointer; slot_check does the same for factory slots.
const Check* plot_check(std::string_view key) {
    return table_check(PLOT_FIELDS, key);
}
const Check* slot_check(std::string_view key) {
    return table_check(FACTORY_SLOT_FIELDS, key);
}

// Nothing comes back in three cases: the key is absent, its value is no string, or the word names
// no zone. The callers treat these alike, except that slot_fits lets an empty word through.
std::optional<Zone> zone_named(const nlohmann::json& rec, const char* key) {
    const auto it = rec.find(key);
    return it != rec.end() && it->is_string() ? zone_from_word(it->get<std::string>()) : std::nullopt;
}

// A staged plot must be one of the world's, and its crop one of its zone's.
bool plot_fits(const Game& game, const nlohmann::json& rec, std::string& why) {
    // The keys of a record arrive one by one, so any of them may be missing; without these three
    // the plot cannot be placed.
    const auto zone = zone_named(rec, "zone_ID");
    if (!zone || !rec.contains("ID") || !rec.contains("plot_state")) {
        why = "a plot without its zone, number or state";
        return false;
    }
    // Relies on stage() having held the ID to its rule in PLOT_FIELDS, since get() throws on a
    // value of the wrong type, such as a string.
    const int id = rec["ID"].get<int>();
    if (!game.zone_manager(*zone).get_plot_data_by_ID(id)) {
        why = "no plot " + std::to_string(id) + " in " + zone_word(*zone);
        return false;
    }
    // A plant_ID that is missing, null or empty means no crop, which fits every zone. A named crop
    // must exist and belong to the plot's own zone.
    const std::string crop =
        rec.contains("plant_ID") && rec["plant_ID"].is_string() ? rec["plant_ID"].get<std::string>() : "";
    if (!crop.empty()) {
        const plant_resource* plant = game.PlantDatabase->get_plant_by_id(crop);
        if (!plant || plant->zone_ID != *zone) {
            why = "plot " + std::to_string(id) + " of " + zone_word(*zone) + " grows no " + crop;
            return false;
        }
    }
    return true;
}

// A staged slot is one of the eight of its zone (or of none, never chosen), making a recipe
// of that zone.
bool slot_fits(const Game& game, const nlohmann::json& rec, std::string& why) {
    const auto zone = zone_named(rec, "zone");
    // zone_named() gives nothing for an empty word, so that case is told apart here from a wrong
    // one. Such a slot passes only without a product, as the recipe test below needs a zone.
    const bool no_zone = rec.contains("zone") && rec["zone"] == "";
    if ((!zone && !no_zone) || !rec.contains("ID")) {
        why = "a factory slot without its zone or number";
        return false;
    }
    // Kept as long long, so the range test sees the number before anything could narrow it to int.
    const long long id = rec["ID"].get<long long>();
    if (id < 1 || id > ZoneManager::FACTORY_SLOT_COUNT) {
        why = "no factory slot " + std::to_string(id);
        return false;
    }
    const std::string product = rec.contains("productID") ? rec["productID"].get<std::string>() : "";
    if (!product.empty()) {
        // The order of the tests matters: !zone and !recipe come first, so neither is dereferenced
        // when empty.
        const Factory_Item_class* recipe = game.FactoryManager->get_recipe_by_id(product);
        if (!zone || !recipe || recipe->zone != *zone) {
            why = "factory slot " + std::to_string(id) + " makes no " + product + " there";
            return false;
        }
    }
    return true;
}

// Unlike a plot or a slot, a worker is not compared with the game: a known zone and a number are
// enough, and "level" and "available" may be missing.
bool worker_fits(const nlohmann::json& rec, std::string& why) {
    if (!zone_named(rec, "zone") || !rec.contains("ID")) {
        why = "a worker without its zone or number";
        return false;
    }
    return true;
}

// The records of one kind name each plot, slot or worker once: the save files' readers would
// refuse a second record of the same one.
bool each_once(const auto& staged, const char* zone_key, std::string& why) {
    // A linear search is enough here, the largest staged array having 27 positions.
    std::vector<std::pair<std::string, long long>> seen;
    for (const nlohmann::json& rec : staged) {
        if (!rec.is_object()) continue;
        const auto zone = rec.find(zone_key);
        const auto number = rec.find("ID");
        // Records of the empty zone are left out, so several never-chosen slots may share a number
        // without counting as duplicates.
        if (zone == rec.end() || !zone->is_string() || *zone == "" || number == rec.end() ||
            !number->is_number_integer())
            continue;
        // Zone and number together identify a record, so number 1 may occur once in each zone.
        const std::pair<std::string, long long> id{zone->get<std::string>(), number->get<long long>()};
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) {
            why = "two records of " + id.first + " " + std::to_string(id.second);
            return false;
        }
        seen.push_back(id);
    }
    return true;
}

}  // namespace

// ordered_json keeps keys in the order they are inserted, so the row order of PREFIXES decides the
// order of the result.
nlohmann::ordered_json form_dictionary(const Game& game) {
    nlohmann::ordered_json dict = nlohmann::ordered_json::object();
    const auto put = [&](std::string_view prefix, const nlohmann::ordered_json& record) {
        for (const auto& [key, value] : record.items()) dict[std::string(prefix) + key] = value;
    };
    // The place in the list becomes part of the prefix: the "level" of the second worker is
    // written as "worker_data_1_level". The number is not the record's ID, which travels as a key
    // of its own.
    const auto put_list = [&](std::string_view prefix, const auto& records) {
        for (std::size_t n = 0; n < records.size(); ++n)
            put(std::string(prefix) + std::to_string(n) + "_", nlohmann::ordered_json(records[n]));
    };
    const Global& g = *game.Global;
    // Fetched once before the loop, because eight rows of the table search the same lines.
    const auto lines = game.SaveLoadManager->player_data_lines();
    for (const Prefix& p : PREFIXES) {
        switch (p.target) {
            case Target::settings:
                put(p.text, to_json(g.settings));
                break;
            case Target::player_data:
                put(p.text, to_json(g.player_data));
                break;
            case Target::building_time_buildings:
                put(p.text, entries_json(g.building_time_buildings));
                break;
            case Target::tokens_quant:
                put(p.text, entries_json(g.tokens_quant));
                break;
            case Target::tokens_timers:
                put(p.text, entries_json(g.tokens_timers));
                break;
            case Target::tokens_timers_max:
                put(p.text, entries_json(g.tokens_timers_max));
                break;
            case Target::zone_line:
                // A line is recognised by a key it holds, not by its place. contains() compares
                // whole keys, so the marker "farm_compost" does not pick a line that has only
                // "farm_compost_level".
                for (const auto& line : lines)
                    if (line.contains(p.line_marker)) put(p.text, line);
                break;
            case Target::availability:
                put(p.text, game.PlantDatabase->availability.to_json());
                break;
            case Target::quests_complete:
                put(p.text, entries_json(game.QuestManager->quests_complete));
                break;
            case Target::achievements_unlocked:
                put(p.text, entries_json(game.AchievementManager->achievements_unlocked));
                break;
            case Target::achievements_progress:
                put(p.text, entries_json(game.AchievementManager->achievements_progress));
                break;
            case Target::plots:
                put_list(p.text, game.SaveLoadManager->gather_save_data());
                break;
            case Target::workers:
                put_list(p.text, game.WorkersManager->get_save_data());
                break;
            case Target::slots:
                put_list(p.text, game.SaveLoadManager->gather_factory_data());
                break;
        }
    }
    return dict;
}

// Works in three passes: single values, then each staged record as a whole, then duplicates. The
// second has to wait for the first to end, because a plot's "ID" may be read before its "zone_ID".
std::optional<Checked> check(const Game& game, const nlohmann::json& dict, std::string& why) {
    if (!dict.is_object()) {
        why = "the snapshot is not a dictionary";
        return std::nullopt;
    }
    const Global& g = *game.Global;
    // The order must follow the members of Checked. Several neighbours are of type CounterRecord,
    // so swapping two of them would still compile and mix up their values. The last four start
    // with no zone keys and with null at every position.
    Checked c{g.settings,
              g.player_data,
              g.building_time_buildings,
              g.tokens_quant,
              g.tokens_timers,
              g.tokens_timers_max,
              game.PlantDatabase->availability,
              game.QuestManager->quests_complete,
              game.AchievementManager->achievements_unlocked,
              game.AchievementManager->achievements_progress,
              {},
              {},
              {},
              {}};
    for (const auto& [key, v] : dict.items()) {
        const Prefix* p = prefix_of(key);
        if (!p) continue;  // a key of no prefix is not ours
        const std::string rest = key.substr(p->text.size());
        bool ok = true;
        switch (p->target) {
            case Target::settings:
                ok = take_field(SETTINGS_FIELDS, c.settings, rest, v, why);
                break;
            case Target::player_data:
                ok = take_field(PLAYER_DATA_FIELDS, c.player_data, rest, v, why);
                break;
            case Target::building_time_buildings:
                ok = take_counter(c.building_time_buildings, rest, v, why);
                break;
            case Target::tokens_quant:
                ok = take_counter(c.tokens_quant, rest, v, why);
                break;
            case Target::tokens_timers:
                ok = take_counter(c.tokens_timers, rest, v, why);
                break;
            case Target::tokens_timers_max:
                ok = take_counter(c.tokens_timers_max, rest, v, why);
                break;
            case Target::zone_line: {
                const auto k = SaveLoadManager::check_zone_key(rest, v);
                // This break leaves the switch with ok still true: an unknown key, or one whose
                // line is not the one its prefix names, is passed over without a refusal.
                if (!k || k->line_marker != p->line_marker) break;
                if (!k->refusal.empty()) {
                    why = "\"" + rest + "\" is not " + k->refusal;
                    ok = false;
                    break;
                }
                // These lines have no record copy in Checked, so key and value are kept as they
                // came, and load_from_cloud hands each pair to take_zone_key().
                c.zone_keys.emplace_back(rest, v);
                break;
            }
            case Target::availability: {
                // The wrapper needs a name because take_flag() takes its record by non-const
                // reference, which cannot bind to a temporary.
                Crops crops{c.availability};
                ok = take_flag(crops, rest, v, why);
                break;
            }
            case Target::quests_complete: {
                Flags flags{c.quests_complete};
                ok = take_flag(flags, rest, v, why);
                break;
            }
            case Target::achievements_unlocked: {
                Flags flags{c.achievements_unlocked};
                ok = take_flag(flags, rest, v, why);
                break;
            }
            case Target::achievements_progress:
                ok = take_counter(c.achievements_progress, rest, v, why);
                break;
            case Target::plots:
                ok = stage(c.plot_data_arr, rest, v, &plot_check, why);
                break;
            case Target::workers:
                ok = stage(c.workers_data_arr, rest, v, &worker_check, why);
                break;
            case Target::slots:
                ok = stage(c.factory_data_arr, rest, v, &slot_check, why);
                break;
        }
        if (!ok) {
            // The helpers see only the part behind the prefix, so the full key is put in front
            // here. The first refusal ends the check.
            why = key + ": " + why;
            return std::nullopt;
        }
    }
    // Gaps are allowed: with only positions 0 and 5 filled, the others are null and skipped.
    for (std::size_t n = 0; n < c.plot_data_arr.size(); ++n)
        if (!c.plot_data_arr[n].is_null() && !plot_fits(game, c.plot_data_arr[n], why)) {
            why = "node_data_" + std::to_string(n) + ": " + why;
            return std::nullopt;
        }
    for (std::size_t n = 0; n < c.factory_data_arr.size(); ++n)
        if (!c.factory_data_arr[n].is_null() && !slot_fits(game, c.factory_data_arr[n], why)) {
            why = "factory_data_" + std::to_string(n) + ": " + why;
            return std::nullopt;
        }
    for (std::size_t n = 0; n < c.workers_data_arr.size(); ++n)
        if (!c.workers_data_arr[n].is_null() && !worker_fits(c.workers_data_arr[n], why)) {
            why = "worker_data_" + std::to_string(n) + ": " + why;
            return std::nullopt;
        }
    // Runs last, when every staged record is known to have its number and an accepted zone. The
    // reason names the doubled record itself, so no position is added.
    if (!each_once(c.plot_data_arr, "zone_ID", why) || !each_once(c.factory_data_arr, "zone", why) ||
        !each_once(c.workers_data_arr, "zone", why))
        return std::nullopt;
    return c;
}

}  // namespace orvik::cloud
