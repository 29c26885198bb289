#pragma once
#include <memory>
#include <string>

#include "Zones/Zone.h"
#include "engine/Node.h"

namespace orvik {
class Game;
class Operations;
}  // namespace orvik

// The screen openers that Global offers to the whole game. Each builds its screen from
// the registry, gives it what it needs and attaches it to the screen layer
// (/root/World/UI). A screen whose own part of the game is not built yet opens as a
// placeholder, which writes one console line.
namespace UI {

engine::Node* screen_layer(orvik::Game& game);
// Attaches a screen to the screen layer; returns it, or nullptr when there is no layer.
engine::Node* attach_screen(orvik::Game& game, std::unique_ptr<engine::Node> screen);

// Removes every plot menu (the group "plots_UI") at the end of the frame, so the
// control that asked may still finish its own work in this step.
void close_all_UI_for_plots(orvik::Game& game);
// Lets every open plot menu that follows the balances update its buy controls.
void check_for_money_availability(orvik::Game& game);

void open_build_menu_for_each_plot(orvik::Game& game);
void open_assign_menu_for_each_plot(orvik::Game& game, int worker_id);

engine::Node* open_plant_menu(orvik::Game& game, orvik::Zone zone_ID, int plot_ID);
engine::Node* open_levelup_UI(orvik::Game& game);
engine::Node* open_hire_menu(orvik::Game& game);
engine::Node* open_shop(orvik::Game& game, orvik::Zone zone_ID);
engine::Node* open_quest_UI(orvik::Game& game);
engine::Node* open_quest_complete_UI(orvik::Game& game, const std::string& reward_sprite);
engine::Node* open_factory(orvik::Game& game, orvik::Zone zone_ID);
engine::Node* open_rewarded_chest_UI(orvik::Game& game);
engine::Node* open_daily_chest_UI(orvik::Game& game);
engine::Node* open_open_chest_UI(orvik::Game& game);
engine::Node* open_info_UI(orvik::Game& game, const std::string& id);
engine::Node* open_assign_UI(orvik::Game& game, orvik::Zone z_id, int p_id);
engine::Node* open_Cloud_UI(orvik::Game& game);
engine::Node* open_GPG_question_UI(orvik::Game& game);
engine::Node* open_Cloud_load_failed(orvik::Game& game);
engine::Node* open_Cloud_save_success(orvik::Game& game);
engine::Node* open_Cloud_save_failed(orvik::Game& game);
engine::Node* open_Credits_UI(orvik::Game& game);
engine::Node* open_Ask_forRew_UI(orvik::Game& game);
engine::Node* open_thank_you_UI(orvik::Game& game);
engine::Node* open_Restart_UI(orvik::Game& game);
// The game service's own list of achievements.
void show_achievements_list(orvik::Game& game);

// The build menu over a build-menu building (by default the shown zone's), opened by a
// tap on it.
engine::Node* open_build_menu(orvik::Game& game);
engine::Node* open_build_menu(orvik::Game& game, engine::Node& building);

// "Global.open_levelup_UI" and the other openers, for the driver.
void register_screen_operations(orvik::Game& game, orvik::Operations& ops);

}  // namespace UI
