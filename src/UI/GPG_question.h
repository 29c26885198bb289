#pragma once
#include "UI/Screen.h"

namespace orvik {
class Game;
}

namespace UI {

// Whether to use the game service: asked at the first start and from the build menu. Either
// answer is kept in the settings and moves the tutorial past its first stage; yes also signs in.
class GPG_question : public Screen {
public:
    explicit GPG_question(orvik::Game& game);

    void _on_YES_pressed();
    void _on_NO_pressed();
    // Escape is "no".
    bool cancel() override {
        _on_NO_pressed();
        return true;
    }

private:
    void answer(bool yes);

    orvik::Game& game_;
};

}  // namespace UI
