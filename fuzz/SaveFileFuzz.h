#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "Managers/Game.h"
#include "engine/FileStore.h"
#include "engine/Log.h"

namespace orvik::fuzzing {

// The bytes become one save file of a fresh game on a memory store; the game starts (which
// reads the file as a real start does), runs a few ticks on what it loaded and saves, so a
// loaded value that breaks a rule later is found too.
inline int run_save_file(const char* file_name, const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::set_log_sink([](std::string_view) {});
        return true;
    }();
    (void)quiet;
    auto store = engine::make_memory_file_store();
    store->write(file_name, std::string(reinterpret_cast<const char*>(data), size));
    GameServices services;
    services.files = store.get();
    services.seed = 1;
    Game game(services);
    game.start();
    for (int i = 0; i < 3; ++i) game.tick();
    game.on_quit();
    (void)game.dump();
    return 0;
}

}  // namespace orvik::fuzzing
