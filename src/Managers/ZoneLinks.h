#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Zones/Zone.h"

namespace orvik {

class Game;
class Tutorial;
struct plant_resource;
struct InventoryStack;
struct Factory_Item_class;

// The zone rules' calls into the other managers, in one place so the rules read as the
// game describes them and each outside API is named once.
namespace zone_links {

int player_level(const Game& game);
bool production_speed_active(const Game& game);
bool double_production_active(const Game& game);
int building_time(const Game& game);
bool take_money(Game& game, long long silver, long long gold, long long gems);
void give_money(Game& game, long long silver, long long gold, long long gems);
void add_exp(Game& game, long long amount);
void open_build_menu_for_each_plot(Game& game);
Zone current_zone(const Game& game);
bool cloud_load_flag(const Game& game);
const Tutorial& tutorial(const Game& game);
Tutorial& tutorial(Game& game);
// The countdown text of a construction (empty at 0).
std::string timer_text(const Game& game, int seconds);

const plant_resource* plant_by_id(const Game& game, const std::string& plant_id);
bool shop_and_item_filled(Game& game, Zone zone, const std::string& item_id);
int random_quant(Game& game, int min, int max);
void add_item_to_inventory(Game& game, const std::string& item_id, int quantity, Zone zone);
std::optional<int> take_item_from_inventory(Game& game, const std::string& item_id, int quantity);
void submit_to_quest(Game& game, const std::string& item_id, int quantity);
bool all_quests_complete(const Game& game);
// The player's level reaches the current quest's.
bool quest_level_reached(const Game& game);

int get_travel_time(Game& game);
int current_travel_timer_max(const Game& game);
bool autosell(const Game& game);
void sell_shop_items(Game& game, Zone zone);
bool check_if_shop_filled(Game& game, Zone zone);
void remove_stack(Game& game, const InventoryStack* stack);
void update_travel_UI(Game& game);
// The level of a worker of the roster; 0 when there is no such worker.
int worker_level(const Game& game, Zone zone, int worker_id);
std::string ach_crops_key(const Game& game);
std::string ach_products_key(const Game& game);

const Factory_Item_class* recipe_by_id(const Game& game, const std::string& rec_id);
// The remaining seconds of the zone's factory build or upgrade (0 when none runs).
long long factory_countdown(const Game& game, Zone zone);
// One second off the countdown; the seconds left after it.
long long decrease_factory_countdown(Game& game, Zone zone);
void start_factory_countdown(Game& game, Zone zone);
// Every zone's factory object redraws (it moves only while a slot works).
void update_factory_sprites(Game& game);

void save_plots(Game& game);
void save_player_data(Game& game);
void save_factory_data(Game& game);
void play_shov_sound(Game& game);
void play_gather_sound(Game& game);

std::vector<nlohmann::json> saved_plots(const Game& game, Zone zone);
std::vector<nlohmann::json> saved_factory(const Game& game, Zone zone);

}  // namespace zone_links
}  // namespace orvik
