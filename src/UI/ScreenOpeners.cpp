/*
 * Opens the game's screens and menus and binds many of these openers to named operations. A
 * typical opener makes the screen from its prefab, fills it through init() and hands it to
 * attach_screen(), which puts it on the screen layer; a null result means nothing was opened. The
 * plot menus go through the current zone's manager instead, and the build menu is attached to its
 * building. register_screen_operations() wraps the openers so that callers get a yes or no instead
 * of a node.
 */
#include "UI/ScreenOpeners.h"

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/GpgManager.h"
#include "Managers/LevelChanger.h"
#include "Managers/Operations.h"
#include "Managers/SoundManager.h"
#include "Managers/UiPrefabs.h"
#include "Managers/WorkersManager.h"
#include "Managers/ZoneManager.h"
#include "UI/Ad_UI/Chest_rew_interactive.h"
#include "UI/Assign_worker_UI.h"
#include "UI/Factory_UI.h"
#include "UI/Hire_UI/Hire_UI.h"
#include "UI/Item_Info.h"
#include "UI/Layers.h"
#include "UI/LevelUp_UI.h"
#include "UI/Quest_UI/Quest_UI.h"
#include "UI/Quest_UI/Quest_complete_UI.h"
#include "UI/Shop_UI.h"
#include "UI/UI_darken_BG.h"
#include "UI/build_menu.h"
#include "UI/plant_crops_menu.h"
#include "engine/Log.h"

namespace UI {

engine::Node* screen_layer(orvik::Game& game) {
    return game.world_side().screen_layer();
}

// Takes ownership and passes it to the layer; the returned pointer does not own the screen. A null
// screen is accepted and gives null, so callers can pass on a prefab result unchecked. With no
// layer, the screen is destroyed on return.
engine::Node* attach_screen(orvik::Game& game, std::unique_ptr<engine::Node> screen) {
    if (!screen) return nullptr;
    auto* layer = screen_layer(game);
    if (!layer) {
        engine::log_line("no screen layer to open " + screen->name() + " on");
        return nullptr;
    }
    return layer->add_child(std::move(screen));
}

// Works by group, so it needs no knowledge of which zone or mode opened the menus.
void close_all_UI_for_plots(orvik::Game& game) {
    for (auto* node : game.tree().get_nodes_in_group(orvik::UiPrefabs::PLOTS_UI_GROUP)) node->queue_free();
}

// The old plot menus are closed first, so that this call cannot sweep away the ones opened after
// it.
void open_build_menu_for_each_plot(orvik::Game& game) {
    close_all_UI_for_plots(game);
    game.zone_manager(game.LevelChanger->current_zone).open_build_menu_for_each_plot();
}

void open_assign_menu_for_each_plot(orvik::Game& game, int worker_id) {
    // Closing must come before opening: the new menus' background is looked up in this same group
    // below, so a later sweep would remove it too.
    close_all_UI_for_plots(game);
    // The zone is read once, so the menus and the worker lookup use the same one.
    const orvik::Zone zone = game.LevelChanger->current_zone;
    game.zone_manager(zone).open_assign_menu_for_each_plot(worker_id);
    // The mode's darkened background says what it waits for, and how to leave it.
    const orvik::c_worker* w = game.WorkersManager->get_worker_by_id(zone, worker_id);
    // The group can still hold nodes that the sweep above only queued, so those are passed over.
    // An unknown worker leaves w null, and then no prompt is set, though the menus stay open.
    for (engine::Node* n : game.tree().get_nodes_in_group(orvik::UiPrefabs::PLOTS_UI_GROUP))
        if (auto* bg = dynamic_cast<UI_darken_BG*>(n); bg && w && !n->is_queued_for_deletion())
            bg->prompt = "Tap a place for " + w->name + ", or elsewhere to cancel.";
}

namespace {
// Takes a prefab entry name such as "rewarded_chest_UI", for screens that need no data before they
// are attached.
engine::Node* open_entry(orvik::Game& game, std::string_view entry) {
    return attach_screen(game, game.UiPrefabs->instance(entry));
}
// Takes a template path such as "UI/Cloud_UI" instead of an entry name.
engine::Node* open_template(orvik::Game& game, std::string_view template_path) {
    return attach_screen(game, game.UiPrefabs->load(template_path));
}
}  // namespace

// The screens below belong to other parts of the game; until each is built its
// template opens as a placeholder.
engine::Node* open_plant_menu(orvik::Game& game, orvik::Zone zone_ID, int plot_ID) {
    // A null result means there is no menu of this type to fill, so nothing is attached. init()
    // has to come before the move, since menu is empty afterwards.
    auto menu = game.UiPrefabs->instance_as<plant_crops_menu>("plant_crops_UI");
    if (!menu) return nullptr;
    menu->init(zone_ID, plot_ID);
    return attach_screen(game, std::move(menu));
}
engine::Node* open_hire_menu(orvik::Game& game) {
    auto screen = game.UiPrefabs->instance_as<Hire_UI>("Hire_UI");
    if (!screen) return nullptr;
    screen->init(game.LevelChanger->current_zone);
    return attach_screen(game, std::move(screen));
}
engine::Node* open_shop(orvik::Game& game, orvik::Zone zone_ID) {
    auto screen = game.UiPrefabs->instance_as<Shop_UI>("shop_UI");
    if (!screen) return nullptr;
    screen->init(zone_ID);
    return attach_screen(game, std::move(screen));
}
engine::Node* open_quest_UI(orvik::Game& game) {
    // The name is qualified twice because the namespace and the class inside it are both called
    // Quest_UI.
    auto screen = game.UiPrefabs->instance_as<Quest_UI::Quest_UI>("quest_UI");
    if (!screen) return nullptr;
    screen->init();
    return attach_screen(game, std::move(screen));
}
engine::Node* open_quest_complete_UI(orvik::Game& game, const std::string& reward_sprite) {
    auto screen = game.UiPrefabs->instance_as<Quest_UI::Quest_complete_UI>("quest_complete_UI");
    if (!screen) return nullptr;
    // init() also starts the reward animation, so it is already playing when the screen joins the
    // layer.
    screen->init(reward_sprite);
    return attach_screen(game, std::move(screen));
}
engine::Node* open_factory(orvik::Game& game, orvik::Zone zone_ID) {
    auto screen = game.UiPrefabs->instance_as<Factory_UI>("factory_screen");
    if (!screen) return nullptr;
    screen->init(zone_ID);
    return attach_screen(game, std::move(screen));
}
engine::Node* open_rewarded_chest_UI(orvik::Game& game) {
    return open_entry(game, "rewarded_chest_UI");
}
engine::Node* open_daily_chest_UI(orvik::Game& game) {
    // The same prefab entry as in open_open_chest_UI(); only the daily_reward_show() call before
    // attaching makes this the daily chest.
    auto screen = game.UiPrefabs->instance_as<Ad_UI::Chest_rew_interactive>("chest_open_screen");
    if (!screen) return nullptr;
    screen->daily_reward_show();
    return attach_screen(game, std::move(screen));
}
engine::Node* open_open_chest_UI(orvik::Game& game) {
    return open_entry(game, "chest_open_screen");
}
engine::Node* open_assign_UI(orvik::Game& game, orvik::Zone z_id, int p_id) {
    auto screen = game.UiPrefabs->instance_as<Assign_worker_UI>("Assign_UI");
    if (!screen) return nullptr;
    screen->init(z_id, p_id);
    return attach_screen(game, std::move(screen));
}
engine::Node* open_Cloud_UI(orvik::Game& game) {
    return open_template(game, "UI/Cloud_UI");
}
engine::Node* open_GPG_question_UI(orvik::Game& game) {
    return open_template(game, "UI/GPG_question");
}
engine::Node* open_Cloud_load_failed(orvik::Game& game) {
    return open_template(game, "UI/Failed_to_load_from_cloud");
}
engine::Node* open_Cloud_save_success(orvik::Game& game) {
    return open_template(game, "UI/Game_succesefully_saved");
}
engine::Node* open_Cloud_save_failed(orvik::Game& game) {
    return open_template(game, "UI/Game_failed_to_save");
}
engine::Node* open_Restart_UI(orvik::Game& game) {
    return open_template(game, "UI/Restart_game_UI");
}

// Hands over to GpgManager and attaches nothing here, so there is no node to return.
void show_achievements_list(orvik::Game& game) {
    game.GpgManager->GPG_show_achievements_list();
}

engine::Node* open_Credits_UI(orvik::Game& game) {
    return open_template(game, "UI/Credits_screen");
}
engine::Node* open_Ask_forRew_UI(orvik::Game& game) {
    return open_template(game, "UI/Review_question");
}
engine::Node* open_thank_you_UI(orvik::Game& game) {
    return open_template(game, "UI/Review_thank_you_screen");
}

engine::Node* open_levelup_UI(orvik::Game& game) {
    // The sound comes before the prefab is made, so it plays even when no level-up screen can be
    // opened.
    game.SoundManager->play_levelup_sound();
    auto screen = game.UiPrefabs->instance_as<LevelUp_UI>("levelup_screen");
    if (!screen) return nullptr;
    screen->init(game.Global->player_data.level);
    return attach_screen(game, std::move(screen));
}

engine::Node* open_info_UI(orvik::Game& game, const std::string& id) {
    auto screen = game.UiPrefabs->instance_as<Item_Info>("item_info_UI");
    if (!screen) return nullptr;
    screen->init(id);
    return attach_screen(game, std::move(screen));
}

engine::Node* open_build_menu(orvik::Game& game) {
    // Takes the first zone, in the order of zones(), whose root exists, is visible and has a child
    // named "build_menu". A visible zone without such a building is passed over and the search
    // goes on.
    for (const orvik::ZoneFacts& zone : orvik::zones())
        if (engine::Node* zone_root = game.world_side().zone_root(zone.zone);
            zone_root && zone_root->is_visible_in_tree())
            if (engine::Node* building = zone_root->find_child("build_menu"))
                return open_build_menu(game, *building);
    engine::log_line("no build-menu building is shown to open the build menu on");
    return nullptr;
}

engine::Node* open_build_menu(orvik::Game& game, engine::Node& building) {
    auto menu = game.UiPrefabs->instance_as<build_menu>("build_menu");
    // Child positions count from the building, so its global position is subtracted: a building at
    // 300, 500 gives the menu -300, -500, which lands it at 0, 0 on the screen.
    if (!menu) return nullptr;
    // The menu belongs to the building, so it hides with its zone, but covers the screen.
    menu->position = engine::Vec2{0, 0} - building.global_position();
    // This skips attach_screen(), so the menu opens even when there is no screen layer.
    return building.add_child(std::move(menu));
}

}  // namespace UI

namespace UI {

// The bound functions hold game by reference, so game must outlive the operations kept in ops.
void register_screen_operations(orvik::Game& game, orvik::Operations& ops) {
    using orvik::Zone;
    // Binds an opener that needs only the game. The pointer open is captured by value because the
    // parameter is gone once plain() returns, while the bound function runs later.
    auto plain = [&](const std::string& name, engine::Node* (*open)(orvik::Game&)) {
        ops.bind("Global." + name, [&game, open] { return open(game) != nullptr; });
    };
    plain("open_levelup_UI", &open_levelup_UI);
    plain("open_hire_menu", &open_hire_menu);
    plain("open_quest_UI", &open_quest_UI);
    plain("open_rewarded_chest_UI", &open_rewarded_chest_UI);
    plain("open_daily_chest_UI", &open_daily_chest_UI);
    plain("open_open_chest_UI", &open_open_chest_UI);
    plain("open_Cloud_UI", &open_Cloud_UI);
    plain("open_GPG_question_UI", &open_GPG_question_UI);
    plain("open_Cloud_load_failed", &open_Cloud_load_failed);
    plain("open_Cloud_save_success", &open_Cloud_save_success);
    plain("open_Cloud_save_failed", &open_Cloud_save_failed);
    plain("open_Credits_UI", &open_Credits_UI);
    plain("open_Ask_forRew_UI", &open_Ask_forRew_UI);
    plain("open_thank_you_UI", &open_thank_you_UI);
    plain("open_Restart_UI", &open_Restart_UI);
    // open_build_menu has two overloads; the parameter type of plain() picks the one that finds
    // the building itself.
    plain("open_build_menu", &open_build_menu);
    ops.bind("Global.open_info_UI",
             [&game](const std::string& item) { return open_info_UI(game, item) != nullptr; });
    ops.bind("Global.open_shop", [&game](Zone zone) { return open_shop(game, zone) != nullptr; });
    ops.bind("Global.open_factory", [&game](Zone zone) { return open_factory(game, zone) != nullptr; });
    ops.bind("Global.open_quest_complete_UI", [&game](const std::string& reward_sprite) {
        return open_quest_complete_UI(game, reward_sprite) != nullptr;
    });
    ops.bind("Global.open_plant_menu",
             [&game](Zone zone, int plot) { return open_plant_menu(game, zone, plot) != nullptr; });
    ops.bind("Global.open_assign_UI",
             [&game](Zone zone, int plot) { return open_assign_UI(game, zone, plot) != nullptr; });
    // The plot operations from here on return no value, unlike the openers above, which answer
    // whether a screen was opened.
    ops.bind("Global.open_build_menu_for_each_plot", [&game] { open_build_menu_for_each_plot(game); });
    ops.bind("Global.open_assign_menu_for_each_plot",
             [&game](int worker) { open_assign_menu_for_each_plot(game, worker); });
    ops.bind("Global.close_all_UI_for_plots", [&game] { close_all_UI_for_plots(game); });
}

}  // namespace UI
