/*
 * Ties the worker classes to their template paths in the registry passed in; class and path are
 * paired only by these strings, so a changed path has to be changed here too.
 */
#include "UI/WorkerTemplates.h"

#include "Managers/TemplateRegistry.h"
#include "UI/Assign_worker_UI.h"
#include "UI/Assign_worker_button.h"
#include "UI/Hire_UI/Assign_worker_box.h"
#include "UI/Hire_UI/Hire_UI.h"

namespace UI {

void register_worker_templates(orvik::TemplateRegistry& registry) {
    registry.set_template<Hire_UI>("UI/Hire_UI");
    registry.set_template<Assign_worker_UI>("UI/Assign_worker_UI");
    registry.set_template<Assign_worker_box>("UI/Hire_UI/Assign_worker_box");
    registry.set_template<Assign_worker_button>("UI/Assign_worker_button");
}

}  // namespace UI
