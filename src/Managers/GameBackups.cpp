/*
 * Judges whether a save set loads whole by starting a second, throwaway Game on a copy of it in
 * memory, and uses that verdict both to bring a backup back and to decide whether to make one.
 * Game::start calls before_start ahead of the managers and after_start once the world runs; from
 * then on the clock calls on_clock. newest_ remembers what the last backup holds, so an unchanged
 * set costs a comparison and no trial.
 */
#include "Managers/GameBackups.h"

#include <algorithm>

#include "Managers/Game.h"
#include "Managers/SaveLoadManager.h"
#include "engine/Log.h"

namespace orvik {

namespace {

namespace se = save_export;

// For the log lines: the names "a" and "b" give "a, b", and an empty list gives an empty string.
std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

bool holds(const se::Files& files, const std::string& name) {
    return std::any_of(files.begin(), files.end(), [&](const auto& f) { return f.first == name; });
}

// Works on its own copy, so the caller's list keeps its order.
se::Files sorted(se::Files files) {
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

// The store taken here is already the save set, because the Game's constructor puts that into its
// services before it makes this object. Made any earlier, the backups would be bound to the store
// beneath it.
GameBackups::GameBackups(Game& game) : game_(game), backups_(*game.services().files, KEEP) {}

std::vector<std::string> GameBackups::damaged_in(const se::Files& files) const {
    // The trial Game refers to the store and may still log while it is destroyed, so the store and
    // the log capture are declared before it and go after it.
    auto store = engine::make_memory_file_store();
    for (const auto& [name, content] : files) store->write(name, content);
    engine::LogCapture quiet;  // the trial's lines are not this game's
    // Trial services keep no backups, so the trial's own before_start and after_start return at
    // once. Otherwise each trial would start another one without end.
    Game trial(se::trial_services(game_.services(), *store));
    trial.start();
    return trial.SaveLoadManager->damaged_files();
}

// Each backup that parses costs a trial start, so the search stops at the first good one. With
// three backups of which the newest is damaged and the second good, two trials run and the oldest
// is not looked at.
std::optional<GameBackups::Found> GameBackups::newest_good() const {
    engine::FileStore& store = *game_.services().files;
    for (const std::string& name : backups_.newest_first()) {
        auto text = store.read(name);
        if (!text) continue;
        se::Parsed bundle = se::read_bundle(*text);
        if (!bundle.files) {
            engine::log_line("backup " + name + " is not one the game can read (" + bundle.why +
                             "), passed over");
            continue;
        }
        if (const auto damaged = damaged_in(*bundle.files); !damaged.empty()) {
            engine::log_line("backup " + name + " does not load whole (" + joined(damaged) +
                             "), passed over");
            continue;
        }
        // The raw text goes along because restore stages it unchanged; the parsed bundle supplies
        // the date for the notice and the files for newest_.
        return Found{name, std::move(bundle), std::move(*text)};
    }
    return std::nullopt;
}

void GameBackups::before_start() {
    const GameServices& services = game_.services();
    if (!services.keeps_backups) return;
    engine::FileStore& store = *services.files;
    const se::Files current = se::files_of(store);
    std::vector<std::string> damaged = damaged_in(current);
    // A file the store holds but cannot read is not in the copy at all.
    for (const std::string& name : se::save_set_files())
        if (store.exists(name) && !holds(current, name)) damaged.push_back(name);
    // A whole set leaves here after a single trial start, with no notice for the player.
    if (damaged.empty()) return;
    const auto found = newest_good();
    if (!found) {
        engine::log_line("the save files do not load whole (" + joined(damaged) +
                         ") and no backup does: the game starts on what can be read");
        notice_ =
            "Part of your saved game could not be read, and there was no backup to bring back. "
            "The damaged files are kept in the save folder.";
        return;
    }
    if (!restore(*found, damaged)) {
        notice_ =
            "Part of your saved game could not be read, and the backup could not be brought back. "
            "The damaged files are kept in the save folder.";
        return;
    }
    engine::log_line("the save files did not load whole (" + joined(damaged) + "); " + found->name +
                     " was brought back");
    // A bundle without an export time drops these words, so the notice just says that the backup
    // was brought back.
    const std::string when = found->bundle.exported.empty() ? "" : " from " + found->bundle.exported;
    notice_ = "Your saved game was damaged, so the backup" + when +
              " was brought back. The damaged files are kept in the save folder.";
}

// The order matters: the whole set is kept first, then each damaged file, and only then is the
// backup staged. A failure in either keeping step returns before the pending file is written, so
// no later start can apply a restore that was not fully prepared.
bool GameBackups::restore(const Found& backup, const std::vector<std::string>& damaged) {
    const GameServices& services = game_.services();
    engine::FileStore& store = *services.files;
    // The set as it stands, so the newer progress of its sound files is not lost either.
    if (!store.write(BEFORE_RESTORE_FILE,
                     se::write_bundle(se::files_of(store), se::now_text(services.calendar)), true)) {
        engine::log_line("the save files could not be kept before a restore; no backup was brought back");
        return false;
    }
    for (const std::string& name : damaged) {
        if (!store.exists(name)) continue;
        const auto kept = store.keep_aside(name);
        if (!kept) {
            engine::log_line(name + " could not be kept aside; no backup was brought back over it");
            return false;
        }
        engine::log_line(name + " did not load whole; kept as " + *kept);
    }
    // Through the import's pending file: a kill at any moment leaves the one set or the other,
    // and the next start finishes what was begun.
    if (!store.write(se::PENDING_FILE, backup.text, true)) {
        engine::log_line("backup " + backup.name + " could not be staged; it was not brought back");
        return false;
    }
    if (!se::apply_pending(store, services).ok) return false;
    // after_start compares the set with this, so a restored set that the start leaves unchanged is
    // not backed up a second time.
    newest_ = sorted(*backup.bundle.files);
    return true;
}

// Checks only that the newest backup parses, not that it loads. No backup, an unreadable one and
// an unparsable one all give an empty list, which never equals a set that take compares, so take
// goes on to make a new one.
se::Files GameBackups::newest_files() const {
    const auto names = backups_.newest_first();
    if (names.empty()) return {};
    const auto text = game_.services().files->read(names.front());
    if (!text) return {};
    const se::Parsed bundle = se::read_bundle(*text);
    return bundle.files ? sorted(*bundle.files) : se::Files{};
}

// Asks what this game's own load could not read, which needs no trial start.
bool GameBackups::set_is_damaged() const {
    return !game_.SaveLoadManager->damaged_files().empty();
}

void GameBackups::after_start() {
    if (!game_.services().keeps_backups) return;
    if (set_is_damaged()) {
        engine::log_line("no backup of this start: " + joined(game_.SaveLoadManager->damaged_files()) +
                         " did not load whole");
        return;
    }
    // This start has just read every file whole: no trial start is needed to know it.
    take(true);
}

void GameBackups::on_clock() {
    // With EVERY_TICKS at 600, calls 1 to 599 return here and the 600th goes on. The count
    // restarts whatever becomes of the backup, so a refused one is tried again 600 calls later.
    if (!game_.services().keeps_backups || ++ticks_ < EVERY_TICKS) return;
    ticks_ = 0;
    // A session that started on a damaged set keeps the older good backups as they are.
    if (!set_is_damaged()) take();
}

bool GameBackups::take(bool read_whole) {
    const GameServices& services = game_.services();
    if (!services.keeps_backups) return false;
    // While saving fails the files lag behind the game, and may lag one behind the other.
    if (!game_.SaveLoadManager->save_failure().empty()) return false;
    engine::FileStore& store = *services.files;
    // Sorted because the comparison below is between lists, where the same files in another order
    // would count as a change.
    se::Files current = sorted(se::files_of(store));
    if (!holds(current, se::save_set_files().front())) return false;  // nothing saved yet
    if (!newest_) newest_ = newest_files();
    // Compared before the trial start, which costs far more. True is the right answer, as the
    // newest backup already holds this set.
    if (*newest_ == current) return true;
    if (const auto damaged = read_whole ? std::vector<std::string>{} : damaged_in(current);
        !damaged.empty()) {
        engine::log_line("no backup taken: " + joined(damaged) + " would not load whole");
        return false;
    }
    if (!backups_.add(se::write_bundle(current, se::now_text(services.calendar)))) {
        engine::log_line("the backup of the save files could not be written");
        return false;
    }
    // Set only after the write succeeded. Set earlier, a failed backup would make the next call
    // report the unchanged set as already kept.
    newest_ = std::move(current);
    return true;
}

}  // namespace orvik
