#pragma once
#include "UI/Screen.h"

namespace orvik {
class Game;
}

namespace UI {

// The free chest waiting on the build-menu building: open it now, or leave it for later.
class Rewarded_chest_UI : public Screen {
public:
    explicit Rewarded_chest_UI(orvik::Game& game);

    void _on_Open_button_pressed();
    void _on_Refuse_button_pressed();
    bool cancel() override;

private:
    orvik::Game& game_;
};

}  // namespace UI
