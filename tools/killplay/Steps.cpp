// The farm player's steps: the real actions that change several save files at once.
#include "Steps.h"

#include "Client_Worker_nodes/c_worker.h"
#include "Items/Factory_Item_class.h"
#include "Items/Inventory.h"
#include "Items/Item_class.h"
#include "Managers/FactoryManager.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/InventoryManager.h"
#include "Managers/PlantDatabase.h"
#include "Managers/WorkersManager.h"
#include "Managers/ZoneManager.h"
#include "plants/plant_resource.h"

namespace killplay {
namespace {

using orvik::PLOT_STATE;
using orvik::Zone;

orvik::ZoneManager& farm(orvik::Game& game) {
    return game.zone_manager(Zone::FARM);
}

// The ID of a farm plot in `state`, picked at random, or -1 when none is.
int plot_in(orvik::Game& game, PLOT_STATE state, std::mt19937_64& rng) {
    std::vector<int> ids;
    for (const orvik::plotData& p : farm(game).farm_plots)
        if (p.plot_state == state) ids.push_back(p.ID);
    if (ids.empty()) return -1;
    return ids[std::uniform_int_distribution<std::size_t>(0, ids.size() - 1)(rng)];
}

// The cheapest farm crop the player's level allows.
const orvik::plant_resource* cheapest_crop(orvik::Game& game) {
    const orvik::plant_resource* best = nullptr;
    for (const orvik::plant_resource* c : game.PlantDatabase->get_plants_by_zone(Zone::FARM))
        if (c->level_needed <= game.Global->player_data.level &&
            (!best || c->base_cost_silver < best->base_cost_silver))
            best = c;
    return best;
}

// Buying a plot: the silver in "pd.frm", the plot under construction in "psv.frm".
bool buy_plot(orvik::Game& game, std::mt19937_64& rng) {
    const int id = plot_in(game, PLOT_STATE::CAN_BUY, rng);
    const orvik::PlotObject* node = id < 0 ? nullptr : farm(game).get_plot_node_by_ID(id);
    return node && farm(game).buy_plot_with_ID(id, node->silver_cost, node->gold_cost, node->gems_cost);
}

// The seed is paid, then planted, as the plant menu does.
bool plant(orvik::Game& game, std::mt19937_64& rng) {
    const int id = plot_in(game, PLOT_STATE::CAN_PLANT, rng);
    const orvik::plant_resource* crop = cheapest_crop(game);
    if (id < 0 || !crop) return false;
    if (!game.Global->take_money(crop->base_cost_silver, crop->base_cost_gold, crop->base_cost_gems))
        return false;
    game.Global->plant_crop(Zone::FARM, id, crop->plant_ID);
    return true;
}

// A unit from the heap onto a planted crop: the zone's compost and the plot.
bool fertilise(orvik::Game& game, std::mt19937_64& rng) {
    const int id = plot_in(game, PLOT_STATE::PLANTED, rng);
    if (id < 0) return false;
    farm(game).add_compost();
    return farm(game).add_compost_to_plot(id);
}

// The ripe crop goes into the inventory and the plot starts again: the plot file, the
// inventory and the experience in "pd.frm".
bool harvest(orvik::Game& game, std::mt19937_64& rng) {
    const int id = plot_in(game, PLOT_STATE::HARVESTABLE, rng);
    return id >= 0 && farm(game).harvest_crop(id, 1);
}

// A crop dug up pays its seed back: the plot file and the silver.
bool dig_up(orvik::Game& game, std::mt19937_64& rng) {
    const int id = plot_in(game, PLOT_STATE::PLANTED, rng);
    if (id < 0) return false;
    game.Global->sell_crop(Zone::FARM, id);
    return true;
}

// The shop's cart takes the whole farm stock: the inventory empties, the cart's load and
// trip go into "pd.frm".
bool sell(orvik::Game& game, std::mt19937_64&) {
    orvik::ZoneManager& m = farm(game);
    const auto stock = game.InventoryManager->get_items_by_zone(Zone::FARM);
    if (m.cart_away() || stock.empty()) return false;
    m.send_cart();
    m.load_cart(stock);
    m.after_sending();
    return true;
}

bool pay(orvik::Game& game, const orvik::Price& price) {
    return game.Global->take_money(price.silver, price.gold, price.gems);
}

// A fence: the price in "pd.frm", the plot under construction in "psv.frm".
bool fence(orvik::Game& game, std::mt19937_64& rng) {
    const int id = plot_in(game, PLOT_STATE::PLANTED, rng);
    const orvik::plotData* p = id < 0 ? nullptr : farm(game).get_plot_data_by_ID(id);
    const auto price = p ? orvik::Global::upgrade_cost("plot", Zone::FARM, p->fence_type) : std::nullopt;
    return price && pay(game, *price) && farm(game).upgrade_plot_by_ID(id);
}

// The tavern: a worker hired (the price and "wrkrs.frm"), or a hired one a level up.
bool hire(orvik::Game& game, std::mt19937_64& rng) {
    std::vector<const orvik::c_worker*> offers;
    for (const orvik::c_worker* w : game.WorkersManager->get_workers_by_zone(Zone::FARM))
        if (w->level_req <= game.Global->player_data.level && w->level < orvik::c_worker::MAX_LEVEL)
            offers.push_back(w);
    if (offers.empty()) return false;
    const orvik::c_worker* w = offers[std::uniform_int_distribution<std::size_t>(0, offers.size() - 1)(rng)];
    const int id = w->ID;
    const bool hired = w->available;
    if (!pay(game, w->price())) return false;
    if (!hired) return game.WorkersManager->hire_worker(Zone::FARM, id);
    game.WorkersManager->levelup_worker(Zone::FARM, id);
    // A posted worker takes up its post again at the new level, as the hire screen does.
    if (const auto place = farm(game).get_plot_id_for_worker(id))
        game.WorkersManager->assign_worker(id, Zone::FARM, *place);
    return true;
}

// A hired worker posted on a plot with a crop: "wrkrs.frm" and the plot's worker in "psv.frm".
// From level 2 it harvests on the clock, so a tick changes the plots and the inventory too.
bool post(orvik::Game& game, std::mt19937_64& rng) {
    const auto hired = game.WorkersManager->get_available_workers_by_zone(Zone::FARM);
    const int id = plot_in(game, PLOT_STATE::PLANTED, rng);
    if (hired.empty() || id < 0) return false;
    const auto w = std::uniform_int_distribution<std::size_t>(0, hired.size() - 1)(rng);
    return game.WorkersManager->assign_worker(hired[w]->ID, Zone::FARM, id);
}

// The factory built (its price and level in "pd.frm"), then a recipe whose ingredient is in
// stock put in its first slot (the ingredient from the inventory, the slot in "fctry.frm").
bool factory(orvik::Game& game, std::mt19937_64&) {
    orvik::ZoneManager& m = farm(game);
    if (m.factory_level < 0)
        return pay(game, orvik::Global::factory_build_cost(Zone::FARM)) && m.upgrade_factory();
    for (const orvik::Factory_Item_class* r : game.FactoryManager->get_recipes_by_zone(Zone::FARM))
        for (const orvik::StackRef& s : game.InventoryManager->get_items_by_zone(Zone::FARM))
            if (s->item_reference && s->item_reference->ID == r->ingredient_ID &&
                game.FactoryManager->is_recipe_available(r->ID))
                return game.FactoryManager->choose_recipe(Zone::FARM, 1, r->ID);
    return false;
}

// Pocket money, so the player keeps buying plots as their prices rise with the level.
bool gift(orvik::Game& game, std::mt19937_64&) {
    const long long level = game.Global->player_data.level;
    if (game.Global->player_data.silver > 1000 * level) return false;
    game.Global->give_money(1000 * level, 5, 0);
    return true;
}

// Experience up to the next level: new plots go on sale in the plot file.
bool level_up(orvik::Game& game, std::mt19937_64&) {
    const orvik::PlayerData& pd = game.Global->player_data;
    if (pd.level >= 12) return false;
    game.Global->add_exp(std::max(1LL, static_cast<long long>(pd.exp_to_next_level - pd.current_exp)));
    return true;
}

// The clock's second, as the world's timer fires it: it saves every file it keeps.
long long seconds = 0;

void one_second(orvik::Game& game) {
    ++seconds;
    game.tick();
}

bool tick(orvik::Game& game, std::mt19937_64&) {
    one_second(game);
    return true;
}

// The player looks away for up to a minute: second after second, each saved on its own, so
// that a run reaches the clock's synced saves and its ten-minute backups.
bool wait(orvik::Game& game, std::mt19937_64& rng) {
    for (int n = std::uniform_int_distribution<int>(2, 60)(rng); n > 0; --n) one_second(game);
    return true;
}

}  // namespace

long long ticks_started() {
    return seconds;
}

const std::vector<Step>& steps() {
    static const std::vector<Step> table = {
        {"tick", 40, tick},        {"wait", 4, wait},           {"buy_plot", 6, buy_plot},
        {"plant", 10, plant},      {"fertilise", 8, fertilise}, {"harvest", 12, harvest},
        {"dig_up", 2, dig_up},     {"sell", 6, sell},           {"gift", 3, gift},
        {"level_up", 1, level_up}, {"fence", 2, fence},         {"hire", 2, hire},
        {"post", 2, post},         {"factory", 3, factory},
    };
    return table;
}

}  // namespace killplay
