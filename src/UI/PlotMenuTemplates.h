#pragma once
#include "UI/TemplateRegistry.h"

namespace UI {

// The builders of the menus over plots and buildings, and of the crop menu with its rows.
void register_plot_menu_templates(TemplateRegistry& registry);

}  // namespace UI
