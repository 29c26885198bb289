#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Managers/Manager.h"
#include "Managers/WorldObjects.h"
#include "Records/factorySlot.h"
#include "Records/plotData.h"
#include "Zones/Zone.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Receiver.h"
#include "engine/Signal.h"

namespace orvik {

class Game;
class Operations;
struct InventoryStack;
struct plant_resource;

// One class, three instances: FarmManager, PlaneManager, CaveManager. Everything that
// differs between the zones is the zone's facts.
class ZoneManager : public engine::Receiver, public Manager {
public:
    ZoneManager(Game& game, Zone zone);
    ~ZoneManager() override;
    ZoneManager(const ZoneManager&) = delete;
    ZoneManager& operator=(const ZoneManager&) = delete;

    // The manager's own zone, and its facts.
    Zone zone() const { return zone_; }
    const ZoneFacts& facts() const { return zone_facts(zone_); }

    static constexpr int MAX_COMPOST = 30;
    static constexpr int COMPOST_TIMER_SLOW = 8;
    static constexpr int COMPOST_TIMER_MED = 5;
    static constexpr int COMPOST_TIMER_FAST = 2;
    static constexpr int COMPOST_TIMER_SUPERFAST = 1;
    static constexpr int FACTORY_SLOT_COUNT = 8;

    // Lasting state of the zone (the savers read and write these directly).
    double compost_timer_worker = 0;
    int compost_current_worker_timer = 10;
    int worker_assigned_to_compost = 0;
    int worker_assigned_to_factory = 0;
    int worker_timer_bonus_to_factory = 0;
    engine::Vec2 shop_coords{};
    ShopObject* shop_node = nullptr;  // the zone's shop while it stands in the world
    int compost = 0;
    int shop_level = 0;
    int compost_level = 0;
    int factory_level = -1;  // -1: not built yet
    int travel_timer = 0;
    bool travel_flag = false;
    int travel_m_silver = 0;
    int travel_m_gold = 0;
    int travel_m_gems = 0;
    engine::Node* factory_node = nullptr;
    int quest_stage = 2;
    bool quest_here = false;
    std::vector<plotData> farm_plots;
    std::vector<PlotObject*> plot_nodes;
    std::vector<factorySlot> factory_slots;

    // Signals for the zone's world objects.
    engine::Signal<> compost_changed;
    engine::Signal<> add_compost_by_worker;
    engine::Signal<> compost_worker_action;  // the heap's worker shows its work
    engine::Signal<> upgr_compost_sprite;
    engine::Signal<> open_compost_menu;
    engine::Signal<int> open_compost_assign_worker;
    engine::Signal<> open_factory_menu;
    engine::Signal<int> open_factory_assign_worker;
    // The heap's and the factory's worker arrives (its ID) or leaves.
    engine::Signal<int> compost_worker_assigned;
    engine::Signal<> compost_worker_removed;
    engine::Signal<int> factory_worker_assigned;
    engine::Signal<> factory_worker_removed;
    engine::Signal<> upgr_factory_sprite;
    engine::Signal<> update_factory_upgrade_label;
    engine::Signal<> start_factory_upgrade;
    engine::Signal<> stop_factory_upgrade;
    engine::Signal<> open_shop_menu;
    engine::Signal<> upgr_shop_sprite;
    engine::Signal<> shop_full_sign_destroy;
    // The cart's moves and the quest client's, for the shop object.
    engine::Signal<> shop_depart;
    engine::Signal<> shop_comeback;
    engine::Signal<> shop_iddle;
    engine::Signal<> shop_away;
    engine::Signal<> shop_client_call;
    engine::Signal<> shop_client_summon;
    engine::Signal<> shop_client_depart;
    engine::Signal<> show_darken_BG;
    engine::Signal<std::string, int> ach_harvest_crop_for_achievement;
    engine::Signal<std::string, int> ach_factory_production_for_achievement;
    // A finished product of the zone on screen: its picture and the units made.
    engine::Signal<std::string, int> launch_factory_products;

    // Wave two of the start-up: collects the zone's plot objects and builds their records.
    void start() override;
    // The zone tick, once a second for every zone.
    void on_timer();
    // zones.<zone>: the lasting fields and the plot records with their saved keys.
    void dump(nlohmann::json& out) const override;
    nlohmann::json dump_zone() const;
    // Registers "FarmManager.add_compost" and the rest under this instance's name.
    void register_operations(Operations& ops) override;
    // The shop's and the client's operations among them.
    void register_shop_operations(Operations& ops);
    void register_factory_operations(Operations& ops);
    // "FarmManager", "PlaneManager" or "CaveManager".
    std::string manager_name() const { return facts().manager; }

    // --- plot records and the crop cycle ---
    plotData* get_plot_data_by_ID(int id);
    const plotData* get_plot_data_by_ID(int id) const;
    PlotObject* get_plot_node_by_ID(int id) const;
    // A plot object leaving the world: the manager keeps no pointer to it.
    void forget_plot_node(const PlotObject* node);
    std::string get_plant_ID_by_plot_ID(int id) const;
    void set_plot_state(int id, PLOT_STATE state);
    // Takes over the saved records of this zone from Global (matched by "ID").
    void load_plots();
    // Takes over the given saved records (the part of load_plots that needs no Global), each
    // held to what the zone can hold. Returns how many records and values were refused (logged).
    int load_plots_from(const std::vector<nlohmann::json>& saved);
    void change_node_appearence_on_load();
    bool plant_crop(const plant_resource& plant_data, int plot_ID);
    bool add_compost_to_plot(int plot_ID);
    bool harvest_crop(int plot_ID, int quant_multiplier);
    void set_harvested_item_to_fly(PlotObject* plot_node, int quant);
    bool sell_crop(const plant_resource& plant_data, int plot_ID);
    const std::vector<plotData>& get_plots_data_for_saving() const { return farm_plots; }

    // --- purchase, fences and construction ---
    bool buy_plot_with_ID(int id, long long c_silver, long long c_gold, long long c_gems);
    bool upgrade_plot_by_ID(int id);
    void building_on_timer(plotData& p);
    bool upgrade_plot_by_node(plotData& p);
    void check_build_timers_on_token();
    void open_build_menu_for_each_plot();

    // --- compost heap ---
    bool add_compost();
    bool take_compost(int amount);
    void compost_timer();
    void upgrade_compost();
    void compost_upgrade_completed();
    // Experience one addition pays at the current heap level, by the zone's rule.
    int compost_exp() const;
    // Units one addition yields at the current heap level.
    int compost_yield() const;
    // The heap object subscribes to its zone's heap.
    template <class Heap>
    void connect_compost_signal(Heap& node) {
        upgr_compost_sprite.connect(node, "update_sprite", [&node] { node.update_sprite(); });
        compost_changed.connect(node, "_change_compost_label", [&node] { node._change_compost_label(); });
        add_compost_by_worker.connect(node, "add_compost_by_worker",
                                      [&node] { node.add_compost_by_worker(); });
        compost_worker_action.connect(node, "emit_signal_for_worker",
                                      [&node] { node.emit_signal_for_worker(); });
    }
    template <class Heap>
    void connect_compost_menu_signal(Heap& node) {
        open_compost_menu.connect(node, "open_plot_menu", [&node] { node.open_plot_menu(); });
        open_compost_assign_worker.connect(node, "open_assign_menu",
                                           [&node](int id) { node.open_assign_menu(id); });
    }

    // --- shop, factory and cart state read by others ---
    int get_shop_level() const { return shop_level; }
    void set_shop_level(int level);

    // --- building upgrades paid in the upgrade menus ---
    // The shop rises a level at once; the factory starts its timed build or upgrade.
    void upgrade_shop();
    void shop_upgrade_completed();

    // --- the factory: its slots, its build and upgrades, its production step ---
    // Eight fresh slots numbered 1 to 8, in place of any there were.
    void init_factory_on_ready();
    factorySlot* get_slot_data(int slot_number);
    const std::vector<factorySlot>& get_factory_data_for_saving() const { return factory_slots; }
    void load_factory();
    // Each saved slot of this zone replaces the slot with its "ID"; a slot naming a recipe this
    // zone does not make is left empty (logged). Returns how many records and values were refused.
    int load_factory_from(const std::vector<nlohmann::json>& saved);
    // Writes the recipe into the slot at progress 0; pause and no_res stay as they were.
    void add_recipe_to_factory(const std::string& rec_id, int slot_id);
    // Once a second: the build countdown, or else every slot's step.
    void factory_on_timer();
    // What a working slot counts this second: 1, the factory worker's bonus, and 1.5 more
    // while the production-speed booster runs.
    double factory_step() const;
    // The visible side of a finished product: only in the zone on screen.
    void set_factory_item_to_fly(const std::string& product_id, int quant);
    // Starts the build or the next upgrade; false at the top level or while one runs.
    bool upgrade_factory();
    void factory_upgrade_completed();
    // The factory's build countdown of one tick; true while it runs (the factory makes nothing then).
    bool factory_construction_on_timer();
    void update_factory_sprites() { upgr_factory_sprite.emit(); }
    void get_factory_node(engine::Node* node) { factory_node = node; }
    // The factory object leaving the world.
    void forget_factory_node(const engine::Node* node) {
        if (factory_node == node) factory_node = nullptr;
    }
    // Ties the factory object to this zone's factory signals; the ties die with the object.
    template <class T>
    void connect_factory_menu_signal(T& node) {
        open_factory_assign_worker.connect(node, "open_assign_menu",
                                           [&node](int worker) { node.open_assign_menu(worker); });
        upgr_factory_sprite.connect(node, "update_sprite", [&node] { node.update_sprite(); });
        open_factory_menu.connect(node, "open_plot_menu", [&node] { node.open_plot_menu(); });
        update_factory_upgrade_label.connect(node, "update_timer_label",
                                             [&node] { node.update_timer_label(); });
        start_factory_upgrade.connect(node, "building_in_progress", [&node] { node.building_in_progress(); });
        stop_factory_upgrade.connect(node, "building_complete", [&node] { node.building_complete(); });
        launch_factory_products.connect(node, "launch_products", [&node](std::string sprite, int quant) {
            node.launch_products(sprite, quant);
        });
    }

    // --- the shop's cart (ZoneShop.cpp) ---
    // The trip step of the zone tick: one more second away, or back home with the money.
    void travel_on_timer();
    // With autosell on and the cart at home, sends the whole stock; true when the cart left.
    bool try_to_autosell();
    // The departure both ways of selling share: the trip length, the cart away, its move.
    void send_cart();
    // Puts the value of these stacks on the cart, replacing what it held (one trip, one load),
    // takes them out of the inventory and saves the player data.
    void load_cart(const std::vector<std::shared_ptr<InventoryStack>>& stacks);
    // The shop-full sign goes once the shop has room again.
    void after_sending();
    bool cart_away() const { return travel_flag; }
    void set_shop_coords(engine::Vec2 coords) { shop_coords = coords; }
    void sh_depart() { shop_depart.emit(); }
    void sh_comeback() { shop_comeback.emit(); }
    void sh_iddle() { shop_iddle.emit(); }
    void sh_away() { shop_away.emit(); }
    template <class T>
    void connect_shop_vis_signals(T& node) {
        shop_depart.connect(node, "depart", [&node] { node.depart(); });
        shop_comeback.connect(node, "comeback", [&node] { node.comeback(); });
        shop_iddle.connect(node, "iddle", [&node] { node.iddle(); });
        shop_away.connect(node, "away", [&node] { node.away(); });
        shop_client_call.connect(node, "client_call", [&node] { node.client_call(); });
        shop_client_depart.connect(node, "client_depart", [&node] { node.client_depart(); });
        shop_client_summon.connect(node, "client_summon", [&node] { node.client_summon(); });
    }
    template <class T>
    void connect_shop_sprite_signal(T& node) {
        upgr_shop_sprite.connect(node, "update_sprite", [&node] { node.update_sprite(); });
    }
    template <class T>
    void connect_shop_menu_signal(T& node) {
        open_shop_menu.connect(node, "open_plot_menu", [&node] { node.open_plot_menu(); });
    }

    // --- the quest client at this zone's shop (ZoneClient.cpp) ---
    // Calls the client in when the current quest's level is reached.
    void check_for_quest_arrival();
    // Places the client standing at the shop when the level is reached (the shop has just started).
    void check_for_quest_summon();
    // The quest is handed in: the client walks away.
    void quest_complete();

    // --- the workers at this zone's posts (ZoneWorkers.cpp) ---
    // Puts a hired worker on a post: an owned plot, PLOT_COMPOST or a built factory. It leaves
    // any other post it held, and the post's earlier worker leaves it. False (logged, nothing
    // changed) for a worker not hired here or a place that takes none.
    bool assign_worker_to_plot(int worker_ID, int plot_ID);
    void remove_worker_from_plot(int plot_ID);
    void remove_worker_from_other_plots(int worker_ID);
    void remove_worker_from_compost();
    void remove_worker_from_factory();
    // The saved heap and factory workers take their posts again (with their level's pace).
    void check_for_worker_on_compost();
    void check_for_worker_on_factory();
    // PLOT_COMPOST, PLOT_FACTORY or the plot the worker works on; nothing for no post.
    std::optional<int> get_plot_id_for_worker(int wrkrid) const;
    // The worker-assignment mode: an assign button over every post that takes the worker.
    void open_assign_menu_for_each_plot(int worker_ID);
    // Every plot worker acts at once: harvests what is ripe (from level 2) and fertilises
    // what waits for compost.
    void check_workers_on_command();
    // One second for every worker figure of all zones (the shown zone's manager runs it).
    void workers_timer();
    // The harvest multiplier of a worker: 2 from level 4, doubled by double production.
    static int worker_multiplier(int worker_level, bool double_production);
    // Puts a fresh shop-full sign on the zone's shop (an older one goes first).
    void show_shop_full_sign();
    void destroy_shop_full_sign() { shop_full_sign_destroy.emit(); }
    // After a paid plot was bought: no plot of the zone left locked or for sale unlocks the
    // zone's achievement (ZoneAchievements.cpp).
    void check_if_all_plots_achievement_should_fire();
    // Every plot of the zone holds a crop.
    bool check_if_all_plots_are_planted_achievement_should_fire() const;

    // The harvest and production counts go to the achievement counters.
    void check_for_connecting_ach_signals();

    // After a cloud load: records and slots rebuilt from the plot objects found now.
    void cloud_reload();
    // Fresh records for the plot objects, or eight empty slots (CloudLoad.cpp).
    void reset_records();
    void reset_slots();

    // Whether this zone is the one the player looks at.
    bool is_shown_zone() const;

private:
    void collect_plot_nodes();
    void build_records();
    void save_plots();
    void redraw(int plot_ID);
    bool production_speed_active() const;
    bool double_production_active() const;
    int building_time() const;
    void growth_step(plotData& p, bool speed_booster);
    void factory_slot_step(factorySlot& s, double step, bool doubled);
    void end_stage(plotData& p);
    int roster_level(int worker_ID) const;
    // The zone's shop has room for the plot's product.
    bool shop_takes(const plotData& p) const;
    void remove_worker_figures(int plot_ID);

    Game& game_;
    const Zone zone_;
};

}  // namespace orvik
