#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Farm_nodes/World.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/SaveLoadManager.h"
#include "TestGame.h"
#include "engine/FileStore.h"
#include "engine/Platform.h"
#include "engine/RecordingCanvas.h"
#include "engine/controls/Button.h"

namespace orvik::testing {

// A started game whose screens a test reads through a recording canvas and whose
// buttons it presses by path.
class ScreensTest : public ::testing::Test {
protected:
    void restart() { game.restart(); }

    // What the whole screen shows right now.
    const engine::RecordingCanvas& draw() {
        canvas.reset();
        game->tree().draw(canvas);
        return canvas;
    }

    engine::Node* node(const std::string& path) const { return game->tree().get_node(path); }

    template <class T>
    T* node_as(const std::string& path) const {
        return dynamic_cast<T*>(node(path));
    }

    // Presses a button as a player would; fails the test when it cannot be pressed.
    void press(const std::string& path) {
        auto* b = node_as<engine::Button>(path);
        ASSERT_NE(b, nullptr) << "no button at " << path;
        std::string why;
        ASSERT_TRUE(b->press(&why)) << path << ": " << why;
        game->SaveLoadManager->commit();  // the press is done, as a tap's would be
    }

    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) game->frame(1.0 / 60);
    }

    Global& global() const { return *game->Global; }
    engine::FileStore& files() const { return game.files(); }

    TestGame game;
    RecordingAudio& audio = game.audio();
    engine::FixedCalendar& calendar = game.calendar();
    engine::RecordingUrlOpener& urls = game.urls();
    engine::RecordingCanvas canvas;
};

inline constexpr const char* HUD_PATH = "/root/World/UI/HUD";
inline constexpr const char* MENU = "/root/World/Farm/build_menu/build_menu";

}  // namespace orvik::testing
