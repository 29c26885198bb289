/*
 * Puts the builders of the plot and crop menus into the template registry, each type under its own
 * path.
 */
#include "UI/PlotMenuTemplates.h"

#include "UI/PlotMenus.h"
#include "UI/compost_without_worker.h"
#include "UI/plant_crops_menu.h"
#include "UI/plant_menu/plant_button.h"

namespace UI {

void register_plot_menu_templates(orvik::TemplateRegistry& registry) {
    // This path and the next two repeat what the classes pass to PlotMenu; change both together.
    registry.set_template<level_needed_for_plot>("UI/level_needed_for_plot");
    registry.set_template<buy_plot_ui>("UI/buy_plot_ui");
    registry.set_template<ocuppied_plot>("UI/ocuppied_plot");
    registry.set_template<plant_crops_menu>("UI/plant_crops_menu");
    registry.set_template<plant_menu::plant_button>("UI/plant_menu/plant_button");
    registry.set_template<compost_without_worker>("UI/compost_without_worker");
}

}  // namespace UI
