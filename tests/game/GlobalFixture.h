#pragma once
#include <gtest/gtest.h>

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "TestGame.h"
#include "engine/FileStore.h"
#include "engine/Platform.h"

namespace orvik::testing {

// A started game whose Global the test reads, with its sounds, calendar and files.
class GlobalTest : public ::testing::Test {
protected:
    void restart() { game_.restart(); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) game_->tick();
    }

    Global& g() { return *game_->Global; }
    Game& game() { return *game_; }

    TestGame game_;
    RecordingAudio& audio_ = game_.audio();
    engine::FixedCalendar& calendar_ = game_.calendar();
};

}  // namespace orvik::testing
