/*
 * Packs the files of a save into one JSON bundle and brings such a bundle back. An import is
 * checked by starting a separate game on a copy in memory, staged as a pending file once the
 * current save has been kept, and then put in place file by file. The pending file ties these
 * steps together: it goes away when all files are in place or when its check fails, so an
 * interrupted import is taken up again by the next apply_pending. The list in save_set_files
 * decides which files take part in both directions.
 */
#include "Managers/SaveExport.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "Managers/Game.h"
#include "Managers/InventoryManager.h"
#include "Managers/QuestManager.h"
#include "Managers/SaveLoadManager.h"
#include "engine/Log.h"
#include "engine/SafeJson.h"

namespace orvik::save_export {

namespace sj = engine::safe_json;

namespace {

bool in_save_set(const std::string& name) {
    const auto& names = save_set_files();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A name from the bundle, fit to be shown: short and printable.
std::string shown(const std::string& name) {
    std::string out;
    // A name of 50 bytes shows its first 40 and three dots. Each byte outside printable ASCII
    // becomes its own question mark, so one accented letter can show as two.
    for (char c : name.substr(0, 40)) out += (c >= 32 && c < 127) ? c : '?';
    return name.size() > 40 ? out + "..." : out;
}

Outcome refused(const std::string& why) {
    return {false, "The save file was not imported: " + why + ". Nothing was changed."};
}

// What a reader of the trial start left out. The readers say so on the console, each in its
// file's words; these are the words they use.
bool is_refusal(const std::string& line) {
    // These are matched as parts of log lines, so rewording a message in a reader, such as
    // "skipped" in QuestManager::load_from, can stop it from counting as a refusal here.
    static const char* const marks[] = {
        "skipped",        "kept aside", "not loaded", "needed keys not found", "current quest file",
        "cannot be read", "not UTF-8"};
    return std::any_of(std::begin(marks), std::end(marks),
                       [&](const char* m) { return line.find(m) != std::string::npos; });
}

}  // namespace

// Empty without a calendar. The fields are padded with zeros, so texts with four-digit years sort
// in order of time.
std::string now_text(const engine::Calendar* calendar) {
    if (!calendar) return {};
    const engine::Date d = calendar->today();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", d.year, d.month, d.day, d.hour, d.minute);
    return text;
}

// The player data has to stay first: read_bundle takes the front entry as the one file a bundle
// must hold. The order is also the one in which apply_pending writes.
const std::vector<std::string>& save_set_files() {
    static const std::vector<std::string> names = {
        SaveLoadManager::file_name(SaveLoadManager::PLAYER_DATA_SAVEFILE_NAME),
        SaveLoadManager::file_name(SaveLoadManager::SAVE_FILE_NAME),
        SaveLoadManager::file_name(SaveLoadManager::WORKERS_SAVEFILE_NAME),
        SaveLoadManager::file_name(SaveLoadManager::FACTORY_SAVEFILE_NAME),
        SaveLoadManager::file_name(SaveLoadManager::CONFIGURE_SAVEFILE_NAME),
        SaveLoadManager::file_name(SaveLoadManager::DATE_SAVEFILE_NAME),
        InventoryManager::INVENTORY_FILE,
        QuestManager::CURRENT_QUEST_FILE,
    };
    return names;
}

std::string write_bundle(const Files& files, const std::string& exported) {
    nlohmann::ordered_json bundle;
    bundle[FORMAT_KEY] = FORMAT_VERSION;
    bundle["exported"] = exported;
    bundle["files"] = nlohmann::ordered_json::object();
    for (const auto& [name, content] : files) bundle["files"][name] = content;
    // Bytes that are not valid UTF-8 are replaced where the default would throw, so a damaged file
    // can still be exported, though not byte for byte.
    return bundle.dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

Files files_of(engine::FileStore& store) {
    Files out;
    // A file that gives no content is left out without a message, so a bundle may hold fewer files
    // than the set.
    for (const std::string& name : save_set_files())
        if (auto content = store.read(name)) out.emplace_back(name, std::move(*content));
    return out;
}

Parsed read_bundle(std::string_view text) {
    if (text.size() > MAX_BUNDLE_BYTES) return {std::nullopt, "the file is far too large to be a save", {}};
    sj::Limits limits;
    limits.max_bytes = MAX_BUNDLE_BYTES;
    // The files are held as text, so JSON inside them adds no depth; the bundle itself is just one
    // object within another.
    limits.max_depth = 4;
    std::string why;
    auto bundle = sj::parse(text, limits, &why);
    if (!bundle) return {std::nullopt, "it is not an Orvik save file (" + why + ")", {}};
    if (!bundle->is_object() || !bundle->contains(FORMAT_KEY))
        return {std::nullopt, "it is not an Orvik save file", {}};
    const auto version = sj::to_integer((*bundle)[FORMAT_KEY], 1, 1'000'000);
    // A version that is no whole number in the range means this is no save at all; a valid but
    // different one gets a message of its own below.
    if (!version) return {std::nullopt, "it is not an Orvik save file", {}};
    if (*version != FORMAT_VERSION)
        return {std::nullopt,
                "it was made by another version of the game (format " + std::to_string(*version) +
                    ", this one reads " + std::to_string(FORMAT_VERSION) + ")",
                {}};
    const auto files = bundle->find("files");
    if (files == bundle->end() || !files->is_object()) return {std::nullopt, "it holds no files", {}};
    Files out;
    for (auto it = files->begin(); it != files->end(); ++it) {
        // One foreign name refuses the whole bundle. check_bundle writes to its store under these
        // names, so they have to be settled here.
        if (!in_save_set(it.key()))
            return {std::nullopt, "it holds \"" + shown(it.key()) + "\", no file of a save", {}};
        if (!it->is_string()) return {std::nullopt, it.key() + " is not text", {}};
        const std::string& content = it->get_ref<const std::string&>();
        if (content.size() > MAX_FILE_BYTES) return {std::nullopt, it.key() + " is too large", {}};
        out.emplace_back(it.key(), content);
    }
    const std::string player_data = save_set_files().front();
    // Only the player data is required; for any other file that is absent, apply_pending removes
    // the live one.
    if (std::none_of(out.begin(), out.end(), [&](const auto& f) { return f.first == player_data; }))
        return {std::nullopt, "it holds no player data (" + player_data + ")", {}};
    const auto exported = bundle->find("exported");
    std::string when;
    // The time of export is not needed for the import, so a missing or odd value leaves it empty
    // and the bundle still passes.
    if (exported != bundle->end() && exported->is_string()) when = exported->get<std::string>().substr(0, 40);
    return {std::move(out), {}, std::move(when)};
}

// What is not replaced here stays as in the live game, data_dir included, so the trial reads the
// same catalogue. The store is held by pointer and must outlive the trial game.
GameServices trial_services(const GameServices& services, engine::FileStore& files) {
    GameServices trial = services;
    trial.files = &files;
    trial.audio = nullptr;
    trial.urls = nullptr;
    trial.transfer = nullptr;
    trial.game_service = nullptr;  // a trial start signs in to nothing
    trial.keeps_backups = false;
    return trial;
}

Outcome check_bundle(std::string_view text, const GameServices& services) {
    Parsed parsed = read_bundle(text);
    if (!parsed.files) return refused(parsed.why);
    // The trial game reads the bundle's files from a store of its own and writes only there.
    auto store = engine::make_memory_file_store();
    for (const auto& [name, content] : *parsed.files) store->write(name, content);
    std::vector<std::string> refusals;
    {
        // Has to exist before the trial starts, since its lines are how this function learns what
        // the readers left out.
        engine::LogCapture quiet;
        Game trial(trial_services(services, *store));
        trial.start();
        for (const std::string& line : quiet.lines)
            if (is_refusal(line)) refusals.push_back(line);
    }
    if (!refusals.empty()) {
        // The first refusal is quoted and the others are counted: three of them give the first
        // line and "(and 2 more)".
        std::string why = refusals.front();
        if (refusals.size() > 1) why += " (and " + std::to_string(refusals.size() - 1) + " more)";
        return refused(why);
    }
    return {true, {}};
}

std::string export_game(Game& game, const std::string& exported) {
    // Saving first puts the game as it is now into the bundle, not as it was at the last write.
    game.SaveLoadManager->save_all_durable();
    return write_bundle(files_of(*game.services().files), exported);
}

Outcome stage_import(engine::FileStore& live, std::string_view text, const GameServices& services) {
    Outcome checked = check_bundle(text, services);
    if (!checked.ok) return checked;
    // The game the player has now stays at hand, itself a bundle that imports back.
    const Files current = files_of(live);
    if (!current.empty() &&
        !live.write(BEFORE_IMPORT_FILE, write_bundle(current, now_text(services.calendar)), true))
        return {false,
                "The save file was not imported: the current game could not be kept as a backup first. "
                "Nothing was changed."};
    // Written only after the backup, because from here on apply_pending may replace the live
    // files. The text is stored as it came and is checked again then.
    if (!live.write(PENDING_FILE, text, true))
        return {false,
                "The save file was not imported: it could not be written to the save folder. "
                "Nothing was changed."};
    return {true, "The save file is ready to be imported."};
}

bool import_pending(engine::FileStore& live) {
    return live.exists(PENDING_FILE);
}

Outcome apply_pending(engine::FileStore& live, const GameServices& services) {
    // Success with an empty message means there was nothing to import; a finished import has a
    // message.
    if (!import_pending(live)) return {true, {}};
    const auto text = live.read(PENDING_FILE);
    Outcome checked = text ? check_bundle(*text, services) : refused("the pending import cannot be read");
    if (!checked.ok) {
        // A pending bundle is checked before it is written, so this one was damaged since:
        // it is kept for a look, and the game starts on the files it has.
        const auto kept = live.keep_aside(PENDING_FILE);
        // Done even if nothing could be kept aside; otherwise each later start would meet the same
        // bundle and fail on it again.
        live.remove(PENDING_FILE);
        engine::log_line("save import: " + checked.message + (kept ? " Kept as " + *kept + "." : ""));
        return checked;
    }
    // Can be taken without a test because check_bundle has just parsed the same text.
    const Files files = *read_bundle(*text).files;
    int written = 0;
    for (const std::string& name : save_set_files()) {
        const auto it =
            std::find_if(files.begin(), files.end(), [&](const auto& f) { return f.first == name; });
        // A file the bundle lacks is removed from the live store, so nothing of the old game mixes
        // with the imported one; if it is already absent, that counts as done.
        const bool ok = it != files.end() ? live.write(name, it->second, true)
                                          : (!live.exists(name) || live.remove(name));
        if (!ok) {
            // The bundle stays pending: the next start puts the rest in place.
            engine::log_line("save import: " + name +
                             " could not be written; the import goes on at the next start");
            return {false, "The save file could not be put in place (" + name +
                               "); the game finishes the import when it starts again."};
        }
        // Adds 1 for a file taken from the bundle and 0 for a removal, so a bundle of five files
        // reports 5 although eight names are gone through.
        written += it != files.end();
    }
    // Must come last: with the bundle gone earlier, an interruption would leave old and new files
    // mixed and nothing to finish from.
    live.remove(PENDING_FILE);
    const std::string message = "Imported the save file (" + std::to_string(written) + " files).";
    engine::log_line("save import: " + message);
    return {true, message};
}

// Goes through staging even though it applies at once, so the backup and the pending file are
// there if putting the files in place stops halfway.
Outcome import_now(engine::FileStore& live, std::string_view text, const GameServices& services) {
    Outcome staged = stage_import(live, text, services);
    if (!staged.ok) return staged;
    return apply_pending(live, services);
}

}  // namespace orvik::save_export
