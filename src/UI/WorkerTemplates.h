#pragma once

namespace orvik {
class TemplateRegistry;
}

namespace UI {

// The hire screen, its boxes, the assignment list and the assign button.
void register_worker_templates(orvik::TemplateRegistry& registry);

}  // namespace UI
