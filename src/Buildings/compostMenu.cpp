// The heap's upgrade menu in build mode.
#include "Buildings/compost.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "UI/compost_without_worker.h"

namespace orvik::Buildings {

void compost::open_plot_menu() {
    // The stock badge stays readable above the menu.
    UI::open_upgrade_menu(game_, *this, Global::PLOT_COMPOST, zone_ID, {WIDTH, HEIGHT},
                          BADGE_TOP + BADGE_H + 6);
}

}  // namespace orvik::Buildings
