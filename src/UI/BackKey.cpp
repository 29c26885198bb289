#include <vector>

#include "Managers/Game.h"
#include "UI/Screen.h"

namespace orvik {

bool Game::close_top_screen() {
    const std::vector<engine::Node*> drawn = tree_.drawn_in_order();
    // The screen on top decides, through its own cancelling control; one without any
    // keeps Escape from reaching the screens under it.
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        if (auto* screen = dynamic_cast<UI::Screen*>(*it)) return screen->cancel();
    return false;
}

}  // namespace orvik
