/*
 * Turns the game's records into the text of the save files and reads that text back as checked
 * JSON objects. A save builds its text from the records, write_file drops it when nothing changed
 * or hands it to the store, and commit_set then asks the save set to commit what was written. On
 * the way in, read_lines vets the file and its lines, and the loaders vet fields of the records
 * before passing them on. Both directions meet in files_: a refusal while reading marks the file
 * there, and the next write of that file moves the old bytes aside first.
 */
#include "Managers/SaveLoadManager.h"

#include "Managers/Game.h"
#include "Managers/Operations.h"
#include "Managers/ZoneManager.h"
#include "engine/FileStore.h"
#include "engine/Log.h"
#include "engine/SafeJson.h"

namespace orvik {

namespace sj = engine::safe_json;

namespace {

// Save lines are short flat records; anything longer or deeper is not one of ours.
sj::Limits line_limits() {
    sj::Limits l;
    // The limit is per line: 16 * 1024 is 16384 bytes, a sixteenth of what read_lines accepts for
    // a whole file.
    l.max_bytes = 16 * 1024;
    l.max_depth = 8;
    return l;
}

// Load_Data passes this as the upper bound of a plot's "ID"; a record whose ID fails that check is
// skipped whole.
constexpr long long MAX_ID = 1'000'000;

}  // namespace

SaveLoadManager::SaveLoadManager(Game& game) : game_(game) {}

void SaveLoadManager::register_operations(Operations& ops) {
    // The generic parameter lets one lambda take methods of different signatures. The name gets
    // the class as a prefix, so Save_date is bound as "SaveLoadManager.Save_date".
    auto bind = [&](const char* name, auto method) {
        ops.bind(std::string("SaveLoadManager.") + name, method, *this);
    };
    bind("Save_player_data", &SaveLoadManager::Save_player_data);
    bind("Save_Data", &SaveLoadManager::Save_Data);
    bind("Save_Workers_Data", &SaveLoadManager::Save_Workers_Data);
    bind("Save_factory_Data", &SaveLoadManager::Save_factory_Data);
    bind("Save_configure", &SaveLoadManager::Save_configure);
    bind("Save_date", &SaveLoadManager::Save_date);
    bind("save_all_durable", &SaveLoadManager::save_all_durable);
}

// --- writing ---

bool SaveLoadManager::write_file(const std::string& name, std::string_view content) {
    // Creates the entry for a name not seen yet; its known is false, so the first write of that
    // file goes through to the store.
    FileState& st = files_[name];
    // Unchanged since our last write: the set already holds it.
    if (st.known && st.last_content == content) return true;
    engine::FileStore* store = game_.services().files;
    // The move comes before the write, because the write would replace the bytes worth keeping.
    // damaged takes over from keep_aside here, so damaged_files() still lists the file while later
    // writes do not move it again.
    if (st.keep_aside) {
        st.keep_aside = false;
        st.damaged = true;
        if (auto moved = store->keep_aside(name))
            engine::log_line(std::string(SAVE_PATH) + name + " could not be read; kept as " + *moved);
    }
    // A failed write leaves last_content and known as they were, so the text is not mistaken for
    // saved and the next call tries again.
    if (!store->write(name, content)) return false;
    st.last_content.assign(content);
    st.known = true;
    return true;
}

// The printer appends to scratch_ and write_file gets only a view into it, so the text has to be
// compared, stored and copied before the next print clears the buffer. A printer must therefore
// not start another printed save itself.
bool SaveLoadManager::write_printed(const char* base, Printer print) {
    scratch_.clear();
    (this->*print)(scratch_);
    return write_file(file_name(base), scratch_.view());
}

bool SaveLoadManager::write_lines(const char* base, const std::vector<nlohmann::ordered_json>& lines) {
    return write_save_file(file_name(base), lines);
}

// Takes the full file name with its extension, where write_lines takes the base name. Each record
// becomes one line ended by a newline, the form read_lines splits again; no records at all give an
// empty text, which read_lines refuses as damaged.
bool SaveLoadManager::write_save_file(const std::string& name,
                                      const std::vector<nlohmann::ordered_json>& lines) {
    std::string content;
    for (const auto& line : lines) {
        content += sj::dump_line(line);
        content += '\n';
    }
    return write_file(name, content);
}

// Walks the managers in the order game_ lists them; write_plots has to print in this same order
// for its text to match.
std::vector<nlohmann::ordered_json> SaveLoadManager::gather_save_data() const {
    std::vector<nlohmann::ordered_json> out;
    for (const ZoneManager* zm : game_.zone_managers())
        for (const plotData& p : zm->get_plots_data_for_saving()) out.push_back(p.getData());
    return out;
}

std::vector<nlohmann::ordered_json> SaveLoadManager::gather_factory_data() const {
    std::vector<nlohmann::ordered_json> out;
    for (const ZoneManager* zm : game_.zone_managers())
        for (const factorySlot& s : zm->get_factory_data_for_saving()) out.push_back(s.getData());
    return out;
}

bool SaveLoadManager::Save_player_data() {
    return write_printed(PLAYER_DATA_SAVEFILE_NAME, &SaveLoadManager::write_player_data);
}
bool SaveLoadManager::Save_Data() {
    return write_printed(SAVE_FILE_NAME, &SaveLoadManager::write_plots);
}
bool SaveLoadManager::Save_Workers_Data() {
    return write_lines(WORKERS_SAVEFILE_NAME, worker_lines());
}
bool SaveLoadManager::Save_factory_Data() {
    return write_printed(FACTORY_SAVEFILE_NAME, &SaveLoadManager::write_factory);
}
bool SaveLoadManager::Save_configure() {
    return write_lines(CONFIGURE_SAVEFILE_NAME, {configure_line()});
}

bool SaveLoadManager::Save_date() {
    const auto line = date_line();
    if (!line) return false;  // no daily check has run yet: nothing to store
    return write_lines(DATE_SAVEFILE_NAME, {*line});
}

// The single results are not passed on: a file whose write failed keeps its old last_content, so
// the next clock save finds it changed and tries again.
void SaveLoadManager::write_clock_files() {
    if (!loaded_) return;
    write_printed(PLAYER_DATA_SAVEFILE_NAME, &SaveLoadManager::write_player_data);
    write_printed(SAVE_FILE_NAME, &SaveLoadManager::write_plots);
    write_printed(FACTORY_SAVEFILE_NAME, &SaveLoadManager::write_factory);
}

// The files are written before the commit, so that they belong to the set it decides on. Refused
// files are rewritten only with a durable commit, and only once loaded_ is set, since the records
// may hold start values before that.
bool SaveLoadManager::commit_set(bool durable) {
    write_clock_files();
    if (durable && loaded_) rewrite_refused_files();
    return game_.save_set().commit(durable);
}

// Goes through the ordinary save methods, so write_file does the move and clears keep_aside, and
// later durable saves pass the file by. Save_date may have no line to store yet; the mark then
// stays and the next durable save tries again.
void SaveLoadManager::rewrite_refused_files() {
    // A file the clock does not write, of which a reader refused something, is written again
    // from the records (its bytes kept aside first): the damage is not left for the next start.
    for (const auto& [base, save] : {std::pair{WORKERS_SAVEFILE_NAME, &SaveLoadManager::Save_Workers_Data},
                                     std::pair{CONFIGURE_SAVEFILE_NAME, &SaveLoadManager::Save_configure},
                                     std::pair{DATE_SAVEFILE_NAME, &SaveLoadManager::Save_date}})
        if (const auto it = files_.find(file_name(base)); it != files_.end() && it->second.keep_aside)
            (this->*save)();
}

void SaveLoadManager::commit() {
    // A frame where nothing was written costs nothing; a set that failed waits for the clock.
    if (game_.save_set().has_new()) commit_set(false);
}

void SaveLoadManager::save_on_clock() {
    // Every tick's save survives the app being killed (the renames are atomic and the set's
    // record decides them together); a power cut can lose what the disk has not synced, so once
    // a minute everything is synced.
    const bool durable = ++clock_saves_ >= SYNC_EVERY_TICKS;
    // Calls 1 to 59 after a reset commit without syncing; the 60th brings the counter to 60, syncs
    // and starts the count over.
    if (durable) clock_saves_ = 0;
    commit_set(durable);
}

bool SaveLoadManager::save_all_durable() {
    // This save syncs as well, so the clock's next sync is a full 60 ticks away.
    clock_saves_ = 0;
    return commit_set(true);
}

const std::string& SaveLoadManager::save_failure() const {
    return game_.save_set().failure();
}

// --- reading ---

std::vector<std::string> SaveLoadManager::damaged_files() const {
    // keep_aside stands for a file not moved yet, damaged for one already moved or reported
    // through note_damaged. files_ is an ordered map, so the names come out sorted.
    std::vector<std::string> out;
    for (const auto& [name, st] : files_)
        if (st.keep_aside || st.damaged) out.push_back(name);
    return out;
}

// Sets damaged alone: the file is listed by damaged_files(), but this mark does not make
// write_file move it aside.
void SaveLoadManager::note_damaged(const std::string& name) {
    files_[name].damaged = true;
}

void SaveLoadManager::note_refused(const std::string& name, std::string_view what) {
    FileState& st = files_[name];
    if (st.keep_aside) return;  // one line per file is enough; each refusal has its own
    st.keep_aside = true;
    engine::log_line(std::string(SAVE_PATH) + name + ": " + std::string(what) +
                     "; the file will be kept aside before it is next written");
}

void SaveLoadManager::note_refused(const char* base, int refused) {
    if (refused <= 0) return;
    note_refused(file_name(base),
                 std::to_string(refused) + (refused == 1 ? " value" : " values") + " refused");
}

// The checks go from cheap to costly: presence, size, encoding, then line by line. The early
// returns do not set known, so a refused file's old text is not taken for the current state.
std::optional<std::vector<nlohmann::json>> SaveLoadManager::read_lines(const char* base,
                                                                       std::size_t max_lines) {
    const std::string name = file_name(base);
    const std::string path = std::string(SAVE_PATH) + name;
    engine::FileStore* store = game_.services().files;
    const auto content = store->read(name);
    if (!content) {
        // Only a file that exists is marked: a missing one is normal on a first start and leaves
        // no bytes to keep.
        if (store->exists(name))
            note_refused(name, "cannot be read");
        else
            engine::log_line(path + " doesn't exist");
        return std::nullopt;
    }
    // Checked before anything is parsed: a parsed line takes many times its bytes.
    if (content->size() > MAX_FILE_BYTES) {
        note_refused(name, std::to_string(content->size()) + " bytes is more than any save holds");
        return std::nullopt;
    }
    if (!sj::is_valid_utf8(*content)) {
        note_refused(name, "not UTF-8 text");
        return std::nullopt;
    }
    const auto lines = sj::split_lines(*content);
    // The game never writes an empty save file: an empty one was damaged, not a new game.
    if (lines.empty()) {
        note_refused(name, "holds nothing");
        return std::nullopt;
    }
    std::vector<nlohmann::json> out;
    int skipped = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string why;
        // A failed parse explains itself in why. A line such as [1, 2] is valid JSON and has no
        // reason yet, so the next statement supplies one for the log.
        auto value = sj::parse(lines[i], line_limits(), &why);
        if (value && !value->is_object()) why = "not a JSON object";
        if (!value || !value->is_object()) {
            engine::log_line(path + " line " + std::to_string(i + 1) + ": " + why + ", skipped");
            ++skipped;
            continue;
        }
        if (out.size() >= max_lines) {
            engine::log_line(path + " line " + std::to_string(i + 1) + ": more records than the " +
                             std::to_string(max_lines) + " the game has, skipped");
            ++skipped;
            continue;
        }
        out.push_back(std::move(*value));
    }
    if (out.empty()) {
        note_refused(name, "holds no readable line");
        return std::nullopt;
    }
    if (skipped > 0)
        note_refused(name, std::to_string(skipped) + (skipped == 1 ? " line" : " lines") + " skipped");
    // What we read is what the disk holds: an unchanged state is not written again.
    FileState& st = files_[name];
    st.known = true;
    st.last_content = *content;
    return out;
}

std::optional<std::vector<nlohmann::json>> SaveLoadManager::Load_Data() {
    // One record per farm plot is the most the file may hold; read_lines skips the surplus.
    std::size_t plots = 0;
    for (const ZoneManager* zm : game_.zone_managers()) plots += zm->farm_plots.size();
    auto lines = read_lines(SAVE_FILE_NAME, plots);
    if (!lines) return std::nullopt;
    int skipped = 0;
    std::vector<nlohmann::json> out;
    const std::string where = std::string(SAVE_PATH) + file_name(SAVE_FILE_NAME);
    // i counts the records read_lines kept, so after a skipped line the record number in the log
    // is lower than the line number in the file.
    for (std::size_t i = 0; i < lines->size(); ++i) {
        nlohmann::json& rec = (*lines)[i];
        sj::FieldReader r(rec, where + " record " + std::to_string(i + 1));
        int id = 0, state = 0, prev = 0;
        std::string zone;
        // The record is placed by "ID" and "zone_ID" and drawn by its states: without them
        // it cannot be used at all.
        if (!r.integer("ID", id, 0, MAX_ID) || !r.text("zone_ID", zone, 64) || !zone_from_word(zone) ||
            !r.integer("plot_state", state, 0, 6)) {
            engine::log_line(where + " record " + std::to_string(i + 1) + " skipped");
            ++skipped;
            continue;
        }
        rec["ID"] = id;
        rec["plot_state"] = state;
        // A missing prev_state is fine, and a refused one is erased so that the record stays
        // usable without it.
        if (r.has("prev_state")) {
            if (r.integer("prev_state", prev, 0, 6))
                rec["prev_state"] = prev;
            else
                rec.erase("prev_state");
        }
        // A kept record adds its refused values, a skipped one adds just 1; any total above 0
        // marks the file to be kept aside.
        skipped += r.rejected();
        out.push_back(std::move(rec));
    }
    note_refused(SAVE_FILE_NAME, skipped);
    return out;
}

std::optional<std::vector<nlohmann::json>> SaveLoadManager::Load_Factory_Data() {
    auto lines = read_lines(FACTORY_SAVEFILE_NAME, zones().size() * ZoneManager::FACTORY_SLOT_COUNT);
    if (!lines) return std::nullopt;
    int skipped = 0;
    std::vector<nlohmann::json> out;
    const std::string where = std::string(SAVE_PATH) + file_name(FACTORY_SAVEFILE_NAME);
    for (std::size_t i = 0; i < lines->size(); ++i) {
        nlohmann::json& rec = (*lines)[i];
        sj::FieldReader r(rec, where + " record " + std::to_string(i + 1));
        int id = 0;
        std::string zone;
        // Slot IDs start at 1, where plot IDs may be 0. An empty zone text passes; any other has
        // to be a known zone word.
        if (!r.integer("ID", id, 1, ZoneManager::FACTORY_SLOT_COUNT) || !r.text("zone", zone, 64) ||
            (!zone.empty() && !zone_from_word(zone))) {
            engine::log_line(where + " record " + std::to_string(i + 1) + " skipped");
            ++skipped;
            continue;
        }
        rec["ID"] = id;
        out.push_back(std::move(rec));
    }
    // A count of 0 adds no mark here; lines that read_lines skipped have already marked the file.
    note_refused(FACTORY_SAVEFILE_NAME, skipped);
    return out;
}

}  // namespace orvik
