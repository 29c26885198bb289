#include "UI/ScreenTemplates.h"

#include "Items/flying_coin.h"
#include "UI/InfoScreens.h"
#include "UI/Item_Info.h"
#include "UI/LevelUp_UI.h"
#include "UI/PlotMenuTemplates.h"
#include "UI/UI_darken_BG.h"
#include "UI/build_menu.h"

namespace UI {

namespace {
template <class T>
TemplateRegistry::Factory builder() {
    return [](orvik::Game& game) -> std::unique_ptr<engine::Node> { return std::make_unique<T>(game); };
}
}  // namespace

void register_screen_templates(TemplateRegistry& registry) {
    registry.set_template("UI/LevelUp_UI", builder<LevelUp_UI>());
    registry.set_template("UI/build_menu", builder<build_menu>());
    registry.set_template("UI/UI_darken_BG", builder<UI_darken_BG>());
    registry.set_template("UI/Shop_UI/Item_Info", builder<Item_Info>());
    registry.set_template("UI/Credits_screen", builder<Credits_screen>());
    registry.set_template("UI/Review_question", builder<Review_question>());
    registry.set_template("UI/Review_thank_you_screen", builder<Review_thank_you_screen>());
    registry.set_template("Items/flying_coin", builder<orvik::Items::flying_coin>());
    register_plot_menu_templates(registry);
}

}  // namespace UI
