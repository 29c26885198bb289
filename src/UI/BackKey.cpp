#include <algorithm>
#include <vector>

#include "Farm_nodes/World.h"
#include "Managers/Game.h"
#include "Managers/UiPrefabs.h"
#include "UI/Screen.h"
#include "UI/ScreenOpeners.h"

namespace orvik {

bool Game::close_top_screen() {
    if (engine::Node* layer = UI::screen_layer(*this)) {
        std::vector<engine::Node*> screens;
        for (const auto& child : layer->children()) screens.push_back(child.get());
        // The one drawn last is the one on top.
        std::stable_sort(screens.begin(), screens.end(), [](const engine::Node* a, const engine::Node* b) {
            return a->z_index < b->z_index;
        });
        for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
            auto* screen = dynamic_cast<UI::Screen*>(*it);
            if (!screen || !screen->visible() || screen->is_queued_for_deletion()) continue;
            screen->close();
            return true;
        }
    }
    if (!tree_.get_nodes_in_group(UiPrefabs::PLOTS_UI_GROUP).empty()) {
        UI::close_all_UI_for_plots(*this);
        return true;
    }
    return false;
}

}  // namespace orvik
