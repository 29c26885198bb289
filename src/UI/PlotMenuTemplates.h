#pragma once
#include "Managers/TemplateRegistry.h"

namespace UI {

// The builders of the menus over plots and buildings, and of the crop menu with its rows.
void register_plot_menu_templates(orvik::TemplateRegistry& registry);

}  // namespace UI
