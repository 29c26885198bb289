#include "UI/PlotMenuTemplates.h"

#include "UI/PlotMenus.h"
#include "UI/compost_without_worker.h"
#include "UI/plant_crops_menu.h"
#include "UI/plant_menu/plant_button.h"

namespace UI {

namespace {
template <class T>
TemplateRegistry::Factory builder() {
    return [](orvik::Game& game) -> std::unique_ptr<engine::Node> { return std::make_unique<T>(game); };
}
}  // namespace

void register_plot_menu_templates(TemplateRegistry& registry) {
    registry.set_template("UI/level_needed_for_plot", builder<level_needed_for_plot>());
    registry.set_template("UI/buy_plot_ui", builder<buy_plot_ui>());
    registry.set_template("UI/ocuppied_plot", builder<ocuppied_plot>());
    registry.set_template("UI/plant_crops_menu", builder<plant_crops_menu>());
    registry.set_template("UI/plant_menu/plant_button", builder<plant_menu::plant_button>());
    registry.set_template("UI/compost_without_worker", builder<compost_without_worker>());
}

}  // namespace UI
