/*
 * Gives short names to the templates of screens, signs and small pieces, and builds a fresh node
 * when a name is asked for. The constructor fills the registry; instance(), template_of() and the
 * entries operation then look names up in it, while load() goes straight by path. Builders are
 * attached afterwards through set_template() or registry(), by template path and not by entry
 * name. What dump() reports comes from the Game's open screens, not from this registry.
 */
#include "Managers/UiPrefabs.h"

#include "Managers/Game.h"
#include "Managers/Operations.h"
#include "engine/Log.h"

namespace orvik {

// The arguments are the entry name, the template path, the group and whether it is a screen.
// Entries given `plots` are closed together with the other plot menus, so a screen that has to
// outlast them must stay out of that group.
UiPrefabs::UiPrefabs(Game& game) : game_(game) {
    const std::string plots = PLOTS_UI_GROUP;
    constexpr bool PART = false;  // a sign, figure or piece of a screen, not a screen itself
    registry_.add("plot_buttons", "Managers/plot_buttons", {}, PART);
    registry_.add("plot_progress_bar", "UI/Plot_Progress_Bar", {}, PART);
    registry_.add("levelup_screen", "UI/LevelUp_UI");
    registry_.add("build_menu", "UI/build_menu");
    registry_.add("assign_menu", "UI/Assign_worker_button", plots);
    registry_.add("buy_plot", "UI/buy_plot_ui", plots);
    registry_.add("ocuppied_plot", "UI/ocuppied_plot", plots);
    // Shares its path with ocuppied_plot, so set_template("UI/ocuppied_plot", make) changes what
    // both entries build.
    registry_.add("plant_plot_farm", "UI/ocuppied_plot", plots);
    registry_.add("dark_BG_UI", "UI/UI_darken_BG", plots);
    registry_.add("plant_crops_UI", "UI/plant_crops_menu", plots);
    registry_.add("plant_crops_button", "UI/plant_menu/plant_button", {}, PART);
    registry_.add("shop_UI", "UI/Shop_UI");
    registry_.add("shop_Box", "UI/shop_box", {}, PART);
    registry_.add("quest_UI", "UI/Quest_UI/Quest_UI");
    registry_.add("quest_button", "UI/Quest_UI/Item_button", {}, PART);
    registry_.add("quest_complete_UI", "UI/Quest_UI/Quest_complete_UI");
    registry_.add("Hire_UI", "UI/Hire_UI");
    registry_.add("Assign_UI", "UI/Assign_worker_UI", plots);
    registry_.add("Assign_Box", "UI/Hire_UI/Assign_worker_box", {}, PART);
    registry_.add("compost_with_worker", "UI/compost_with_worker");
    registry_.add("compost_without_worker", "UI/compost_without_worker", plots);
    registry_.add("flying_item", "Items/flying_item", {}, PART);
    registry_.add("flying_coin", "Items/flying_coin", {}, PART);
    registry_.add("crop_ready_sign", "Plot_nodes/warnings/crop_ready", {}, PART);
    registry_.add("shop_full_sign", "Plot_nodes/warnings/shop_full", {}, PART);
    registry_.add("factory_screen", "UI/Factory_UI");
    registry_.add("factory_production_choose", "UI/FactoryProduction_Choose");
    registry_.add("factory_button", "UI/Factory_Button", {}, PART);
    registry_.add("factory_choose_product_button", "UI/Factory_choose_product_button", {}, PART);
    registry_.add("worker_shovel", "Client_Worker_nodes/Shovel", {}, PART);
    registry_.add("worker_fork", "Client_Worker_nodes/fork", {}, PART);
    registry_.add("worker_wrench", "Client_Worker_nodes/Wrench", {}, PART);
    registry_.add("rewarded_chest_UI", "UI/Rewarded_chest_UI");
    registry_.add("chest_open_screen", "UI/Ad_UI/Chest_rew_interactive");
    registry_.add("achievement_unlocked", "UI/Achievement_unlocked", {}, PART);
    registry_.add("item_info_UI", "UI/Shop_UI/Item_Info");
    registry_.add("level_needed_for_plot", "UI/level_needed_for_plot", plots);
}

std::unique_ptr<engine::Node> UiPrefabs::instance(std::string_view entry) const {
    return registry_.instance(game_, entry);
}

std::unique_ptr<engine::Node> UiPrefabs::load(std::string_view template_path) const {
    return registry_.load(game_, template_path);
}

std::string UiPrefabs::template_of(std::string_view entry) const {
    // find() gives null for an unknown entry. The path goes out as a copy, so the caller holds
    // nothing that belongs to the registry.
    const auto* e = registry_.find(entry);
    return e ? e->template_path : std::string{};
}

void UiPrefabs::set_template(std::string_view template_path, Factory make) {
    registry_.set_template(template_path, std::move(make));
}

void UiPrefabs::dump(nlohmann::json& out) const {
    // Made an array up front, so with no screen open the key holds an empty list and not null.
    nlohmann::json screens = nlohmann::json::array();
    for (const std::string& path : game_.screens().open_screens()) screens.push_back(path);
    out["screens"] = std::move(screens);
}

void UiPrefabs::register_operations(Operations& ops) {
    // The lambda keeps `this`, so the operation must not run once this object is gone. An entry
    // comes out as an object, such as "entry": "shop_UI" with "template": "UI/Shop_UI".
    ops.bind("UiPrefabs.entries", [this] {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& e : registry_.entries())
            out.push_back({{"entry", e.entry}, {"template", e.template_path}});
        return out;
    });
}

}  // namespace orvik
