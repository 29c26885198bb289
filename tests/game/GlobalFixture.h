#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "engine/FileStore.h"
#include "engine/Platform.h"

namespace orvik::testing {

// Remembers every effect asked for, in order.
class EffectLog : public engine::AudioSink {
public:
    void play_effect(std::string_view name) override { effects.emplace_back(name); }
    void play_music() override { music = true; }
    void stop_music() override { music = false; }
    bool music_playing() const override { return music; }
    long count(std::string_view name) const { return std::count(effects.begin(), effects.end(), name); }

    std::vector<std::string> effects;
    bool music = false;
};

// A started game on a memory store whose sounds can be read back.
class GlobalTest : public ::testing::Test {
protected:
    void SetUp() override { start_game(); }

    void start_game() {
        if (!files_) files_ = engine::make_memory_file_store();
        GameServices s;
        s.files = files_.get();
        s.audio = &audio_;
        s.calendar = &calendar_;
        s.urls = &urls_;
        s.seed = 1;
        game_ = std::make_unique<Game>(s);
        game_->start();
    }
    void restart() {
        game_->on_quit();
        game_.reset();
        start_game();
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) game_->tick();
    }

    Global& g() { return *game_->Global; }
    Game& game() { return *game_; }

    std::unique_ptr<engine::FileStore> files_;
    EffectLog audio_;
    engine::FixedCalendar calendar_;
    engine::RecordingUrlOpener urls_;
    std::unique_ptr<Game> game_;
};

}  // namespace orvik::testing
