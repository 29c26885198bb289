// "cfg.frm", "dt.frm" and "wrkrs.frm": the settings, the date of the last daily check and
// the worker roster.
#include "Client_Worker_nodes/c_worker.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/WorkersManager.h"
#include "engine/FieldTable.h"
#include "engine/Log.h"
#include "engine/SafeJson.h"

namespace orvik {

namespace sj = engine::safe_json;

namespace {
// Both files are written as one line; a few more are read as before, the last one counting.
constexpr std::size_t MAX_ONE_LINE_FILE_LINES = 16;
}  // namespace

nlohmann::ordered_json SaveLoadManager::configure_line() const {
    return to_json(game_.Global->settings);
}

void SaveLoadManager::Load_configure() {
    const auto lines = read_lines(CONFIGURE_SAVEFILE_NAME, MAX_ONE_LINE_FILE_LINES);
    if (!lines) return;
    int refused = 0;
    for (const auto& line : *lines) {
        if (!line.contains("sfx")) {
            engine::log_line(std::string(SAVE_PATH) + file_name(CONFIGURE_SAVEFILE_NAME) +
                             ": a line without \"sfx\" skipped");
            ++refused;
            continue;
        }
        Settings s;  // replaces the settings whole: what the line lacks takes the start value
        refused += read_settings(line, s);
        game_.Global->set_settings(s);
    }
    note_refused(CONFIGURE_SAVEFILE_NAME, refused);
}

namespace {

// "dt.frm": the date and time of the last daily check. The check compares whole dates, so a
// line counts only with its year, month and day.
constexpr auto DATE_FIELDS = [] {
    using namespace engine::fields;
    using engine::Date;
    return table(whole<&Date::year>("year", 1, 99999), whole<&Date::month>("month", 1, 12),
                 whole<&Date::day>("day", 1, 31), whole<&Date::hour>("hour", 0, 23),
                 whole<&Date::minute>("minute", 0, 59), whole<&Date::second>("second", 0, 60));
}();

}  // namespace

std::optional<nlohmann::ordered_json> SaveLoadManager::date_line() const {
    const auto& d = game_.Global->date_kept;
    if (!d) return std::nullopt;
    return DATE_FIELDS.to_json(*d);
}

void SaveLoadManager::Load_date() {
    const auto lines = read_lines(DATE_SAVEFILE_NAME, MAX_ONE_LINE_FILE_LINES);
    if (!lines) return;
    const std::string where = std::string(SAVE_PATH) + file_name(DATE_SAVEFILE_NAME);
    int refused = 0;
    for (const auto& line : *lines) {
        engine::Date d;
        bool date = line.contains("year") && line.contains("month") && line.contains("day");
        for (const char* key : {"year", "month", "day"})
            DATE_FIELDS.with(key, [&](const auto& f) { date = date && f.take(line, d, where); });
        if (!date) {
            engine::log_line(where + ": a line without a whole date skipped");
            ++refused;
            continue;
        }
        refused += DATE_FIELDS.read(line, d, where);
        game_.Global->loaded_date = d;  // the last such line counts
    }
    note_refused(DATE_SAVEFILE_NAME, refused);
}

std::vector<nlohmann::ordered_json> SaveLoadManager::worker_lines() const {
    return game_.WorkersManager->get_save_data();
}

std::optional<std::vector<nlohmann::json>> SaveLoadManager::load_Workers_data() {
    auto lines = read_lines(WORKERS_SAVEFILE_NAME, game_.WorkersManager->workers.size());
    if (!lines) return std::nullopt;
    int refused = 0;
    std::vector<nlohmann::json> out;
    const std::string where = std::string(SAVE_PATH) + file_name(WORKERS_SAVEFILE_NAME);
    for (std::size_t i = 0; i < lines->size(); ++i) {
        const nlohmann::json& rec = (*lines)[i];
        const std::string context = where + " record " + std::to_string(i + 1);
        // The roster matches an entry by its ID and zone: without both it names no worker.
        WorkerEntry e;
        bool named = rec.contains("ID") && rec.contains("zone");
        for (const char* key : {"ID", "zone"})
            WORKER_FIELDS.with(key, [&](const auto& f) { named = f.take(rec, e, context) && named; });
        if (!named || !zone_from_word(e.zone)) {
            engine::log_line(context + " skipped");
            ++refused;
            continue;
        }
        // What passes its check goes on; a bad level or availability keeps the roster's own.
        nlohmann::json clean = {{"ID", e.ID}, {"zone", e.zone}};
        for (const char* key : {"level", "available"})
            WORKER_FIELDS.with(key, [&](const auto& f) {
                if (!rec.contains(key)) return;
                if (f.take(rec, e, context))
                    clean[key] = f.value(e);
                else
                    ++refused;
            });
        out.push_back(std::move(clean));
    }
    note_refused(WORKERS_SAVEFILE_NAME, refused);
    return out;
}

}  // namespace orvik
