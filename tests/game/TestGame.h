#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Managers/Game.h"
#include "engine/FileStore.h"
#include "engine/Platform.h"

namespace orvik::testing {

// Hears nothing and remembers every effect asked for, in order, and whether the music plays
// and how often it started.
class RecordingAudio : public engine::AudioSink {
public:
    void play_effect(std::string_view name) override { effects.emplace_back(name); }
    void play_music() override {
        music = true;
        ++music_starts;
    }
    void stop_music() override { music = false; }
    bool music_playing() const override { return music; }
    long count(std::string_view name) const { return std::count(effects.begin(), effects.end(), name); }

    std::vector<std::string> effects;
    bool music = false;
    int music_starts = 0;
};

// The one way the game tests start a Game: on a file store of the test's choosing (a fresh
// memory store by default), with a fixed seed, a fixed calendar, recorded sound and links.
// The store and the recorders outlive the game, so a test can restart on the same files.
class TestGame {
public:
    explicit TestGame(engine::FileStore* files = nullptr, std::uint64_t seed = 1) : seed_(seed) {
        if (!files) {
            own_files_ = engine::make_memory_file_store();
            files = own_files_.get();
        }
        files_ = files;
        start();
    }

    TestGame(const TestGame&) = delete;
    TestGame& operator=(const TestGame&) = delete;

    Game& operator*() const { return *game_; }
    Game* operator->() const { return game_.get(); }
    Game& game() const { return *game_; }
    engine::FileStore& files() const { return *files_; }
    RecordingAudio& audio() { return audio_; }
    engine::FixedCalendar& calendar() { return calendar_; }
    engine::RecordingUrlOpener& urls() { return urls_; }

    // Closes the game as the app does and starts a new one on the same files; `while_closed`
    // runs in between, as a player's or a device's change to the files or the clock would.
    void restart(const std::function<void()>& while_closed = {}) {
        game_->on_quit();
        game_.reset();
        if (while_closed) while_closed();
        start();
    }

    // Discards the game and its own files, and starts a new game on empty ones.
    void start_over() {
        game_.reset();
        if (own_files_) {
            own_files_ = engine::make_memory_file_store();
            files_ = own_files_.get();
        }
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
    RecordingAudio audio_;
    engine::FixedCalendar calendar_;
    engine::RecordingUrlOpener urls_;
    std::unique_ptr<Game> game_;
};

}  // namespace orvik::testing
