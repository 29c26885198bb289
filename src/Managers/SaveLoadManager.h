#pragma once
#include <cstddef>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Managers/Manager.h"
#include "engine/JsonWriter.h"

namespace orvik {

class Game;
class Operations;
class ZoneManager;

// The six local save files. Every writer rewrites its whole file from the records as they
// are now; every reader trusts nothing it reads: a bad line is logged and skipped, a bad value
// keeps the record's current value. A file from which anything was skipped or refused, and one
// that cannot be read at all, is kept aside byte for byte before it would next be overwritten.
class SaveLoadManager : public Manager {
public:
    static constexpr const char* SAVE_PATH = "user://";  // shown in log lines; the store is rooted there
    static constexpr const char* FILE_EXTENSION = ".frm";
    static constexpr const char* PLAYER_DATA_SAVEFILE_NAME = "pd";
    static constexpr const char* SAVE_FILE_NAME = "psv";
    static constexpr const char* WORKERS_SAVEFILE_NAME = "wrkrs";
    static constexpr const char* FACTORY_SAVEFILE_NAME = "fctry";
    static constexpr const char* CONFIGURE_SAVEFILE_NAME = "cfg";
    static constexpr const char* DATE_SAVEFILE_NAME = "dt";
    // Clock saves between two saves synced to the disk.
    static constexpr int SYNC_EVERY_TICKS = 60;
    // No save file of a real game comes near this (the plots, the largest, are a few tens of
    // kilobytes); a larger one is refused before any of it is parsed.
    static constexpr std::size_t MAX_FILE_BYTES = 256 * 1024;

    explicit SaveLoadManager(Game& game);

    // Wave two of the start-up. Nothing to read here: each file is read by its owner's start.
    // The save manager has no lasting state of its own.
    void register_operations(Operations& ops) override;

    // --- writers: true when the file now holds the state of this moment ---
    bool Save_player_data();
    bool Save_Data();
    bool Save_Workers_Data();
    bool Save_factory_Data();
    bool Save_configure();
    bool Save_date();

    // The writers above hand their files to the save set; these commit it. The end of an action
    // (a tap, a frame, a driver's call): when anything was written, the clock's files are
    // printed as the records are now and the set is committed with them, so one action's
    // changes reach the disk together.
    void commit();
    // The clock's save (player data, plots, factory slots) with whatever else waits, once a
    // tick; a write that failed before is tried again here. Every SYNC_EVERY_TICKS-th call
    // also syncs every file to the disk.
    void save_on_clock();
    // The clock's save synced to the disk with every file written since the last sync: the app
    // is closing or going to the background. True when nothing waits unwritten after it.
    bool save_all_durable();

    // --- readers ---
    // Applies "pd.frm"; false when the file is missing or unreadable (the first start:
    // the free-chest countdown is set then).
    bool Load_player_Data();
    // The saved plot records (plot_state and prev_state checked against PLOT_STATE), or
    // nothing when the file is missing.
    std::optional<std::vector<nlohmann::json>> Load_Data();
    // The saved roster records, or nothing when the file is missing.
    std::optional<std::vector<nlohmann::json>> load_Workers_data();
    // The saved factory slots, or nothing when the file is missing.
    std::optional<std::vector<nlohmann::json>> Load_Factory_Data();
    // Every line with "sfx" replaces the settings whole (the last one counts).
    void Load_configure();
    // Every line with "day" becomes Global.loaded_date (the last one counts).
    void Load_date();

    // The farm's, then the plane's, then the cave's records, as the files and the cloud carry them.
    std::vector<nlohmann::ordered_json> gather_save_data() const;
    std::vector<nlohmann::ordered_json> gather_factory_data() const;

    // The 17 lines of "pd.frm" as the writer writes them now (also used by the cloud save).
    std::vector<nlohmann::ordered_json> player_data_lines() const;
    // Applies one line of "pd.frm"; false (logged) when it is none of the 17. Returns how many
    // of its values were refused (each logged) in `refused` when given.
    bool apply_player_data_line(const nlohmann::json& line, int* refused = nullptr);
    // Something of `name` was skipped or refused while reading it (`what` says what): the file
    // is kept aside before it is next written. Logs one line per file.
    void note_refused(const std::string& name, std::string_view what);
    // The same for the counted refusals of one reader; nothing when `refused` is 0.
    void note_refused(const char* base, int refused);
    // One key of the per-zone lines (2 to 9) on its own, as the cloud snapshot keeps them:
    // nothing for a key of no such line; else the marker of its line and why the value would
    // be refused (empty when it passes). take_zone_key sets it as the line's reader would;
    // false (nothing changed) for a refused value or an unknown key.
    struct ZoneKeyCheck {
        std::string line_marker;
        std::string refusal;
    };
    static std::optional<ZoneKeyCheck> check_zone_key(std::string_view key, const nlohmann::json& value);
    bool take_zone_key(std::string_view key, const nlohmann::json& value);
    // The zone's fields that "pd.frm" keeps, under the names the driver's dump gives them.
    static void dump_zone_fields(const ZoneManager& zone, nlohmann::ordered_json& out);

    // The texts of "pd.frm" and "psv.frm", appended to `out`: what the clock writes every second,
    // printed straight from the records. They are byte for byte the dump of
    // player_data_lines() and gather_save_data(), one line each.
    void write_player_data(engine::json_text::TextBuffer& out) const;
    void write_plots(engine::json_text::TextBuffer& out) const;
    // The text of "fctry.frm", the same way: byte for byte the dump of gather_factory_data().
    void write_factory(engine::json_text::TextBuffer& out) const;

    // Writes one of the save files from the given lines (the cloud load writes the plot,
    // worker and slot files from its staging records this way, so the saves here stay in step).
    bool write_save_file(const std::string& name, const std::vector<nlohmann::ordered_json>& lines);

    static std::string file_name(const char* base) { return std::string(base) + FILE_EXTENSION; }

    // --- the cloud snapshot (CloudLoad.cpp, CloudSnapshot.cpp) ---
    // The cloud dictionary of the game as it is now.
    nlohmann::ordered_json form_save_game_dictionary() const;
    // Hands the dictionary to the game service, which answers with the saved or failed screen.
    void save_to_cloud_GPG();
    // A snapshot the game service loaded. It is checked whole first: one that fails changes
    // nothing and opens the failure screen. Otherwise the save files are kept as a backup,
    // written from the snapshot (the inventory and the current quest stay the device's), and
    // the world is rebuilt behind the restart screen. True when it was loaded.
    bool load_from_cloud(const nlohmann::json& dict);
    // The copies a cloud load keeps of the files it replaces: "cloud-backup.pd.frm" and so on,
    // and last "cloud-backup.set", the list of them.
    static constexpr const char* CLOUD_BACKUP_PREFIX = "cloud-backup.";
    bool back_up_before_cloud_load();
    // Every file kept between runs.
    static std::vector<std::string> save_set_files();

    // Why saving does not work now (the store's reason, "No space left on device"), or empty
    // once every file waiting after a failed write has been written. The on-screen warning
    // reads it.
    const std::string& save_failure() const;

    // The save files this start could not read whole: a file that could not be read at all, or
    // one from which a reader skipped or refused anything (a line, a value). A reader says so by
    // setting its file's FileState::keep_aside; the readers outside this manager (the inventory,
    // the current quest) through note_damaged(). Empty: every file of the set loaded as it was.
    // The backups take a set only then, and a start that finds it non-empty brings one back.
    std::vector<std::string> damaged_files() const;
    void note_damaged(const std::string& name);
    // Forgets what the reads found and what the set is known to hold, as a new start knows
    // nothing yet (the fuzz targets read file after file in one game).
    void forget_reads() { files_.clear(); }

private:
    struct FileState {
        std::string last_content;  // what the save set holds, as far as we know
        bool known = false;        // last_content is valid
        bool keep_aside = false;   // the file on disk could not be read: move it before writing
        bool damaged = false;      // something of it was not read at this start (kept after the move)
    };

    // Hands a file to the save set when it changed.
    bool write_file(const std::string& name, std::string_view content);
    // Builds a file's text into the reused buffer and writes it when it changed.
    using Printer = void (SaveLoadManager::*)(engine::json_text::TextBuffer&) const;
    bool write_printed(const char* base, Printer print);
    bool write_lines(const char* base, const std::vector<nlohmann::ordered_json>& lines);
    // The player data, the plots and the factory slots as they are now (nothing before the
    // player data was loaded: that would put start values over the player's files).
    void write_clock_files();
    // The worker, settings and date files of which a reader refused something, written again.
    void rewrite_refused_files();
    // The objects of one file, or nothing when missing. A file that cannot be read as a whole
    // (too large, not text, empty, no readable line) is marked to be kept aside, and so is one
    // with a bad line (logged and skipped) or with more lines than `max_lines`.
    std::optional<std::vector<nlohmann::json>> read_lines(const char* base, std::size_t max_lines);
    std::vector<nlohmann::ordered_json> worker_lines() const;
    nlohmann::ordered_json configure_line() const;
    std::optional<nlohmann::ordered_json> date_line() const;
    bool commit_set(bool durable);

    Game& game_;
    std::map<std::string, FileState> files_;
    // The text being built; kept so that the clock's saves allocate nothing.
    engine::json_text::TextBuffer scratch_;
    int clock_saves_ = 0;
    bool loaded_ = false;  // the player data has been read (or found missing)
};

}  // namespace orvik
