#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Managers/SaveExport.h"
#include "engine/SaveBackups.h"

namespace orvik {

class Game;

// The rolling backups of the save set. A backup is the whole set as one import bundle
// ("backup-12.json" in the save folder, the format `orvik --import` reads), taken only of a set
// that loads whole: at each start and every ten minutes of play, the newest KEEP kept. A start
// that finds its set damaged brings back the newest backup that loads whole, and tells the player.
class GameBackups {
public:
    static constexpr std::size_t KEEP = 8;
    static constexpr int EVERY_TICKS = 600;  // ten minutes of play
    // Where the set a restore replaced is kept, itself a bundle that imports back.
    static constexpr const char* BEFORE_RESTORE_FILE = "before-restore.json";

    explicit GameBackups(Game& game);

    // Before anything reads the files: a set that a trial start finds damaged is replaced by the
    // newest backup that loads whole. The damaged files are kept aside byte for byte first; a file
    // that cannot be kept is not overwritten, and nothing is brought back.
    void before_start();
    // Once the start is over: the set is backed up when every file of it loaded.
    void after_start();
    // One second of play; every EVERY_TICKS-th the set is backed up when it loads whole.
    void on_clock();

    // What the player is to be told about this start's save (a backup brought back, or a damaged
    // set with none to bring back), once: empty when there is nothing (more) to tell.
    std::string take_start_notice() { return std::exchange(notice_, {}); }

    // Backs the set up now when it loads whole and differs from the newest backup. True when the
    // newest backup holds the set afterwards. `read_whole`: the caller has just seen every file
    // of the set load whole, so no trial start checks it again.
    bool take(bool read_whole = false);

    // The files of the set that do not load whole on a start of their own: what a trial start on
    // a copy of them could not read.
    std::vector<std::string> damaged_in(const save_export::Files& files) const;

private:
    // The newest backup whose files load whole, with its name and when it was made.
    struct Found {
        std::string name;
        save_export::Parsed bundle;
        std::string text;
    };
    std::optional<Found> newest_good() const;
    bool restore(const Found& backup, const std::vector<std::string>& damaged);
    bool set_is_damaged() const;
    // What the newest backup holds, sorted by name; nothing when there is none that reads.
    save_export::Files newest_files() const;

    Game& game_;
    engine::SaveBackups backups_;
    int ticks_ = 0;
    // What the newest backup holds, once known: an unchanged set is not copied again.
    std::optional<save_export::Files> newest_;
    std::string notice_;
};

}  // namespace orvik
