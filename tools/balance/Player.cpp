#include "Player.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Buildings/compost.h"
#include "Items/Factory_Item_class.h"
#include "Items/Inventory.h"
#include "Items/Item_class.h"
#include "Managers/FactoryManager.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/InventoryManager.h"
#include "Managers/ItemsDatabase.h"
#include "Managers/LevelChanger.h"
#include "Managers/PlantDatabase.h"
#include "Managers/QuestManager.h"
#include "Managers/WorkersManager.h"
#include "Managers/ZoneManager.h"
#include "Plot_nodes/plotNode.h"
#include "Records/factorySlot.h"
#include "Records/plotData.h"
#include "UI/Factory_UI.h"
#include "plants/plant_resource.h"

namespace balance {

using orvik::PLOT_STATE;
using orvik::Price;
using orvik::Zone;

namespace {

// What the player weighs gold and gems by, in silver, and experience by, when it compares crops.
constexpr double GOLD_IN_SILVER = 20;
constexpr double GEMS_IN_SILVER = 200;
constexpr double EXP_IN_SILVER = 1;

// What a look at a plot menu, the heap or the shop needs at most: a guard against a loop that
// never ends when an operation refuses without saying so.
constexpr int MOST_TAPS_ON_THE_HEAP = 40;

bool owned(const orvik::plotData& p) {
    return p.plot_state != PLOT_STATE::LOCKED && p.plot_state != PLOT_STATE::CAN_BUY;
}

Price seed_price(const orvik::plant_resource& c) {
    return {c.base_cost_silver, c.base_cost_gold, c.base_cost_gems};
}

}  // namespace

double silver_value(const Price& p) {
    return double(p.silver) + GOLD_IN_SILVER * double(p.gold) + GEMS_IN_SILVER * double(p.gems);
}

Player::Player(orvik::Game& game, Report report, bool workers)
    : game_(game), report_(std::move(report)), workers_(workers) {}

const std::vector<Player::Action>& Player::actions() {
    static const std::vector<Action> table = {
        {"hand in the quest", false, &Player::hand_in_quest},
        {"harvest", true, &Player::harvest},
        {"replant", true, &Player::replant},
        {"fertilise", true, &Player::fertilise},
        {"run the factory", true, &Player::run_factory},
        {"sell", true, &Player::sell},
        {"post workers", true, &Player::post_workers},
        {"buy and upgrade", false, &Player::buy},
        {"use boosters", false, &Player::use_boosters},
    };
    return table;
}

void Player::look(long long interval) {
    interval_ = interval;
    for (const Action& a : actions()) {
        if (!a.per_zone) {
            (this->*a.run)(game_.LevelChanger->current_zone);
            continue;
        }
        for (const orvik::ZoneFacts& z : orvik::zones()) {
            if (!zone_open(z.zone)) continue;
            // The travel button: the zone's plots and heap take taps only while it is shown.
            if (game_.LevelChanger->current_zone != z.zone) {
                game_.LevelChanger->goto_zone(z.zone);
                ++taps_;
            }
            (this->*a.run)(z.zone);
        }
    }
    // What the look opened (the level-up screen, a quest's reward) is closed again.
    for (int i = 0; i < 20 && game_.close_top_screen(); ++i) game_.frame(0);
    game_.frame(0);
}

bool Player::zone_open(Zone zone) const {
    return game_.Global->player_data.level >= orvik::zone_facts(zone).unlock_level;
}

bool Player::afford(const Price& p) const {
    return game_.Global->do_we_have_enough_money(p.silver, p.gold, p.gems);
}

bool Player::pay(const Price& p) {
    ++taps_;
    return game_.Global->take_money(p.silver, p.gold, p.gems);
}

bool Player::tap_plot(Zone zone, int plot_ID) {
    auto* node = dynamic_cast<orvik::PlotNode*>(game_.zone_manager(zone).get_plot_node_by_ID(plot_ID));
    if (!node) return false;
    ++taps_;
    return node->tap_plot();
}

bool Player::tap_heap(Zone zone) {
    const std::string path = std::string("/root/World/") + orvik::zone_facts(zone).root + "/compost";
    auto* heap = dynamic_cast<orvik::Buildings::compost*>(game_.tree().get_node(path));
    if (!heap) return false;
    ++taps_;
    // A worker may fertilise with the new unit at once, so the stock tells nothing: only a full
    // heap refuses.
    const bool room = game_.zone_manager(zone).compost < orvik::ZoneManager::MAX_COMPOST;
    heap->tap_heap();
    return room;
}

// A tap on the shop while the quest's goods are all in hands it in.
void Player::hand_in_quest(Zone) {
    orvik::QuestManager& q = *game_.QuestManager;
    if (q.check_for_all_quests_completed() || !q.quest_level_reached() || !q.current_quest_resource) return;
    for (const auto& [item, left] : q.current_quest_resource->items_needed)
        if (left > 0) return;
    const std::string key = q.current_quest;
    ++taps_;
    if (q.check_if_quest_complete()) report_("quest " + key);
}

void Player::harvest(Zone zone) {
    orvik::ZoneManager& m = game_.zone_manager(zone);
    for (const orvik::plotData& p : std::vector<orvik::plotData>(m.farm_plots)) {
        if (p.plot_state != PLOT_STATE::HARVESTABLE) continue;
        const orvik::plant_resource* crop = game_.PlantDatabase->get_plant_by_id(p.plant_ID);
        if (!crop) continue;
        // A full shop takes nothing: the cart goes first when it is home.
        if (game_.InventoryManager->check_if_shop_and_item_filled(zone, crop->product_ID) && !sell_now(zone))
            continue;
        tap_plot(zone, p.ID);
    }
}

// Empty plots get the best crop; a crop just harvested makes way for a better one (digging up
// pays the seed back, so changing crops costs nothing but the taps).
void Player::replant(Zone zone) {
    orvik::ZoneManager& m = game_.zone_manager(zone);
    const std::vector<const orvik::plant_resource*> wanted = quest_crops(zone);
    std::size_t next_wanted = 0;
    for (const orvik::plotData& p : std::vector<orvik::plotData>(m.farm_plots)) {
        if (!owned(p) || p.plot_state == PLOT_STATE::BUILDED) continue;
        const orvik::plant_resource* want = nullptr;
        if (!wanted.empty()) want = wanted[next_wanted++ % wanted.size()];
        if (!want || !afford(seed_price(*want))) want = best_crop(zone, p.fence_type, true);
        if (!want) continue;
        // A crop in its first stage loses little (a worker fertilises it again at once); one the
        // quest does not want goes at any stage when the quest wants another.
        const bool growing = p.plot_state == PLOT_STATE::PLANTED || p.plot_state == PLOT_STATE::FERTILIZED;
        const bool for_the_quest = std::find(wanted.begin(), wanted.end(), want) != wanted.end();
        bool current_wanted = false;
        for (const orvik::plant_resource* c : wanted)
            current_wanted = current_wanted || c->plant_ID == p.plant_ID;
        const bool replace = growing && p.plant_ID != want->plant_ID &&
                             (p.plant_stage == 1 || (for_the_quest && !current_wanted));
        if (p.plot_state == PLOT_STATE::CAN_PLANT || replace) {
            if (p.plot_state != PLOT_STATE::CAN_PLANT) {
                ++taps_;
                game_.Global->sell_crop(zone, p.ID);
            }
            if (!pay(seed_price(*want))) continue;
            game_.Global->plant_crop(zone, p.ID, want->plant_ID);
            ++planted_[want->plant_ID];
        }
    }
}

// Compost for every plot that waits for it, then a tap on each.
void Player::fertilise(Zone zone) {
    orvik::ZoneManager& m = game_.zone_manager(zone);
    // Plots' workers fertilise from the heap between the looks: a unit each for the seconds to
    // the next look, and a full heap when that is a minute or more away.
    int waiting = 0;
    int workers = 0;
    for (const orvik::plotData& p : m.farm_plots) {
        if (p.plot_state == PLOT_STATE::PLANTED) ++waiting;
        if (p.worker_assigned_id) ++workers;
    }
    const int wanted =
        workers > 0 && interval_ >= 60 ? orvik::ZoneManager::MAX_COMPOST : std::min(30, waiting + workers);
    for (int i = 0; i < MOST_TAPS_ON_THE_HEAP && m.compost < wanted; ++i)
        if (!tap_heap(zone)) break;
    for (const orvik::plotData& p : std::vector<orvik::plotData>(m.farm_plots))
        if (p.plot_state == PLOT_STATE::PLANTED && m.compost > 0) tap_plot(zone, p.ID);
}

void Player::sell(Zone zone) {
    // Once workers harvest between the looks, the shop screen's autosell switch sends the cart
    // whenever a worker finds the shop full.
    if (!game_.Global->get_autosell() && !game_.WorkersManager->get_available_workers_by_zone(zone).empty()) {
        ++taps_;
        game_.Global->toggle_autosell();
    }
    sell_now(zone);
}

// The shop screen: every box marked but the ingredients a factory slot waits for, then the
// send button. False when the cart is away or there is nothing to send.
bool Player::sell_now(Zone zone) {
    orvik::ZoneManager& m = game_.zone_manager(zone);
    if (m.cart_away()) return false;
    std::vector<std::string> kept;
    if (m.factory_level >= 0)
        for (const orvik::factorySlot& s : m.factory_slots)
            if (!s.productID.empty() && std::find(kept.begin(), kept.end(), s.ingredient_id) == kept.end())
                kept.push_back(s.ingredient_id);
    std::vector<orvik::StackRef> marked;
    Price load{};
    for (const orvik::StackRef& s : game_.InventoryManager->get_items()) {
        if (!s->item_reference || s->item_reference->zone != zone) continue;
        const std::string& id = s->item_reference->ID;
        if (auto k = std::find(kept.begin(), kept.end(), id); k != kept.end()) {
            kept.erase(k);  // one stack of it stays for the factory
            continue;
        }
        marked.push_back(s);
        load.silver += s->item_reference->cost_silver * s->quantity;
        load.gold += s->item_reference->cost_gold * s->quantity;
        load.gems += s->item_reference->cost_gems * s->quantity;
    }
    if (marked.empty()) return false;
    taps_ += 2 + static_cast<long long>(marked.size());
    game_.Global->get_travel_time();
    m.send_cart();
    m.load_cart(marked);
    m.after_sending();
    m.check_workers_on_command();
    sold_.silver += load.silver;
    sold_.gold += load.gold;
    sold_.gems += load.gems;
    return true;
}

// The factory screen: a usable slot that is empty, or idle for want of its ingredient, gets the
// recipe whose ingredient is in stock, the quest's products first, then the best gain per second.
void Player::run_factory(Zone zone) {
    orvik::ZoneManager& m = game_.zone_manager(zone);
    if (m.factory_level < 0 || game_.Global->get_building_upgrade_timers("factory", zone).value_or(0) > 0)
        return;
    // The quest's product, when no slot makes it yet, takes the first idle slot.
    const bool quests_count = orvik::zone_facts(zone).products_count_for_quests;
    // Every product the quest wants gets a slot; an idle slot (or one on a product the quest does
    // not want) is switched to one no slot makes yet.
    std::vector<std::string> made;
    for (const orvik::factorySlot& s : m.factory_slots)
        if (!s.productID.empty()) made.push_back(s.productID);
    bool quest_product_made = true;
    for (const orvik::Factory_Item_class* r : game_.FactoryManager->get_recipes_by_zone(zone))
        if (quests_count && quest_wants(r->ID) && game_.FactoryManager->is_recipe_available(r->ID) &&
            in_stock(r->ingredient_ID) && std::find(made.begin(), made.end(), r->ID) == made.end())
            quest_product_made = false;
    for (int slot = 1; slot <= orvik::ZoneManager::FACTORY_SLOT_COUNT; ++slot) {
        if (!game_.FactoryManager->is_slot_usable(zone, slot, UI::FACTORY_SLOT_LEVEL_NEEDED[slot - 1]))
            continue;
        orvik::factorySlot* s = m.get_slot_data(slot);
        if (!s || s->product_current_timer > 0) continue;
        const bool for_the_quest = !quest_product_made && !quest_wants(s->productID);
        if (!for_the_quest && !s->productID.empty() && in_stock(s->ingredient_id)) continue;
        const orvik::Factory_Item_class* best = nullptr;
        double best_score = 0;
        for (const orvik::Factory_Item_class* r : game_.FactoryManager->get_recipes_by_zone(zone)) {
            if (!game_.FactoryManager->is_recipe_available(r->ID) || !in_stock(r->ingredient_ID)) continue;
            double score = (unit_value(r->ID) - unit_value(r->ingredient_ID)) / (r->production_time + 1);
            const bool unmade = std::find(made.begin(), made.end(), r->ID) == made.end();
            if (quests_count && quest_wants(r->ID)) score += unmade ? 2e9 : 1e9;
            if (!best || score > best_score) best = r, best_score = score;
        }
        if (!best || best->ID == s->productID) continue;
        made.push_back(best->ID);
        quest_product_made = true;
        for (const orvik::Factory_Item_class* r : game_.FactoryManager->get_recipes_by_zone(zone))
            if (quests_count && quest_wants(r->ID) && game_.FactoryManager->is_recipe_available(r->ID) &&
                in_stock(r->ingredient_ID) && std::find(made.begin(), made.end(), r->ID) == made.end())
                quest_product_made = false;
        taps_ += 2;
        if (game_.FactoryManager->choose_recipe(zone, slot, best->ID)) ++recipes_[best->ID];
        game_.Global->update_factory_sprites();
    }
}

// The build menu: of everything on offer (plots, the factory, fences, building upgrades), the
// cheapest it can pay first.
void Player::buy(Zone) {
    struct Offer {
        double weight;
        Price price;
        std::function<void()> take;
        std::string building;  // "" for a plot or a fence
    };
    for (int round = 0; round < 50; ++round) {
        std::vector<Offer> offers;
        for (const orvik::ZoneFacts& f : orvik::zones()) {
            if (!zone_open(f.zone)) continue;
            const Zone z = f.zone;
            orvik::ZoneManager& m = game_.zone_manager(z);
            for (const orvik::plotData& p : m.farm_plots) {
                const int id = p.ID;
                if (p.plot_state == PLOT_STATE::CAN_BUY) {
                    const orvik::PlotObject* node = m.get_plot_node_by_ID(id);
                    if (!node) continue;
                    Price price{node->silver_cost, node->gold_cost, node->gems_cost};
                    // A new plot earns more than a faster one: it counts for half its price.
                    offers.push_back(
                        {silver_value(price) / 2, price,
                         [&m, id, price] { m.buy_plot_with_ID(id, price.silver, price.gold, price.gems); },
                         ""});
                } else if (owned(p) && p.plot_state != PLOT_STATE::BUILDED && p.fence_type < 2) {
                    if (auto price = game_.Global->upgrade_cost("plot", z, p.fence_type))
                        offers.push_back({silver_value(*price), *price,
                                          [this, &m, id, price] {
                                              if (pay(*price)) m.upgrade_plot_by_ID(id);
                                          },
                                          ""});
                }
            }
            const bool building = game_.Global->get_building_upgrade_timers("factory", z).value_or(0) > 0;
            if (m.factory_level < 0) {
                Price price = orvik::Global::factory_build_cost(z);
                // The quest waits for this factory's product: nothing comes before it.
                bool quest_waits = false;
                for (const orvik::Factory_Item_class* r : game_.FactoryManager->get_recipes_by_zone(z))
                    quest_waits = quest_waits || quest_wants(r->ID);
                offers.push_back({quest_waits ? 0 : silver_value(price) / 2, price,
                                  [this, &m, price] {
                                      if (pay(price)) m.upgrade_factory();
                                  },
                                  ""});
            } else if (!building) {
                if (auto price = game_.Global->upgrade_cost("factory", z, m.factory_level))
                    offers.push_back({silver_value(*price), *price,
                                      [this, &m, price] {
                                          if (pay(*price)) m.upgrade_factory();
                                      },
                                      "factory"});
            }
            // The tavern's hire screen: hiring, and levelling up (which counts for half as much
            // again as its price: a new plot or worker comes first).
            const int level = game_.Global->player_data.level;
            for (const orvik::c_worker* w : workers_ ? game_.WorkersManager->get_workers_by_zone(z)
                                                     : std::vector<const orvik::c_worker*>()) {
                if (w->level_req > level || w->level >= orvik::c_worker::MAX_LEVEL) continue;
                const int id = w->ID;
                const Price price = w->price();
                if (!w->available)
                    offers.push_back({silver_value(price), price,
                                      [this, z, id, price] {
                                          if (!pay(price)) return;
                                          game_.WorkersManager->hire_worker(z, id);
                                          report_("first hire");
                                      },
                                      ""});
                else
                    offers.push_back({1.5 * silver_value(price), price,
                                      [this, &m, z, id, price] {
                                          if (!pay(price)) return;
                                          game_.WorkersManager->levelup_worker(z, id);
                                          if (auto place = m.get_plot_id_for_worker(id))
                                              game_.WorkersManager->assign_worker(id, z, *place);
                                      },
                                      ""});
            }
            if (auto price = game_.Global->upgrade_cost("shop", z, m.shop_level))
                offers.push_back({silver_value(*price), *price,
                                  [this, &m, price] {
                                      if (pay(*price)) m.upgrade_shop();
                                  },
                                  "shop"});
            if (auto price = game_.Global->upgrade_cost("compost", z, m.compost_level))
                offers.push_back({silver_value(*price), *price,
                                  [this, &m, price] {
                                      if (pay(*price)) m.upgrade_compost();
                                  },
                                  "compost"});
        }
        std::sort(offers.begin(), offers.end(),
                  [](const Offer& a, const Offer& b) { return a.weight < b.weight; });
        // Short of silver for the cheapest, the player saves up for it: what comes after must
        // leave that much.
        const Offer* chosen = nullptr;
        long long saving = 0;
        for (const Offer& o : offers) {
            const orvik::PlayerData& pd = game_.Global->player_data;
            if (o.price.gold > pd.gold || o.price.gems > pd.gems) continue;
            if (o.price.silver + saving <= pd.silver) {
                chosen = &o;
                break;
            }
            if (saving == 0) saving = o.price.silver;
        }
        if (!chosen) return;
        ++taps_;
        chosen->take();
        if (!chosen->building.empty()) report_("upgrade " + chosen->building);
    }
}

// A hired worker without a post goes to the plot with the most valuable crop; the second to the
// heap (it makes the compost the plots' workers spend), the others to plots, then the factory.
void Player::post_workers(Zone zone) {
    if (!workers_) return;
    orvik::ZoneManager& m = game_.zone_manager(zone);
    for (const orvik::c_worker* w : game_.WorkersManager->get_available_workers_by_zone(zone)) {
        if (m.get_plot_id_for_worker(w->ID)) continue;
        std::optional<int> post;
        int posted_on_plots = 0;
        for (const orvik::plotData& p : m.farm_plots)
            if (p.worker_assigned_id) ++posted_on_plots;
        if (posted_on_plots > 0 && m.worker_assigned_to_compost == 0) post = orvik::Global::PLOT_COMPOST;
        double best = -1;
        for (const orvik::plotData& p : post ? std::vector<orvik::plotData>() : m.farm_plots) {
            if (!owned(p) || p.worker_assigned_id || p.plant_ID.empty()) continue;
            const orvik::plant_resource* c = game_.PlantDatabase->get_plant_by_id(p.plant_ID);
            const double value = c ? unit_value(c->product_ID) + c->exp_for_gather : 0;
            if (value > best) best = value, post = p.ID;
        }
        if (!post && m.factory_level >= 0 && m.worker_assigned_to_factory == 0)
            post = orvik::Global::PLOT_FACTORY;
        if (!post) return;
        taps_ += 2;
        game_.WorkersManager->assign_worker(w->ID, zone, *post);
    }
}

// The build menu's booster buttons, each when it pays: the growth boosters while most plots
// grow, the travel and money boosters while a loaded cart is away, the building booster while
// something is being built.
void Player::use_boosters(Zone) {
    int plots = 0, growing = 0, building = 0;
    bool cart_loaded = false;
    for (orvik::ZoneManager* m : game_.zone_managers()) {
        for (const orvik::plotData& p : m->farm_plots) {
            if (!owned(p)) continue;
            ++plots;
            if (p.plot_state == PLOT_STATE::FERTILIZED) ++growing;
            if (p.build_time > 0) ++building;
        }
        if (game_.Global->get_building_upgrade_timers("factory", m->zone()).value_or(0) > 0) ++building;
        if (m->cart_away() && m->travel_m_silver > 0) cart_loaded = true;
    }
    orvik::Global& g = *game_.Global;
    auto use = [&](const char* kind, bool worth_it) {
        if (!worth_it || g.check_if_token_active(kind) || g.check_if_token_available(kind) <= 0) return;
        ++taps_;
        g.use_token(kind);
    };
    use(orvik::Global::TOKEN_PRODUCTION_SPEED, plots > 0 && 2 * growing >= plots);
    use(orvik::Global::TOKEN_DOUBLE_PRODUCTION, plots > 0 && 2 * growing >= plots);
    use(orvik::Global::TOKEN_DOUBLE_MONEY, cart_loaded);
    use(orvik::Global::TOKEN_TRAVEL_TIME, cart_loaded);
    use(orvik::Global::TOKEN_BUILDING_SPEED, building > 0);
}

std::vector<const orvik::plant_resource*> Player::quest_crops(Zone zone) const {
    std::vector<const orvik::plant_resource*> out;
    const orvik::QuestManager& q = *game_.QuestManager;
    if (q.check_for_all_quests_completed() || !q.quest_level_reached() || !q.current_quest_resource)
        return out;
    for (const auto& [item, left] : q.current_quest_resource->items_needed) {
        if (left <= 0) continue;
        std::string good = item;
        if (const orvik::Factory_Item_class* r = game_.FactoryManager->get_recipe_by_id(item))
            good = r->ingredient_ID;
        for (const orvik::plant_resource* c : game_.PlantDatabase->get_plants_by_zone(zone))
            if (c->product_ID == good && game_.PlantDatabase->availability.is_available(c->plant_ID))
                out.push_back(c);
    }
    return out;
}

bool Player::quest_wants(const std::string& item) const {
    const orvik::QuestManager& q = *game_.QuestManager;
    if (!q.quest_level_reached() || !q.current_quest_resource) return false;
    for (const auto& [id, left] : q.current_quest_resource->items_needed)
        if (id == item && left > 0) return true;
    return false;
}

// The best available crop for a plot, by what it brings (its goods at their best price, made
// into a product where a factory can, and its experience) per second, when the player only
// fertilises at its looks.
const orvik::plant_resource* Player::best_crop(Zone zone, int fence, bool affordable_only) const {
    const orvik::plant_resource* best = nullptr;
    double best_score = 0;
    for (const orvik::plant_resource* c : game_.PlantDatabase->get_plants_by_zone(zone)) {
        if (!game_.PlantDatabase->availability.is_available(c->plant_ID)) continue;
        if (affordable_only && !afford(seed_price(*c))) continue;
        const double stage = std::ceil(double(c->stage_growtime) / (1 + fence)) + 1;
        const double per_stage = std::ceil(stage / double(interval_)) * double(interval_);
        const double cycle = per_stage * std::max(1, c->max_stage - 1);
        const double yield = (c->product_quantity_min + c->product_quantity_max) / 2.0;
        const double score = (yield * unit_value(c->product_ID) + EXP_IN_SILVER * c->exp_for_gather) / cycle;
        if (!best || score > best_score) best = c, best_score = score;
    }
    return best;
}

double Player::unit_value(const std::string& item) const {
    const orvik::Item_class* rec = game_.ItemsDatabase->get_item_by_id(item);
    double value = rec ? silver_value({rec->cost_silver, rec->cost_gold, rec->cost_gems}) : 0;
    for (const orvik::ZoneFacts& f : orvik::zones())
        if (game_.zone_manager(f.zone).factory_level >= 0)
            for (const orvik::Factory_Item_class* r : game_.FactoryManager->get_recipes_by_zone(f.zone))
                if (r->ingredient_ID == item && game_.FactoryManager->is_recipe_available(r->ID))
                    value = std::max(value, unit_value(r->ID));
    return value;
}

bool Player::in_stock(const std::string& item) const {
    for (const orvik::StackRef& s : game_.InventoryManager->get_items())
        if (s->item_reference && s->item_reference->ID == item && s->quantity > 0) return true;
    return false;
}

}  // namespace balance
