/*
 * Forwards zone code's requests to the managers that Game points to, so a caller needs only a Game
 * and plain values. No state is kept here; each answer is fetched anew at the call. The manager
 * pointers are followed without a null check, so Game must have its managers in place first.
 * Beyond forwarding, the countdown calls turn a missing timer into 0, and the quest check joins
 * the current quest with the player's level.
 */
#include "Managers/ZoneLinks.h"

#include "Managers/AchievementManager.h"
#include "Managers/FactoryManager.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/InventoryManager.h"
#include "Managers/LevelChanger.h"
#include "Managers/PlantDatabase.h"
#include "Managers/QuestManager.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/SoundManager.h"
#include "Managers/ZoneManager.h"
#include "UI/ScreenOpeners.h"

namespace orvik::zone_links {

int player_level(const Game& game) {
    return game.Global->get_player_data().level;
}

bool production_speed_active(const Game& game) {
    return game.Global->check_if_token_active(Global::TOKEN_PRODUCTION_SPEED);
}

bool double_production_active(const Game& game) {
    return game.Global->check_if_token_active(Global::TOKEN_DOUBLE_PRODUCTION);
}

int building_time(const Game& game) {
    return game.Global->get_building_time();
}

// Silver, gold, gems, in that order here and in give_money. All three are long long, so swapped
// arguments compile without complaint.
bool take_money(Game& game, long long silver, long long gold, long long gems) {
    return game.Global->take_money(silver, gold, gems);
}

void give_money(Game& game, long long silver, long long gold, long long gems) {
    game.Global->give_money(silver, gold, gems);
}

void add_exp(Game& game, long long amount) {
    game.Global->add_exp(amount);
}

void open_build_menu_for_each_plot(Game& game) {
    UI::open_build_menu_for_each_plot(game);
}

Zone current_zone(const Game& game) {
    return game.LevelChanger->current_zone;
}
bool cloud_load_flag(const Game& game) {
    return game.Global->flag_cloud_load;
}
const Tutorial& tutorial(const Game& game) {
    return game.Global->tutorial;
}
// The overload for reporting events, since it needs a Game that may be changed. Both return a
// reference into Global, valid only as long as Global is.
Tutorial& tutorial(Game& game) {
    return game.Global->tutorial;
}

// Global's formatter is static, so the game argument plays no part in the result.
std::string timer_text(const Game&, int seconds) {
    return Global::form_timer_string(seconds);
}

// The pointer can be null for an unknown ID, and harvest_crop tests the same lookup before use;
// callers here must do so too.
const plant_resource* plant_by_id(const Game& game, const std::string& plant_id) {
    return game.PlantDatabase->get_plant_by_id(plant_id);
}

// Ask this before adding goods: factory slots and harvesting workers hold their product back while
// it is true.
bool shop_and_item_filled(Game& game, Zone zone, const std::string& item_id) {
    return game.InventoryManager->check_if_shop_and_item_filled(zone, item_id);
}

int random_quant(Game& game, int min, int max) {
    return game.InventoryManager->random_quant(min, max);
}

void add_item_to_inventory(Game& game, const std::string& item_id, int quantity, Zone zone) {
    game.InventoryManager->add_item_to_inventory(item_id, quantity, zone);
}

// Success is has_value(), which is how a factory slot decides whether its product may start.
std::optional<int> take_item_from_inventory(Game& game, const std::string& item_id, int quantity) {
    return game.InventoryManager->take_item_from_inventory(item_id, quantity);
}

void submit_to_quest(Game& game, const std::string& item_id, int quantity) {
    game.QuestManager->submit_to_quest(item_id, quantity);
}

bool all_quests_complete(const Game& game) {
    return game.QuestManager->check_for_all_quests_completed();
}

// False when there is no current quest. The needed level itself is enough: a quest for level 5 is
// reached at 5, not at 4.
bool quest_level_reached(const Game& game) {
    const quest_res* q =
        game.QuestManager->current_quest_resource ? &*game.QuestManager->current_quest_resource : nullptr;
    return q && q->level_needed <= player_level(game);
}

int get_travel_time(Game& game) {
    return game.Global->get_travel_time();
}
int current_travel_timer_max(const Game& game) {
    return game.Global->get_current_travel_timer_max();
}
bool autosell(const Game& game) {
    return game.Global->get_autosell();
}
void sell_shop_items(Game& game, Zone zone) {
    game.Global->sell_shop_items(zone);
}
bool check_if_shop_filled(Game& game, Zone zone) {
    return game.InventoryManager->check_if_shop_filled(zone);
}
void remove_stack(Game& game, const InventoryStack* stack) {
    game.InventoryManager->remove_item_by_object(stack);
}
void update_travel_UI(Game& game) {
    game.Global->update_travel_UI();
}

// The roster's levels come with the worker rules; until then no worker is known.
int worker_level(const Game&, Zone, int) {
    return 0;
}

std::string ach_crops_key(const Game&) {
    return AchievementManager::ACH_CROPS;
}
std::string ach_products_key(const Game&) {
    return AchievementManager::ACH_PRODUCTS;
}

const Factory_Item_class* recipe_by_id(const Game& game, const std::string& rec_id) {
    return game.FactoryManager->get_recipe_by_id(rec_id);
}

// No timer and a finished one both read as 0, so "above 0" is the test for a build under way.
long long factory_countdown(const Game& game, Zone zone) {
    return game.Global->get_building_upgrade_timers(Global::BUILDING_FACTORY, zone).value_or(0);
}
// Each call uses up a second, so call it once a tick. A 0 may mean that the build has just ended
// or that none ran; read factory_countdown first to tell them apart, as
// factory_construction_on_timer does with the same timers.
long long decrease_factory_countdown(Game& game, Zone zone) {
    return game.Global->decrease_building_upgrade_timers(Global::BUILDING_FACTORY, zone).value_or(0);
}
// Nothing here stops a second start, which would restart the countdown; check that
// factory_countdown is 0 beforehand.
void start_factory_countdown(Game& game, Zone zone) {
    game.Global->start_building_upgrade(Global::BUILDING_FACTORY, zone);
}
void update_factory_sprites(Game& game) {
    game.Global->update_factory_sprites();
}

// The plot rules save this way after a plot changes; a new building level goes through
// Save_player_data instead.
void save_plots(Game& game) {
    game.SaveLoadManager->Save_Data();
}
void save_player_data(Game& game) {
    game.SaveLoadManager->Save_player_data();
}
void save_factory_data(Game& game) {
    game.SaveLoadManager->Save_factory_Data();
}
void play_shov_sound(Game& game) {
    game.SoundManager->play_shov_sound();
}
void play_gather_sound(Game& game) {
    game.SoundManager->play_gather_sound();
}

// The list is returned by value, so changing it does not alter what Global holds.
std::vector<nlohmann::json> saved_plots(const Game& game, Zone zone) {
    return game.Global->plots_of(zone);
}

std::vector<nlohmann::json> saved_factory(const Game& game, Zone zone) {
    return game.Global->factory_of(zone);
}

}  // namespace orvik::zone_links
