#pragma once
#include <nlohmann/json.hpp>

#include "Managers/Manager.h"
#include "engine/Log.h"

namespace orvik {

class Game;
class Operations;

class GpgManager : public Manager {
public:
    explicit GpgManager(Game& game) : game_(game) {}

    // Wave two of the start-up.
    // Adds this manager's lasting state to the driver's dump.

    // The game service's own list of achievements, shown when the player is signed in. The
    // game-services client is not built yet, so there is nothing to show.
    void GPG_show_achievements_list() {
        engine::log_line("the achievements list of the game service is not available");
    }

private:
    [[maybe_unused]] Game& game_;
};

}  // namespace orvik
