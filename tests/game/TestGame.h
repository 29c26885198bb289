#pragma once
#include <memory>

#include "Managers/Game.h"
#include "engine/FileStore.h"
#include "engine/Platform.h"

namespace orvik::testing {

// A started Game on a file store of the test's choosing (a fresh memory store by default),
// with a fixed seed and a fixed calendar. The store outlives the game, so a test can
// restart on the same files.
class TestGame {
public:
    explicit TestGame(engine::FileStore* files = nullptr, std::uint64_t seed = 1) {
        if (!files) {
            own_files_ = engine::make_memory_file_store();
            files = own_files_.get();
        }
        files_ = files;
        seed_ = seed;
        start();
    }

    Game& operator*() const { return *game_; }
    Game* operator->() const { return game_.get(); }
    Game& game() const { return *game_; }
    engine::FileStore& files() { return *files_; }
    engine::FixedCalendar& calendar() { return calendar_; }

    // Closes the game as the app does and starts a new one on the same files.
    void restart() {
        game_->on_quit();
        game_.reset();
        start();
    }

private:
    void start() {
        GameServices s;
        s.files = files_;
        s.audio = &audio_;
        s.calendar = &calendar_;
        s.urls = &urls_;
        s.seed = seed_;
        game_ = std::make_unique<Game>(s);
        game_->start();
    }

    std::unique_ptr<engine::FileStore> own_files_;
    engine::FileStore* files_ = nullptr;
    std::uint64_t seed_ = 1;
    engine::NullAudio audio_;
    engine::FixedCalendar calendar_;
    engine::RecordingUrlOpener urls_;
    std::unique_ptr<Game> game_;
};

}  // namespace orvik::testing
