#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Items/Inventory.h"
#include "Managers/GlobalRecords.h"
#include "Managers/Manager.h"
#include "Managers/Tutorial.h"
#include "Zones/Zone.h"
#include "engine/Platform.h"
#include "engine/Receiver.h"
#include "engine/Signal.h"

namespace engine {
class Node;
}

namespace orvik {

class Game;
class Operations;

// The player's state, settings, booster records and upgrade prices, the start-up and the
// one-second clock. All money and experience pass through here.
class Global : public engine::Receiver, public Manager {
public:
    static constexpr Zone LEVEL_FARM = Zone::FARM;
    static constexpr Zone LEVEL_PLANE = Zone::PLANE;
    static constexpr Zone LEVEL_CAVE = Zone::CAVE;
    static constexpr int PLOT_FACTORY = 5;
    static constexpr int PLOT_COMPOST = 9;
    static constexpr int PLOT_SHOP = 15;
    static constexpr int REWARDED_CHEST_TIMER = 600;

    static constexpr const char* TOKEN_TRAVEL_TIME = "travel_time";
    static constexpr const char* TOKEN_DOUBLE_PRODUCTION = "double_production";
    static constexpr const char* TOKEN_PRODUCTION_SPEED = "production_speed";
    static constexpr const char* TOKEN_BUILDING_SPEED = "building_speed";
    static constexpr const char* TOKEN_DOUBLE_MONEY = "double_money";
    static constexpr int TOKEN_START_COUNT = 2;

    // What the booster information screen is opened with, one per booster kind.
    static constexpr const char* ID_INFO_TOKEN_BUILD = "id_token_build";
    static constexpr const char* ID_INFO_TOKEN_TRAVEL = "id_token_travel";
    static constexpr const char* ID_INFO_TOKEN_PROD_DOUBLE = "id_token_prod_double";
    static constexpr const char* ID_INFO_TOKEN_PROD_SPEED = "id_token_prod_speed";
    static constexpr const char* ID_INFO_TOKEN_MONEY = "id_token_money";

    static constexpr int BUILDING_TIME = 10;
    static constexpr int BUILDING_TIME_BOOSTED = 5;
    static constexpr int TRAVEL_TIME = 15;
    static constexpr int TRAVEL_TIME_BOOSTED = 5;
    static_assert(TRAVEL_TIME <= record_bounds::MAX_TRAVEL_SECONDS &&
                  REWARDED_CHEST_TIMER <= record_bounds::MAX_CHEST_SECONDS);

    // The building types of building_time_buildings.
    static constexpr const char* BUILDING_FACTORY = "factory";
    static constexpr const char* BUILDING_SHOP = "shop";
    static constexpr const char* BUILDING_COMPOST = "compost";

    explicit Global(Game& game);

    // Wave two of the start-up, the thirteen steps in order.
    void start() override;
    // player_data, settings, building_time_buildings, tokens_quant, tokens_timers, tokens_timers_max.
    void dump(nlohmann::json& out) const override;
    void register_operations(Operations& ops) override;

    // --- lasting records (the savers read and replace them whole) ---
    PlayerData player_data;
    Settings settings;
    CounterRecord building_time_buildings;
    CounterRecord tokens_quant;
    CounterRecord tokens_timers;
    CounterRecord tokens_timers_max;

    std::vector<nlohmann::json> loaded_plots;
    std::vector<nlohmann::json> loaded_factory;
    bool flag_cloud_load = false;
    // The device's date at the daily check, and the one kept in "dt.frm".
    std::optional<engine::Date> current_date;
    std::optional<engine::Date> loaded_date;
    // What "dt.frm" keeps after the check: today, or the later day already kept when the
    // clock was set back.
    std::optional<engine::Date> date_kept;

    PlayerData& get_player_data() { return player_data; }
    const PlayerData& get_player_data() const { return player_data; }
    void set_player_data(const PlayerData& pd) { player_data = pd; }
    Settings& get_settings() { return settings; }
    void set_settings(const Settings& s) { settings = s; }

    // --- signals ---
    engine::Signal<long long, long long, long long> currency_changed;  // silver, gold, gems
    engine::Signal<long long> exp_changed;                             // current experience
    engine::Signal<int, long long> level_changed;                      // level, exp_to_next_level
    engine::Signal<> check_for_available_quest_shop;
    engine::Signal<> factory_timer;
    engine::Signal<> token_timers_one_sec_passed;
    engine::Signal<> check_if_token_timers_should_be_shown;
    engine::Signal<> update_token_timers_build_menu;
    engine::Signal<> reopen_shop_on_autosell;
    engine::Signal<> update_travel_UI_s;       // raised by update_travel_UI()
    engine::Signal<> close_factory_UI_s;       // raised by close_factory_UI()
    engine::Signal<> summon_rewarded_chest_s;  // raised by summon_rewarded_chest()
    engine::Signal<> remove_rewarded_chest;
    engine::Signal<StackRef> add_box_to_shop;  // a new stack of the shown zone's goods

    // --- money and experience ---
    void give_money(long long a_silver, long long a_gold, long long a_gems);
    bool take_money(long long a_silver, long long a_gold, long long a_gems);
    bool do_we_have_enough_money(long long a_silver, long long a_gold, long long a_gems) const;
    void check_for_money_availability();
    void add_exp(long long amount);
    long long get_exp_to_next_level() const { return player_data.exp_to_next_level; }
    // The need of the level after `level`, from the need of `level`.
    static long long next_exp_need(long long need, int new_level);

    // --- crops (wrappers over the zone managers) ---
    void plant_crop(Zone z_id, int p_id, const std::string& plant_id);
    void sell_crop(Zone z_id, int p_id);

    // --- saved plots and factory slots ---
    void load_plots();
    void load_factory();
    void send_plot_data_to_managers();
    void send_factory_data_to_managers();
    // The saved records of one zone (get_farm_plots and its twins), in their saved order.
    std::vector<nlohmann::json> plots_of(Zone zone) const;
    std::vector<nlohmann::json> factory_of(Zone zone) const;
    void check_if_plots_available_for_purchase();

    // --- time ---
    void on_Timer();
    void cloud_reload();
    void on_focus_regained();

    // --- boosters ---
    std::optional<bool> use_token(const std::string& name);
    bool take_one_token(const std::string& name);
    long long check_if_token_available(const std::string& name) const;
    bool check_if_token_active(std::string_view name) const;
    long long get_token_timer(std::string_view name) const;
    // The length the running booster of the kind started with.
    long long get_token_timer_max(std::string_view name) const;
    void token_timers_func();
    void check_for_travel_timers_on_token();
    void check_for_building_timers_on_token();
    // Seconds a booster of the kind runs; 0 for an unknown kind.
    static int token_duration(std::string_view name);
    static bool is_token_name(std::string_view name);

    template <class T>
    void connect_token_timers_signalls(T& node) {
        check_if_token_timers_should_be_shown.connect(node, "check_if_token_timers_should_be_shown", [&node] {
            node.check_if_token_timers_should_be_shown();
        });
        token_timers_one_sec_passed.connect(node, "update_token_timers",
                                            [&node] { node.update_token_timers(); });
    }
    template <class T>
    void build_menu_tokens_timer_connect(T& node) {
        update_token_timers_build_menu.connect(node, "update_token_timer_labels",
                                               [&node] { node.update_token_timer_labels(); });
    }
    template <class T>
    void connect_mainUI_signals(T& node) {
        currency_changed.connect(
            node, "change_currency_labels_lerp",
            [&node](long long s, long long g, long long m) { node.change_currency_labels_lerp(s, g, m); });
        exp_changed.connect(node, "change_current_exp_lerp",
                            [&node](long long e) { node.change_current_exp_lerp(e); });
        level_changed.connect(node, "set_level", [&node](int l, long long need) { node.set_level(l, need); });
    }

    // --- durations, prices, building upgrades ---
    int get_building_time() const;
    int get_travel_time();
    int get_current_travel_timer_max() const { return player_data.travel_timer_max; }
    bool start_building_upgrade(std::string_view building_type, Zone zone_ID);
    bool set_building_upgrade_timers(std::string_view building_type, Zone zone_ID, long long timer);
    std::optional<long long> get_building_upgrade_timers(std::string_view building_type, Zone zone_ID) const;
    std::optional<long long> decrease_building_upgrade_timers(std::string_view building_type, Zone zone_ID);
    // "bt_<zone>_<type>", or empty for a building type outside the record.
    static std::string building_timer_key(std::string_view building_type, Zone zone_ID);
    int get_shop_level_by_id(Zone zoneID) const;
    bool get_autosell() const { return player_data.autosell; }
    bool toggle_autosell();

    static std::string form_timer_string(double seconds);
    // The same text; kept under its second name for the screens that call it so.
    static std::string form_timer_string_leg(double seconds) { return form_timer_string(seconds); }

    // The upgrade price tables (farm_plot_upgr_cost and its eleven twins) are the zone table's
    // prices; these look them up.
    // The price of building the factory of a zone (level -1 to 0); not part of the tables.
    static Price factory_build_cost(Zone zone_ID);
    // The table of a building ("plot", "shop", "compost", "factory") of a zone; empty for another.
    static std::span<const Price> upgrade_cost_table(std::string_view building, Zone zone_ID);
    // The price of the step from `level`; nothing at the highest level or outside the table.
    static std::optional<Price> upgrade_cost(std::string_view building, Zone zone_ID, int level);

    // --- the shop's cart and the shop and factory screens' signals ---
    // Puts the value of the zone's whole stock on its cart and removes the goods.
    void sell_shop_items(Zone zone_id);
    void update_travel_UI() { update_travel_UI_s.emit(); }
    void close_factory_UI() { close_factory_UI_s.emit(); }
    // Every zone's factory object redraws.
    void update_factory_sprites();
    void new_box_added_to_shop(const StackRef& item_ref) { add_box_to_shop.emit(item_ref); }
    template <class T>
    void connect_travel_UI_update(T& node) {
        check_for_available_quest_shop.connect(node, "check_if_quest_available",
                                               [&node] { node.check_if_quest_available(); });
        update_travel_UI_s.connect(node, "update_travel_appearence",
                                   [&node] { node.update_travel_appearence(); });
    }
    template <class T>
    void connect_ShopUI_add_box_signal(T& node) {
        add_box_to_shop.connect(node, "add_product_box",
                                [&node](StackRef ref) { node.add_product_box(ref); });
    }
    template <class T>
    void connect_reopen_shop_signal(T& node) {
        reopen_shop_on_autosell.connect(node, "reopen_shop_on_autosell",
                                        [&node] { node.reopen_shop_on_autosell(); });
    }
    template <class T>
    void connect_close_factory_signal(T& node) {
        close_factory_UI_s.connect(node, "close_UI", [&node] { node.close_UI(); });
        factory_timer.connect(node, "on_Timer", [&node] { node.on_Timer(); });
    }

    // --- free chest and daily check ---
    void decrease_ad_timers();
    void check_for_rewarded_chest();
    void summon_rewarded_chest();
    void refuse_rewarded();
    void connect_build_signals();
    void get_current_date();

    // --- tutorial ---
    // Its stages and moves; the stage itself is settings.tutorial_stage.
    Tutorial tutorial;
    int get_tutorial_stage() const { return settings.tutorial_stage; }
    void set_tutorial_stage(int stage) { tutorial.set_stage(static_cast<TutorialStage>(stage)); }
    void set_all_tut_invisible() { tutorial.set_all_tut_invisible(); }

    // --- screen openers (bodies in GlobalScreens.cpp, owned by the screens code) ---
    void open_levelup_UI(int level);
    void open_Restart_UI();
    void open_thank_you_UI();
    void open_Ask_forRew_UI();
    void open_daily_chest_UI();
    void open_quest_complete_UI(const std::string& reward_sprite);
    // The game service's and the cloud's screens.
    void open_Cloud_UI();
    void open_GPG_question_UI();
    void open_Cloud_load_failed();
    void open_Cloud_save_success();
    void open_Cloud_save_failed();
    // The pop-up of an achievement just unlocked, and the game service's list of achievements
    // for a service without a screen of its own.
    void open_achievement_popup(const std::string& ach_id);
    void open_achievements_list(const std::vector<std::string>& unlocked);

    // After a cloud reload's fresh world is built: the zone managers rebuild from its plots.
    void rebind_fresh_world();

private:
    void level_up();
    // The zone managers' part of a cloud reload: records, saved plots and slots, workers.
    void rebuild_zones();

    Game& game_;
};

}  // namespace orvik
