// The farm player's steps: the real actions that change several save files at once.
#include "Steps.h"

#include "Items/Inventory.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/InventoryManager.h"
#include "Managers/PlantDatabase.h"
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

// Pocket money, so the player keeps buying plots as their prices rise with the level.
bool gift(orvik::Game& game, std::mt19937_64&) {
    const long long level = game.Global->player_data.level;
    if (game.Global->player_data.silver > 1000 * level) return false;
    game.Global->give_money(1000 * level, 1, 0);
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
bool tick(orvik::Game& game, std::mt19937_64&) {
    game.tick();
    return true;
}

}  // namespace

const std::vector<Step>& steps() {
    static const std::vector<Step> table = {
        {"tick", 40, tick},          {"buy_plot", 6, buy_plot}, {"plant", 10, plant},
        {"fertilise", 8, fertilise}, {"harvest", 12, harvest},  {"dig_up", 2, dig_up},
        {"sell", 6, sell},           {"gift", 3, gift},         {"level_up", 1, level_up},
    };
    return table;
}

}  // namespace killplay
