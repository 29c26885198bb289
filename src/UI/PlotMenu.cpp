/*
 * Base of the plot menus: puts each on the ZONE_MENUS layer and turns cancel into closing them
 * all.
 */
#include "UI/PlotMenu.h"

#include "UI/Layers.h"
#include "UI/ScreenOpeners.h"

namespace UI {

PlotMenu::PlotMenu(orvik::Game& game, std::string name, std::string template_path)
    : Screen(std::move(name), std::move(template_path)), game_(game) {
    set_layer(layers::ZONE_MENUS);
}

bool PlotMenu::cancel() {
    close_all_UI_for_plots(game_);
    return true;
}

}  // namespace UI
