#pragma once
#include "Managers/TemplateRegistry.h"

namespace UI {

// Gives the registry the builders of the screens of this folder.
void register_screen_templates(orvik::TemplateRegistry& registry);

}  // namespace UI
