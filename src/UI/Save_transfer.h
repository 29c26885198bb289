#pragma once
#include "UI/Screen.h"
#include "UI/Widgets.h"

namespace orvik {
class Game;
}

namespace UI {

// The whole save as one file, from the build menu: export writes it where the player can pick
// it up, import takes the one found there in place of this game (kept as a backup first). An
// accepted import is put in place when the game starts again, so the screen then stays, and
// says so, until the player closes the game.
class Save_transfer : public Screen {
public:
    explicit Save_transfer(orvik::Game& game);

    void _on_export_pressed();
    void _on_import_pressed();
    void _on_close_pressed();
    bool cancel() override;

    // An import waits for the next start.
    bool import_waiting() const { return import_waiting_; }

private:
    void show(const std::string& message);

    orvik::Game& game_;
    TextBlock* message_ = nullptr;
    engine::Button* export_ = nullptr;
    engine::Button* import_ = nullptr;
    engine::Button* close_ = nullptr;
    bool import_waiting_ = false;
};

}  // namespace UI
