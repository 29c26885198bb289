#pragma once
// The save-file targets run one reader at a time against one started game, made once per
// process: the catalogues, the layout and a new game's records. Each input starts from those
// records again, so a finding reproduces from its input alone.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Client_Worker_nodes/c_worker.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/WorkersManager.h"
#include "Managers/ZoneManager.h"
#include "WorldInvariants.h"
#include "engine/FileStore.h"
#include "engine/Log.h"

namespace orvik::fuzzing {

// libFuzzer reports an abort as a finding, with the input that led to it.
[[noreturn]] inline void fail(const std::string& what) {
    std::fprintf(stderr, "save reader fault: %s\n", what.c_str());
    std::abort();
}

// One save file and how the game reads and writes it.
struct Reader {
    const char* file;
    void (*read)(Game&);
    // The file as the game's writer writes it from the records now (through the save set);
    // nothing when the records give no file.
    bool (*write)(Game&);
};

class ReaderWorld {
public:
    static ReaderWorld& get() {
        static ReaderWorld world;
        return world;
    }

    Game& game() { return *game_; }

    // The bytes as `reader.file` of a new game, read alone; then what was accepted, written by
    // the game's writer, read again as a new game would: the records must hold the world's
    // invariants both times, the second read must accept everything, and the second writing
    // must give the same bytes as the first.
    void round_trip(const Reader& reader, std::string_view bytes) {
        read_fresh(reader, bytes);
        check_invariants("after reading the input");
        const std::optional<std::string> first = written(reader);
        if (!first) return;
        read_fresh(reader, *first);
        check_invariants("after reading the written file");
        if (!game_->SaveLoadManager->damaged_files().empty())
            fail(std::string(reader.file) + " refused part of its own writing:\n" + *first);
        const std::optional<std::string> second = written(reader);
        if (second != first)
            fail(std::string(reader.file) + " changed in a round trip:\n" + *first + "\n--- became ---\n" +
                 second.value_or("(nothing)"));
    }

private:
    ReaderWorld() {
        engine::set_log_sink([](std::string_view) {});
        GameServices services;
        services.files = store_.get();
        services.seed = 1;
        services.keeps_backups = false;
        game_ = std::make_unique<Game>(services);
        game_->start();
        take_snapshot();
    }

    struct Snapshot {
        PlayerData player;
        Settings settings;
        std::optional<engine::Date> loaded_date, date_kept;
        std::vector<c_worker> workers;
        std::array<std::vector<plotData>, 3> plots;
        std::array<std::vector<factorySlot>, 3> slots;
        // The rest of "pd.frm" (zone fields, boosters, quests) goes back by applying its lines.
        std::vector<nlohmann::json> player_lines;
    };

    void take_snapshot() {
        const Global& g = *game_->Global;
        fresh_.player = g.player_data;
        fresh_.settings = g.settings;
        fresh_.loaded_date = g.loaded_date;
        fresh_.date_kept = g.date_kept;
        fresh_.workers = game_->WorkersManager->workers;
        for (std::size_t z = 0; z < 3; ++z) {
            fresh_.plots[z] = game_->zone_managers()[z]->farm_plots;
            fresh_.slots[z] = game_->zone_managers()[z]->factory_slots;
        }
        for (const nlohmann::ordered_json& line : game_->SaveLoadManager->player_data_lines())
            fresh_.player_lines.emplace_back(line);
    }

    // Every record the reader sets, back to the new game's, and an empty store.
    void restore(const Reader& reader) {
        Global& g = *game_->Global;
        if (std::string_view(reader.file) ==
            SaveLoadManager::file_name(SaveLoadManager::PLAYER_DATA_SAVEFILE_NAME))
            for (const nlohmann::json& line : fresh_.player_lines)
                game_->SaveLoadManager->apply_player_data_line(line);
        g.player_data = fresh_.player;
        g.settings = fresh_.settings;
        g.loaded_date = fresh_.loaded_date;
        g.date_kept = fresh_.date_kept;
        g.loaded_plots.clear();
        g.loaded_factory.clear();
        game_->WorkersManager->workers = fresh_.workers;
        for (std::size_t z = 0; z < 3; ++z) {
            game_->zone_managers()[z]->farm_plots = fresh_.plots[z];
            game_->zone_managers()[z]->factory_slots = fresh_.slots[z];
        }
        game_->InventoryManager->inventory.replace({});
        // What the last input's reading queued to free (a plot's old signs) goes as at a frame's end.
        game_->tree().flush_frees();
        clear_store();
        game_->SaveLoadManager->forget_reads();
    }

    // What the game itself wrote goes to the store first, so the reader sees only the given bytes.
    void clear_store() {
        game_->save_set().commit();
        for (const std::string& name : store_->list()) store_->remove(name);
    }

    void read_fresh(const Reader& reader, std::string_view bytes) {
        restore(reader);
        store_->write(reader.file, bytes);
        reader.read(*game_);
    }

    std::optional<std::string> written(const Reader& reader) {
        if (!reader.write(*game_)) return std::nullopt;
        return game_->save_set().read(reader.file);
    }

    void check_invariants(const char* when) {
        const std::vector<std::string> broken = orvik::testing::world_invariants(*game_);
        if (broken.empty()) return;
        std::string what = std::string("invariant broken ") + when + ":";
        for (const std::string& b : broken) what += "\n  " + b;
        fail(what);
    }

    std::unique_ptr<engine::FileStore> store_ = engine::make_memory_file_store();
    std::unique_ptr<Game> game_;
    Snapshot fresh_;
};

inline int run_reader(const Reader& reader, const std::uint8_t* data, std::size_t size) {
    ReaderWorld::get().round_trip(reader, std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}

}  // namespace orvik::fuzzing
