// orvik-killplay: a farm player on a save folder of the disk, for the kill test
// (scripts/kill-test.sh). It starts the game on the folder, reports what it found there, then
// plays until it is killed, reporting its ledger: the state of the game each time a set of
// files goes to the disk, and whether it got there. A player killed at any moment must find on
// its next start the state of the last set written, or of the one being written; any other
// state is a set torn between files, or one that fell behind.
//
// Lines on standard output, each written whole with one write:
//   start <hash> <damaged> <summary>   what the start read (<damaged>: files or log lines that
//                                      were not read whole; 0 when all were)
//   commit <hash> <step> <ticks>       the game's state now, in the step and after the clock's
//                                      seconds started so far; its files are being written
//   written | failed                   the set is on the disk, or was refused as a whole
//   done <n> <step> <hash> <summary>   step n is over
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

#include "Items/Inventory.h"
#include "LedgerStore.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/InventoryManager.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/ZoneManager.h"
#include "Steps.h"
#include "engine/FileStore.h"
#include "engine/Log.h"

namespace {

const char* const USAGE =
    "usage: orvik-killplay --dir DIR --seed N [--check] [--steps N] [--states DIR]\n"
    "  --check        start, report what was found and stop\n"
    "  --steps N      stop after N steps (default: play until killed)\n"
    "  --states DIR   also write every state reported, whole, as DIR/<hash>.json\n";

void say(const std::string& line) {
    const std::string text = line + "\n";
    if (::write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::_Exit(3);
}

// Where every state reported is also written whole, as <hash>.json, to see what differs.
std::string states_dir;

// The lasting state, as a fingerprint: the dump of the game (every record the files bring
// back), without the screens open now.
std::string state_hash(const orvik::Game& game) {
    nlohmann::json state = game.dump();
    state.erase("screens");
    const std::string dump = state.dump(1);
    std::uint64_t h = 1469598103934665603ULL;  // FNV-1a
    for (unsigned char c : dump) h = (h ^ c) * 1099511628211ULL;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    if (!states_dir.empty()) std::ofstream(states_dir + "/" + text + ".json") << dump << "\n";
    return text;
}

// What a person reading a failure wants to see of the state: the money, the plots and the goods.
std::string summary(orvik::Game& game) {
    const orvik::PlayerData& pd = game.Global->player_data;
    const orvik::ZoneManager& farm = game.zone_manager(orvik::Zone::FARM);
    int owned = 0, crops = 0, ripe = 0;
    for (const orvik::plotData& p : farm.farm_plots) {
        owned += p.plot_state != orvik::PLOT_STATE::LOCKED && p.plot_state != orvik::PLOT_STATE::CAN_BUY;
        crops += p.has_crop();
        ripe += p.plot_state == orvik::PLOT_STATE::HARVESTABLE;
    }
    long long goods = 0;
    for (const orvik::StackRef& s : game.InventoryManager->get_items()) goods += s->quantity;
    return "silver=" + std::to_string(pd.silver) + " level=" + std::to_string(pd.level) +
           " exp=" + std::to_string(pd.current_exp) + " plots=" + std::to_string(owned) +
           " crops=" + std::to_string(crops) + " ripe=" + std::to_string(ripe) +
           " goods=" + std::to_string(goods) + " cart=" + std::to_string(farm.travel_m_silver);
}

}  // namespace

int main(int argc, char** argv) {
    std::string dir;
    std::uint64_t seed = 0;
    long long max_steps = -1;
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--dir" && value) {
            dir = value, ++i;
        } else if (arg == "--seed" && value) {
            seed = std::strtoull(value, nullptr, 10), ++i;
        } else if (arg == "--steps" && value) {
            max_steps = std::strtoll(value, nullptr, 10), ++i;
        } else if (arg == "--states" && value) {
            states_dir = value, ++i;
        } else if (arg == "--check") {
            check = true;
        } else {
            std::fputs(USAGE, stderr);
            return 2;
        }
    }
    if (dir.empty() || seed == 0) {
        std::fputs(USAGE, stderr);
        return 2;
    }

    // What a start logs when a file was not read whole: skipped, refused, kept aside, or a
    // backup brought back (a set finished or discarded after a kill is no damage).
    int damaged = 0;
    engine::set_log_sink([&damaged](std::string_view line) {
        for (const char* sign : {"skipped", "refused", "kept", "could not", "cannot", "not load whole",
                                 "too large", "not UTF-8", "not valid", "no readable line", "backup"})
            if (line.find(sign) != std::string_view::npos) {
                ++damaged;
                break;
            }
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });
    auto disk = engine::make_disk_file_store(dir);
    // The start's own writes bring back what it read: the ledger begins once it is over.
    const orvik::Game* started = nullptr;
    const char* step_now = "";
    killplay::LedgerStore store(
        *disk,
        [&started, &step_now] {
            if (started)
                say("commit " + state_hash(*started) + " " + step_now + " " +
                    std::to_string(killplay::ticks_started()));
        },
        [&started](bool written) {
            if (started) say(written ? "written" : "failed");
        });
    orvik::GameServices services;
    services.files = &store;
    services.seed = seed;
    orvik::Game game(services);
    game.start();
    started = &game;
    damaged += static_cast<int>(game.SaveLoadManager->damaged_files().size());
    say("start " + state_hash(game) + " " + std::to_string(damaged) + " " + summary(game));
    if (check) return damaged == 0 ? 0 : 1;
    engine::set_log_sink([](std::string_view) {});  // refused steps are part of play

    std::mt19937_64 rng(seed);
    const auto& table = killplay::steps();
    std::vector<int> weights;
    for (const killplay::Step& s : table) weights.push_back(s.weight);
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    for (long long n = 1; max_steps < 0 || n <= max_steps; ++n) {
        const killplay::Step& step = table[pick(rng)];
        step_now = step.name;
        step.run(game, rng);
        // The end of an action, as at the end of every tap of the game.
        game.SaveLoadManager->commit();
        say("done " + std::to_string(n) + " " + step.name + " " + state_hash(game) + " " + summary(game));
    }
    return 0;
}
