/*
 * Owns the game's link to the current World: it creates one, fills it from the layout, starts its
 * clock and hands out its zone roots and screen layer. The constructor registers the screen
 * builders and operations before there is a World. After that the order is new_world(),
 * furnish_world(), world_started(). The calls that use the World do nothing or give null while
 * there is none, so callers need not check first.
 */
#include "Farm_nodes/GameWorld.h"

#include "Farm_nodes/World.h"
#include "Farm_nodes/WorldLayout.h"
#include "Farm_nodes/ZoneRoot.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/UiPrefabs.h"
#include "Managers/ZoneManager.h"
#include "Plot_nodes/flying_coin.h"
#include "Plot_nodes/warnings/shop_full.h"
#include "UI/HUD.h"
#include "UI/Layers.h"
#include "UI/SaveNotices.h"
#include "UI/ScreenOpeners.h"
#include "UI/ScreenTemplates.h"
#include "UI/SoundPlayers.h"
#include "UI/Tutorial/tutorial_panel.h"
#include "UI/UI_darken_BG.h"
#include "UI/build_menu_opener.h"
#include "Workers/WorkerFigures.h"

namespace orvik {

std::unique_ptr<WorldSide> make_world_side(Game& game) {
    return std::make_unique<GameWorld>(game);
}

GameWorld::GameWorld(Game& game) : game_(game), screens_(game) {
    TemplateRegistry& templates = game.UiPrefabs->registry();
    UI::register_screen_templates(templates);
    register_worker_figures(game);
    templates.set_template<Items::flying_coin>("Items/flying_coin");
    templates.set_template("Plot_nodes/warnings/shop_full", [](Game&) -> std::unique_ptr<engine::Node> {
        return std::make_unique<Plot_nodes::warnings::shop_full>();
    });
    UI::register_screen_operations(game, game.operations());
}

// The tree's root owns the World; world_ only points at it and has to be cleared when the World is
// destroyed.
void GameWorld::new_world() {
    world_ = game_.tree().root().make_child<World>();
    World* made = world_;
    // Compares with the World this callback was made for, so an old World destroyed after its
    // successor was created doesn't clear the pointer to the new one.
    made->on_gone = [this, made] {
        if (world_ == made) world_ = nullptr;
    };
}

// Adds the buildings and plots first, then what hangs on them. Each child looked up by name is
// made only if it isn't there yet, so one already present is not doubled.
void GameWorld::furnish_world() {
    World* world = world_;
    if (!world) return;
    build_world_objects(game_, *world);
    if (world->ui()) world->ui()->set_layer(UI::layers::SCREENS);
    UI::add_sound_players(*world);
    for (ZoneRoot* zone_root : world->zone_roots()) {
        if (!zone_root->find_child("dark_BG_holder"))
            zone_root->make_child<UI::dark_BG_holder>(game_, game_.zone_manager(zone_root->zone_id()));
        // The build_menu node comes from the layout file; without a readable layout there is none
        // and the opener is left out.
        auto* building = zone_root->find_child("build_menu");
        if (building && !building->find_child("build_menu_opener"))
            building->make_child<UI::build_menu_opener>(game_);
    }
    if (auto* ui = world->ui(); ui && !ui->find_child("HUD")) ui->make_child<UI::HUD>(game_);
    if (auto* ui = world->ui()) UI::add_save_notices(game_, *ui);
    if (!world->find_child("tutorial_panel")) world->make_child<UI::Tutorial::tutorial_panel>(game_);
}

// world_ is not cleared here: on_gone does that from the World's destructor.
void GameWorld::discard_world() {
    if (World* world = world_) world->queue_free();
}

void GameWorld::world_started() {
    World* world = world_;
    if (!world) return;
    Global& global = *game_.Global;
    if (global.tutorial.over())
        if (engine::Node* panel = world->find_child("tutorial_panel")) panel->queue_free();
    // Returning before the connect below keeps Global's on_Timer off this World's clock.
    if (global.flag_cloud_load) {
        // The game stands still until it is started again on the files the cloud load wrote.
        global.open_Restart_UI();
        return;
    }
    world->timer_fired.connect(global, "on_Timer", [&global] { global.on_Timer(); });
}

void GameWorld::fire_clock() {
    if (World* world = world_) world->timer_fired.emit();
}

void GameWorld::set_zone_shown(Zone zone, bool shown) {
    if (World* world = world_) world->zone_root(zone)->set_visible(shown);
}

engine::Node* GameWorld::zone_root(Zone zone) const {
    World* world = world_;
    return world ? world->zone_root(zone) : nullptr;
}

engine::Node* GameWorld::screen_layer() const {
    World* world = world_;
    return world ? world->ui() : nullptr;
}

}  // namespace orvik
