/*
 * Ties template paths such as "UI/Shop_UI" to the screen classes the registry builds for them, so
 * that code holding a path needs no class. One call fills the registry it is given and keeps
 * nothing itself. Screens registered here get a line each, while the plot menus, factory, workers
 * and cloud add theirs through functions of their own.
 */
#include "UI/ScreenTemplates.h"

#include "UI/Ad_UI/Chest_rew_interactive.h"
#include "UI/Cloud_UI.h"
#include "UI/Factory_UI.h"
#include "UI/InfoScreens.h"
#include "UI/Item_Info.h"
#include "UI/LevelUp_UI.h"
#include "UI/PlotMenuTemplates.h"
#include "UI/Quest_UI/Quest_UI.h"
#include "UI/Quest_UI/Quest_complete_UI.h"
#include "UI/Rewarded_chest_UI.h"
#include "UI/Save_transfer.h"
#include "UI/Shop_UI.h"
#include "UI/UI_darken_BG.h"
#include "UI/WorkerTemplates.h"
#include "UI/build_menu.h"
#include "UI/shop_box.h"

namespace UI {

void register_screen_templates(orvik::TemplateRegistry& registry) {
    registry.set_template<LevelUp_UI>("UI/LevelUp_UI");
    registry.set_template<build_menu>("UI/build_menu");
    registry.set_template<UI_darken_BG>("UI/UI_darken_BG");
    // A path need not mirror the class name or its namespace. It is a plain string, so renaming
    // one means changing it wherever it is asked for too.
    registry.set_template<Item_Info>("UI/Shop_UI/Item_Info");
    registry.set_template<Credits_screen>("UI/Credits_screen");
    registry.set_template<Save_transfer>("UI/Save_transfer");
    registry.set_template<Review_question>("UI/Review_question");
    registry.set_template<Review_thank_you_screen>("UI/Review_thank_you_screen");
    registry.set_template<Shop_UI>("UI/Shop_UI");
    registry.set_template<shop_box>("UI/shop_box");
    registry.set_template<Quest_UI::Quest_UI>("UI/Quest_UI/Quest_UI");
    registry.set_template<Quest_UI::Item_button>("UI/Quest_UI/Item_button");
    registry.set_template<Quest_UI::Quest_complete_UI>("UI/Quest_UI/Quest_complete_UI");
    registry.set_template<Rewarded_chest_UI>("UI/Rewarded_chest_UI");
    registry.set_template<Ad_UI::Chest_rew_interactive>("UI/Ad_UI/Chest_rew_interactive");
    // These groups receive the same registry, so their paths share one set of names with those
    // above.
    register_plot_menu_templates(registry);
    register_factory_templates(registry);
    register_worker_templates(registry);
    register_cloud_templates(registry);
}

}  // namespace UI
