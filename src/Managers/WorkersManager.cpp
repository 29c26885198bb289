/*
 * Keeps one list of workers for all zones, filled from record files and then overlaid with the
 * saved level and hired flag. A worker is identified by zone and ID together, and nearly all
 * methods go through that lookup or a filter by zone. Hiring and levelling change the list first
 * and write the save afterwards. Where a worker is posted is not stored here: assign_worker()
 * passes the request to the zone manager, and dump() asks it for the post.
 */
#include "Managers/WorkersManager.h"

#include "Items/RecordFiles.h"
#include "Managers/AchievementManager.h"
#include "Managers/DataDir.h"
#include "Managers/Game.h"
#include "Managers/Operations.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/ZoneManager.h"
#include "engine/Log.h"
#include "engine/SafeJson.h"

namespace orvik {

void WorkersManager::start() {
    // The roster has to come first, because saved entries are matched against workers already in
    // the list; with an empty list they would all be refused.
    load_from(game_.services().data_dir + "/" + WORKERS_FOLDER);
    load_saved_roster();
}

void WorkersManager::load_saved_roster() {
    // load_save_data() runs first, and its count of refused entries and values is noted under the
    // workers file's name.
    game_.SaveLoadManager->note_refused(SaveLoadManager::WORKERS_SAVEFILE_NAME,
                                        load_save_data(game_.SaveLoadManager->load_Workers_data()));
}

void WorkersManager::load_from(const std::string& folder) {
    if (loaded_) return;
    // Set before reading, so a folder that yields no workers still counts as the load. If a test
    // has loaded its own folder, start() keeps that roster and still applies the saved workers to
    // it.
    loaded_ = true;
    for_each_record_file(folder, [&](const std::string& file, const nlohmann::json& record) {
        const std::string context = "worker file " + file;
        std::string error;
        auto w = worker_from_json(record, context, error);
        if (!w) {
            engine::log_line(context + ": " + error + ", skipped");
            return;
        }
        // The first file with a given zone and ID wins. A second one could not be reached by
        // get_worker_by_id(), which stops at the first match, yet it would show up in the zone
        // lists.
        if (get_worker_by_id(w->zone, w->ID)) {
            engine::log_line(context + ": worker " + std::to_string(w->ID) + " of " + zone_word(w->zone) +
                             " is already in the roster, skipped");
            return;
        }
        workers.push_back(std::move(*w));
    });
}

// IDs are unique within a zone only: two zones may both have a worker 3, so the zone is part of
// the match. The pointer leads into `workers` and must not be kept across anything that adds to or
// reorders that vector.
c_worker* WorkersManager::get_worker_by_id(Zone z_ID, int worker_id) {
    for (auto& w : workers)
        if (w.ID == worker_id && w.zone == z_ID) return &w;
    return nullptr;
}

const c_worker* WorkersManager::get_worker_by_id(Zone z_ID, int worker_id) const {
    for (const auto& w : workers)
        if (w.ID == worker_id && w.zone == z_ID) return &w;
    return nullptr;
}

// The pointers lead into `workers`, so use the list before the roster changes size.
std::vector<const c_worker*> WorkersManager::get_workers_by_zone(Zone zone_id) const {
    std::vector<const c_worker*> out;
    for (const auto& w : workers)
        if (w.zone == zone_id) out.push_back(&w);
    return out;
}

std::vector<const c_worker*> WorkersManager::get_available_workers_by_zone(Zone zone_id) const {
    std::vector<const c_worker*> out;
    // `available` means hired: hire_worker() sets it, and assign_worker() refuses a worker without
    // it.
    for (const auto& w : workers)
        if (w.zone == zone_id && w.available) out.push_back(&w);
    return out;
}

int WorkersManager::worker_level(Zone zone, int worker_id) const {
    const c_worker* w = get_worker_by_id(zone, worker_id);
    return w ? w->level : 0;
}

// Neither the price nor level_req is looked at here, and no money is taken; a caller that wants
// them applied has to do so itself.
bool WorkersManager::hire_worker(Zone z_ID, int w_ID) {
    c_worker* w = get_worker_by_id(z_ID, w_ID);
    if (!w) {
        engine::log_line("hire_worker: no worker " + std::to_string(w_ID) + " in " + zone_word(z_ID));
        return false;
    }
    // A second hire would count the same worker twice for the achievements.
    if (w->available) {
        engine::log_line("hire_worker: worker " + std::to_string(w_ID) + " of " + zone_word(z_ID) +
                         " is hired already");
        return false;
    }
    // The flag is set before save(), which is handed no data, so the roster must already hold the
    // change.
    w->available = true;
    game_.AchievementManager->increment_achievement(AchievementManager::ACH_WORKERS, 1);
    save();
    return true;
}

// Like hire_worker(), this charges nothing. A worker one below max_level goes up once, and the
// next call is refused with the level unchanged.
bool WorkersManager::levelup_worker(Zone z_ID, int w_ID) {
    c_worker* w = get_worker_by_id(z_ID, w_ID);
    if (!w) {
        engine::log_line("levelup_worker: no worker " + std::to_string(w_ID) + " in " + zone_word(z_ID));
        return false;
    }
    // Above the top level a worker would have no look and no place in the rules' tables.
    if (w->level >= max_level) {
        engine::log_line("levelup_worker: worker " + std::to_string(w_ID) + " of " + zone_word(z_ID) +
                         " is at the top level");
        return false;
    }
    w->level += 1;
    save();
    return true;
}

bool WorkersManager::assign_worker(int w_ID, Zone z_ID, int p_ID) {
    // Looked up by zone and ID, so a worker cannot be posted through another zone's manager. That
    // manager has the last word on the place, and its answer is the result.
    const c_worker* w = get_worker_by_id(z_ID, w_ID);
    if (!w || !w->available) {
        engine::log_line("assign_worker: worker " + std::to_string(w_ID) + " of " + zone_word(z_ID) +
                         " is not hired");
        return false;
    }
    save();
    return game_.zone_manager(z_ID).assign_worker_to_plot(w_ID, p_ID);
}

std::vector<nlohmann::ordered_json> WorkersManager::get_save_data() const {
    std::vector<nlohmann::ordered_json> out;
    out.reserve(workers.size());
    // The values go in by position, in WorkerEntry's order of ID, level, zone and available;
    // swapping two would put them under the wrong keys.
    for (const auto& w : workers)
        out.push_back(WORKER_FIELDS.to_json({w.ID, w.level, zone_word(w.zone), w.available}));
    return out;
}

int WorkersManager::load_save_data(const std::optional<std::vector<nlohmann::json>>& data) {
    // No saved data is not an error: the roster stays as the record files made it, and nothing
    // counts as refused.
    if (!data) return 0;
    int refused = 0;
    for (const auto& entry : *data) {
        if (!entry.is_object()) continue;
        // A missing key is read as null. The ID must lie between 1 and MAX_ID, so an entry with ID
        // 0 finds no worker and is logged and counted below.
        const auto id =
            engine::safe_json::to_integer(entry.value("ID", nlohmann::json()), 1, c_worker::MAX_ID);
        const auto word = engine::safe_json::to_text(entry.value("zone", nlohmann::json()), 16);
        const auto zone = word ? zone_from_word(*word) : std::nullopt;
        c_worker* w = id && zone ? get_worker_by_id(*zone, static_cast<int>(*id)) : nullptr;
        if (!w) {
            engine::log_line("saved worker " + engine::safe_json::dump_line(entry).substr(0, 200) +
                             " is not in the roster; ignored");
            ++refused;
            continue;
        }
        // Starts from the worker's present values, so a field that read() leaves alone keeps what
        // the roster had.
        WorkerEntry e{w->ID, w->level, zone_word(w->zone), w->available};
        refused += WORKER_FIELDS.read(entry, e,
                                      "saved worker " + std::to_string(w->ID) + " of " + zone_word(w->zone));
        // Only these two are copied back; ID and zone were the key that found the worker.
        w->level = e.level;
        w->available = e.available;
    }
    return refused;
}

void WorkersManager::save() {
    game_.SaveLoadManager->Save_Workers_Data();
}

void WorkersManager::dump(nlohmann::json& out) const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& w : workers) {
        nlohmann::json entry = WORKER_FIELDS.to_json({w.ID, w.level, zone_word(w.zone), w.available});
        // Having no post is normal, for instance for a worker not yet hired, and is written as
        // null.
        const auto post = game_.zone_manager(w.zone).get_plot_id_for_worker(w.ID);
        entry["post"] = post ? nlohmann::json(*post) : nlohmann::json();
        list.push_back(std::move(entry));
    }
    out["workers"] = std::move(list);
}

namespace {
// The price is a plain list in the order silver, gold, gems.
nlohmann::json worker_json(const c_worker& w) {
    return {{"ID", w.ID},
            {"zone", zone_word(w.zone)},
            {"name", w.name},
            {"level", w.level},
            {"available", w.available},
            {"level_req", w.level_req},
            {"price", {w.price().silver, w.price().gold, w.price().gems}}};
}
nlohmann::json id_list(const std::vector<const c_worker*>& list) {
    // An empty list is answered with null and not with [], so callers of the zone operations must
    // expect both null and an array.
    if (list.empty()) return nullptr;
    nlohmann::json ids = nlohmann::json::array();
    for (const c_worker* w : list) ids.push_back(w->ID);
    return ids;
}
}  // namespace

void WorkersManager::register_operations(Operations& ops) {
    // The lambdas keep `this`, so the operations must not be called once the manager is gone.
    ops.bind("WorkersManager.get_worker_by_id", [this](Zone zone, int id) {
        const c_worker* w = get_worker_by_id(zone, id);
        return w ? worker_json(*w) : nlohmann::json();
    });
    ops.bind("WorkersManager.get_workers_by_zone",
             [this](Zone zone) { return id_list(get_workers_by_zone(zone)); });
    ops.bind("WorkersManager.get_available_workers_by_zone",
             [this](Zone zone) { return id_list(get_available_workers_by_zone(zone)); });
    ops.bind("WorkersManager.hire_worker", &WorkersManager::hire_worker, *this);
    ops.bind("WorkersManager.levelup_worker", &WorkersManager::levelup_worker, *this);
    ops.bind("WorkersManager.assign_worker", &WorkersManager::assign_worker, *this);
}

}  // namespace orvik
