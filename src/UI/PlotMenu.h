#pragma once
#include <string>

#include "UI/Screen.h"

namespace orvik {
class Game;
}

namespace UI {

// A menu of build mode (and of the worker-assignment mode): it stands over its world
// object, above the darkened zone, and closes together with all the others.
class PlotMenu : public Screen {
public:
    PlotMenu(orvik::Game& game, std::string name, std::string template_path);

    // Escape does what a tap on the darkened background does: every plot menu closes.
    bool cancel() override;

protected:
    orvik::Game& game_;
};

}  // namespace UI
