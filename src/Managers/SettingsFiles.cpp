// "cfg.frm", "dt.frm" and "wrkrs.frm": the settings, the date of the last daily check and
// the worker roster.
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/WorkersManager.h"
#include "engine/Log.h"
#include "engine/SafeJson.h"

namespace orvik {

namespace sj = engine::safe_json;

nlohmann::ordered_json SaveLoadManager::configure_line() const {
    return to_json(game_.Global->settings);
}

void SaveLoadManager::Load_configure() {
    const auto lines = read_lines(CONFIGURE_SAVEFILE_NAME);
    if (!lines) return;
    const std::string where = std::string(SAVE_PATH) + file_name(CONFIGURE_SAVEFILE_NAME);
    for (const auto& line : *lines) {
        if (!line.contains("sfx")) continue;
        Settings s;  // replaces the settings whole: what the line lacks takes the start value
        read_settings(line, s);
        game_.Global->set_settings(s);
    }
}

std::optional<nlohmann::ordered_json> SaveLoadManager::date_line() const {
    const auto& d = game_.Global->current_date;
    if (!d) return std::nullopt;
    nlohmann::ordered_json j;
    j["year"] = d->year;
    j["month"] = d->month;
    j["day"] = d->day;
    j["hour"] = d->hour;
    j["minute"] = d->minute;
    j["second"] = d->second;
    return j;
}

void SaveLoadManager::Load_date() {
    const auto lines = read_lines(DATE_SAVEFILE_NAME);
    if (!lines) return;
    const std::string where = std::string(SAVE_PATH) + file_name(DATE_SAVEFILE_NAME);
    for (const auto& line : *lines) {
        sj::FieldReader r(line, where);
        engine::Date d;
        if (!r.has("day")) continue;
        if (!r.integer("day", d.day, 1, 31)) continue;  // the one field the daily check uses
        r.integer("year", d.year, 1, 99999);
        r.integer("month", d.month, 1, 12);
        r.integer("hour", d.hour, 0, 23);
        r.integer("minute", d.minute, 0, 59);
        r.integer("second", d.second, 0, 60);
        game_.Global->loaded_date = d;  // the last such line counts
    }
}

std::vector<nlohmann::ordered_json> SaveLoadManager::worker_lines() const {
    return game_.WorkersManager->get_save_data();
}

std::optional<std::vector<nlohmann::json>> SaveLoadManager::load_Workers_data() {
    auto lines = read_lines(WORKERS_SAVEFILE_NAME);
    if (!lines) return std::nullopt;
    std::vector<nlohmann::json> out;
    const std::string where = std::string(SAVE_PATH) + file_name(WORKERS_SAVEFILE_NAME);
    for (std::size_t i = 0; i < lines->size(); ++i) {
        const nlohmann::json& rec = (*lines)[i];
        const std::string context = where + " record " + std::to_string(i + 1);
        sj::FieldReader r(rec, context);
        int id = 0, level = 0;
        std::string zone;
        bool available = false;
        // The roster matches by ID and zone and takes level and availability: a record
        // missing any of them, or holding a bad one, cannot be applied.
        if (!r.integer("ID", id, 1, 1'000'000) || !r.text("zone", zone, 64) ||
            !r.integer("level", level, 0, 1000) || !r.boolean("available", available)) {
            engine::log_line(context + " skipped");
            continue;
        }
        nlohmann::json clean;
        clean["ID"] = id;
        clean["level"] = level;
        clean["zone"] = zone;
        clean["available"] = available;
        out.push_back(std::move(clean));
    }
    return out;
}

}  // namespace orvik
