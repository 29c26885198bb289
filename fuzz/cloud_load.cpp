// A cloud snapshot's text, as the game service would deliver it, goes through the load on a game
// with some progress; whatever it leaves in the save files must start again and run.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Managers/Game.h"
#include "Managers/GpgManager.h"
#include "engine/FileStore.h"
#include "engine/GameService.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::set_log_sink([](std::string_view) {});
        return true;
    }();
    (void)quiet;
    auto store = engine::make_memory_file_store();
    orvik::GameServices services;
    services.files = store.get();
    services.seed = 1;
    {
        orvik::Game game(services);
        game.start();
        game.tick();
        game.GpgManager->on_notification({engine::GameServiceEvent::Kind::snapshot_loaded,
                                          std::string(reinterpret_cast<const char*>(data), size),
                                          {}});
        for (int i = 0; i < 3; ++i) game.frame(1.0 / 60);
        game.tick();
        game.on_quit();
    }
    // The next start reads what the load wrote.
    orvik::Game game(services);
    game.start();
    for (int i = 0; i < 3; ++i) game.tick();
    game.frame(1.0 / 60);
    (void)game.dump();
    return 0;
}
