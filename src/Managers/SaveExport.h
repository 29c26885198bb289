#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/FileStore.h"
#include "engine/Platform.h"

namespace orvik {

class Game;
struct GameServices;

// The whole save as one file a player can copy or mail to another machine: a small JSON
// object holding every file of the save set as text, byte for byte.
//
//   {"orvik_save": 1, "exported": "2026-12-30 12:00", "files": {"pd.frm": "...", ...}}
//
// An import trusts nothing in it: the bundle must name only files of the save set, hold the
// player data, and load whole in a trial start of the game (every reader's checks, nothing
// skipped). Only then is the current set kept as a backup and the bundle's files put in place.
// Putting them in place goes through a pending file, so a kill at any moment leaves either
// the old set or the imported one, never a mix: the next start finishes what was begun.
namespace save_export {

constexpr int FORMAT_VERSION = 1;
constexpr const char* FORMAT_KEY = "orvik_save";
// A real bundle is a few tens of kilobytes.
constexpr std::size_t MAX_BUNDLE_BYTES = 4 * 1024 * 1024;
constexpr std::size_t MAX_FILE_BYTES = 256 * 1024;
// In the save folder: the bundle being put in place, and the set as it was before the last import.
constexpr const char* PENDING_FILE = "import.pending";
constexpr const char* BEFORE_IMPORT_FILE = "before-import.json";
// The name the game gives an exported file in the folder the player picks it up from.
constexpr const char* EXPORT_FILE = "orvik-save.json";

using Files = std::vector<std::pair<std::string, std::string>>;

// The files of the save set, in the order a bundle lists them.
const std::vector<std::string>& save_set_files();

// The calendar's date and time as a bundle's "exported" gives it ("2026-12-30 12:00").
std::string now_text(const engine::Calendar* calendar);
// The bundle text of the given files.
std::string write_bundle(const Files& files, const std::string& exported);
// The save set's files as the store holds them now.
Files files_of(engine::FileStore& store);

struct Outcome {
    bool ok = false;
    std::string message;  // one line for the player: what happened, or why nothing did
};

// The files of a bundle, or why it is not one: its form alone, not whether it loads.
struct Parsed {
    std::optional<Files> files;
    std::string why;
    std::string exported;  // when it was made, as its "exported" says (empty when it says nothing)
};
Parsed read_bundle(std::string_view text);

// The services of a trial start on `files` alone: silent, offline, keeping no backups.
GameServices trial_services(const GameServices& services, engine::FileStore& files);

// Whether the bundle is one the game loads whole: its form, then a trial start of the game on
// its files alone, which writes nothing where the player's files are.
Outcome check_bundle(std::string_view text, const GameServices& services);

// The game's whole save as bundle text: what the running game holds, saved first.
std::string export_game(Game& game, const std::string& exported);

// Checks the bundle; when it is good, keeps the current set as a backup and leaves the
// bundle pending in `live`, to be put in place by apply_pending() (now, or at the next start).
// A bad bundle changes nothing.
Outcome stage_import(engine::FileStore& live, std::string_view text, const GameServices& services);
// Puts a pending bundle's files in place, checked once more. Nothing pending: ok with no message.
Outcome apply_pending(engine::FileStore& live, const GameServices& services);
bool import_pending(engine::FileStore& live);

// stage_import and apply_pending: the command line's import, on a game that is not running.
Outcome import_now(engine::FileStore& live, std::string_view text, const GameServices& services);

}  // namespace save_export
}  // namespace orvik
