#pragma once
#include "UI/TemplateRegistry.h"

namespace UI {

// Gives the registry the builders of the screens of this folder.
void register_screen_templates(TemplateRegistry& registry);

}  // namespace UI
