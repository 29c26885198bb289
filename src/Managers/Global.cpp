/*
 * Keeps the player's money, experience, boosters and dates, and drives the rules that reach across
 * the zones. At start the saved plots and factory slots are read into two raw JSON lists, the zone
 * managers are told to load, and then the player's data is read and the free chest wired up. From
 * there on_Timer moves the game on second by second, while payments and experience change
 * player_data, save it and signal the new values. A cloud reload runs the zone part of the start
 * twice: at once, and again when the fresh world stands.
 */
#include "Managers/Global.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Chests/DailyCheck.h"
#include "Managers/AchievementManager.h"
#include "Managers/Game.h"
#include "Managers/GameBackups.h"
#include "Managers/PlantDatabase.h"
#include "Managers/QuestManager.h"
#include "Managers/ReviewManager.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/SoundManager.h"
#include "Managers/WorldObjects.h"
#include "Managers/ZoneManager.h"
#include "engine/Log.h"

namespace orvik {

namespace {
// Balances stay far below the point where adding a payment could overflow.
constexpr long long MONEY_CAP = std::numeric_limits<long long>::max() / 4;

// Compares by subtraction, so the check itself cannot overflow. With a balance of MONEY_CAP - 5,
// adding 5 gives exactly MONEY_CAP, and adding 10 is cut to MONEY_CAP as well. A negative amount
// is added without a check, so callers refuse it beforehand.
long long add_capped(long long balance, long long amount) {
    if (amount > 0 && balance > MONEY_CAP - amount) return MONEY_CAP;
    return balance + amount;
}

// Builds the keys in the order of the list below, so every record made from them holds the
// boosters in the same order.
std::vector<std::string> token_keys(const char* prefix, const char* suffix) {
    std::vector<std::string> keys;
    for (const char* kind :
         {Global::TOKEN_TRAVEL_TIME, Global::TOKEN_DOUBLE_PRODUCTION, Global::TOKEN_PRODUCTION_SPEED,
          Global::TOKEN_BUILDING_SPEED, Global::TOKEN_DOUBLE_MONEY})
        keys.push_back(std::string(prefix) + kind + suffix);
    return keys;
}

// A booster's countdown keys, each held to the booster's own duration: a booster is used only
// when its countdown is at 0, and it starts at that duration.
std::vector<std::pair<std::string, long long>> token_timer_keys(const char* suffix) {
    // The duration is looked up by the bare kind; the suffix is added only to the key that is
    // stored.
    std::vector<std::pair<std::string, long long>> keys;
    for (const std::string& kind : token_keys("", ""))
        keys.emplace_back(kind + suffix, Global::token_duration(kind));
    return keys;
}

// Three building types for each zone, grouped by zone: nine keys for the three zones.
std::vector<std::string> building_keys() {
    std::vector<std::string> keys;
    for (const ZoneFacts& zone : zones())
        for (const char* type : {Global::BUILDING_SHOP, Global::BUILDING_FACTORY, Global::BUILDING_COMPOST})
            keys.push_back(Global::building_timer_key(type, zone.zone));
    return keys;
}
}  // namespace

// The same booster kinds key three records: with "q_" in front in tokens_quant, bare in
// tokens_timers, and with "_max" behind in tokens_timers_max. Code that looks up a booster must
// use the spelling of the record it asks.
Global::Global(Game& game)
    : building_time_buildings(building_keys(), 0, BUILDING_TIME),
      tokens_quant(token_keys("q_", ""), TOKEN_START_COUNT),
      tokens_timers(token_timer_keys(""), 0),
      tokens_timers_max(token_timer_keys("_max"), 0),
      tutorial(game),
      game_(game) {}

// --- start-up ---

void Global::start() {
    // Each list is filled before the zone managers are told to load, first for the plots and then
    // for the factory slots.
    load_plots();
    send_plot_data_to_managers();
    load_factory();
    send_factory_data_to_managers();
    check_if_plots_available_for_purchase();
    // Without saved player data the countdown to the free chest starts at its full length, so a
    // new game does not open with a chest waiting.
    if (!game_.SaveLoadManager->Load_player_Data()) player_data.rewarded_timer = REWARDED_CHEST_TIMER;
    for (ZoneManager* z : game_.zone_managers()) {
        z->check_for_worker_on_compost();
        z->check_for_worker_on_factory();
    }
    // Must come before check_for_rewarded_chest below: that call emits a signal, and a building
    // connected later would miss it and not show a chest that was already waiting.
    connect_build_signals();
    game_.SaveLoadManager->Load_configure();
    check_for_rewarded_chest();
    get_current_date();
    tutorial.on(TutorialEvent::GameStarted);
}

// --- money and experience ---

bool Global::do_we_have_enough_money(long long a_silver, long long a_gold, long long a_gems) const {
    // All three balances must cover their part. A negative price passes this test, which is why
    // take_money checks the sign itself.
    return a_silver <= player_data.silver && a_gold <= player_data.gold && a_gems <= player_data.gems;
}

void Global::give_money(long long a_silver, long long a_gold, long long a_gems) {
    if (a_silver < 0 || a_gold < 0 || a_gems < 0) {
        // A payment out never takes money; that is take_money's job, with its check.
        engine::log_line("refused a negative payment");
        return;
    }
    // Doubles the payment, not the balance: with the booster running, a payment of 50 silver adds
    // 100. The doubling is capped too, so a huge amount cannot overflow before it reaches the
    // balance.
    if (check_if_token_active(TOKEN_DOUBLE_MONEY)) {
        a_silver = add_capped(a_silver, a_silver);
        a_gold = add_capped(a_gold, a_gold);
        a_gems = add_capped(a_gems, a_gems);
    }
    player_data.silver = add_capped(player_data.silver, a_silver);
    player_data.gold = add_capped(player_data.gold, a_gold);
    player_data.gems = add_capped(player_data.gems, a_gems);
    game_.SaveLoadManager->Save_player_data();
    currency_changed.emit(player_data.silver, player_data.gold, player_data.gems);
    // More money can make a menu entry affordable, so open menus check again once the new balances
    // are in place.
    check_for_money_availability();
    game_.SoundManager->play_coin_sound();
}

bool Global::take_money(long long a_silver, long long a_gold, long long a_gems) {
    // A negative price would pay the player; it is refused like a price that cannot be paid.
    if (a_silver < 0 || a_gold < 0 || a_gems < 0 || !do_we_have_enough_money(a_silver, a_gold, a_gems)) {
        game_.SoundManager->play_deny_sound();
        if (a_silver < 0 || a_gold < 0 || a_gems < 0) engine::log_line("refused a negative price");
        return false;
    }
    // Reached only when all three parts can be paid, so a price is taken whole or not at all and
    // no balance falls below zero.
    player_data.silver -= a_silver;
    player_data.gold -= a_gold;
    player_data.gems -= a_gems;
    game_.SaveLoadManager->Save_player_data();
    currency_changed.emit(player_data.silver, player_data.gold, player_data.gems);
    check_for_money_availability();
    game_.SoundManager->play_coin_sound();
    return true;
}

void Global::check_for_money_availability() {
    // Nodes queued for deletion stay in the tree until the end of the frame, so they are skipped
    // here, as are nodes of the group that do not follow money.
    for (engine::Node* node : game_.tree().get_nodes_in_group("plots_UI"))
        if (auto* menu = dynamic_cast<FollowsMoney*>(node); menu && !node->is_queued_for_deletion())
            menu->check_for_availability();
}

// The factor depends on the level just reached: a need of 101 becomes 131 (131.3 rounded down) on
// reaching levels 15 to 29, and 141 (141.4) on any other. The cap is tested while the value is
// still a double, because converting one too large for long long is undefined.
long long Global::next_exp_need(long long need, int new_level) {
    const double factor = (new_level >= 15 && new_level <= 29) ? 1.3 : 1.4;
    const double next = std::floor(static_cast<double>(need) * factor);
    if (next >= static_cast<double>(MONEY_CAP)) return MONEY_CAP;
    return static_cast<long long>(next);
}

void Global::add_exp(long long amount) {
    if (amount < 0) {
        engine::log_line("refused negative experience");
        return;
    }
    // Large gains still raise one level: with 90 of 100 points, adding 500 reaches level_up once
    // and leaves the experience at 0.
    player_data.current_exp = add_capped(player_data.current_exp, amount);
    // Sent before level_up resets the count, so listeners get the full sum even when it passes the
    // threshold.
    exp_changed.emit(player_data.current_exp);
    if (player_data.current_exp >= player_data.exp_to_next_level) level_up();
    // Saved after a possible level-up, so the new level, the emptied count and the next threshold
    // are written together.
    game_.SaveLoadManager->Save_player_data();
}

void Global::level_up() {
    // One call raises one level; experience past the threshold is not carried over.
    player_data.level += 1;
    player_data.current_exp = 0;
    // Uses the level already raised above, so the step from 14 to 15 is the first with the smaller
    // factor and the step from 29 to 30 goes back to the larger one. The old threshold is the
    // base, so the needs build on each other.
    player_data.exp_to_next_level = next_exp_need(player_data.exp_to_next_level, player_data.level);
    game_.QuestManager->get_next_quest();
    check_if_plots_available_for_purchase();
    level_changed.emit(player_data.level, player_data.exp_to_next_level);
    check_for_available_quest_shop.emit();
    // The opener plays the level-up sound, once per screen.
    open_levelup_UI(player_data.level);
    game_.AchievementManager->try_to_unlock_zone_ach(player_data.level);
    game_.AchievementManager->increment_achievement(AchievementManager::ACH_LEVEL, 1);
    tutorial.on(TutorialEvent::LevelUp);
}

// --- crops ---

void Global::plant_crop(Zone z_id, int p_id, const std::string& plant_id) {
    // Experience is given only when the zone manager accepts the crop. The achievement check and
    // the save follow in every case, even for an unknown crop or a refused plot.
    const plant_resource* plant = game_.PlantDatabase->get_plant_by_id(plant_id);
    if (!plant)
        engine::log_line("no crop named " + plant_id);
    else if (game_.zone_manager(z_id).plant_crop(*plant, p_id))
        add_exp(plant->exp_for_planting);
    game_.AchievementManager->tru_to_unlock_all_plots_seeded_ach();
    game_.SaveLoadManager->Save_Data();
}

void Global::sell_crop(Zone z_id, int p_id) {
    ZoneManager& zone = game_.zone_manager(z_id);
    // The crop is found through the plot, so the caller names only the plot. If the plot's ID
    // matches no crop, the method ends with a log line and without saving.
    const plant_resource* plant = game_.PlantDatabase->get_plant_by_id(zone.get_plant_ID_by_plot_ID(p_id));
    if (!plant) {
        engine::log_line("no crop on plot " + std::to_string(p_id) + " of " + zone_word(z_id));
        return;
    }
    zone.sell_crop(*plant, p_id);
    game_.SaveLoadManager->Save_Data();
}

// --- saved plots and factory slots ---

void Global::load_plots() {
    // When nothing can be loaded the list keeps what it held, which is why rebuild_zones empties
    // it first.
    if (auto plots = game_.SaveLoadManager->Load_Data()) loaded_plots = std::move(*plots);
}

void Global::load_factory() {
    if (auto slots = game_.SaveLoadManager->Load_Factory_Data()) loaded_factory = std::move(*slots);
}

void Global::send_plot_data_to_managers() {
    for (ZoneManager* z : game_.zone_managers()) z->load_plots();
}

void Global::send_factory_data_to_managers() {
    for (ZoneManager* z : game_.zone_managers()) z->load_factory();
}

void Global::update_factory_sprites() {
    for (ZoneManager* z : game_.zone_managers()) z->update_factory_sprites();
}

// Returns copies in saved order. Entries that are not objects, or whose zone_ID is missing or not
// a string, are passed over without a log line, so they reach no zone.
std::vector<nlohmann::json> Global::plots_of(Zone zone_id) const {
    const std::string_view zone = zone_word(zone_id);
    std::vector<nlohmann::json> out;
    for (const auto& p : loaded_plots)
        if (p.is_object()) {
            auto it = p.find("zone_ID");
            if (it != p.end() && it->is_string() && it->get<std::string>() == zone) out.push_back(p);
        }
    return out;
}

// Filters as plots_of does, but a factory slot names its zone under "zone" where a plot uses
// "zone_ID". Mixing up the two keys would give an empty list, not an error.
std::vector<nlohmann::json> Global::factory_of(Zone zone_id) const {
    const std::string_view zone = zone_word(zone_id);
    std::vector<nlohmann::json> out;
    for (const auto& s : loaded_factory)
        if (s.is_object()) {
            auto it = s.find("zone");
            if (it != s.end() && it->is_string() && it->get<std::string>() == zone) out.push_back(s);
        }
    return out;
}

// Runs at start and after each level-up. Plots about to be freed are left alone.
void Global::check_if_plots_available_for_purchase() {
    for (engine::Node* node : game_.tree().get_nodes_in_group("farm_plots"))
        if (auto* plot = dynamic_cast<PlotObject*>(node); plot && !node->is_queued_for_deletion())
            plot->try_to_unlock_plot();
}

// --- the clock ---

void Global::on_Timer() {
    // The order counts: boosters, zones and the chest countdown move first, so the save that
    // follows includes this second, and the backup check comes after that save. The two signals go
    // last, when the counting is done.
    token_timers_func();
    for (ZoneManager* z : game_.zone_managers()) z->on_timer();
    decrease_ad_timers();
    game_.SaveLoadManager->save_on_clock();
    game_.backups().on_clock();
    factory_timer.emit();
    token_timers_one_sec_passed.emit();
}

void Global::cloud_reload() {
    // This only asks for the change: the fresh world is built in a deferred call, so everything
    // below runs before it exists. That is why rebind_fresh_world has to run the rebuild again
    // later.
    game_.replace_world();
    flag_cloud_load = true;
    // Empties loaded_plots and loaded_factory before it reads them again.
    rebuild_zones();
    game_.SaveLoadManager->Load_configure();
    game_.SaveLoadManager->Load_player_Data();
    // Opened over the world being discarded, so it goes with it; the fresh world opens its own.
    open_Restart_UI();
}

void Global::rebuild_zones() {
    // The cloud reload's own order: the farm, the cave, then the plane.
    for (Zone z : {Zone::FARM, Zone::CAVE, Zone::PLANE}) game_.zone_manager(z).cloud_reload();
    // Without this, a load that finds nothing would leave the plots and slots of the previous save
    // to be handed out again.
    loaded_plots.clear();
    loaded_factory.clear();
    load_plots();
    send_plot_data_to_managers();
    load_factory();
    send_factory_data_to_managers();
    // Workers are looked at last, once plots and factory slots are back, as in start.
    for (ZoneManager* z : game_.zone_managers()) {
        z->check_for_worker_on_compost();
        z->check_for_worker_on_factory();
    }
}

// Called by Game::replace_world after the fresh world is built and before it is told it has
// started. Settings and player data are not read again, since cloud_reload has already done that.
void Global::rebind_fresh_world() {
    // The same rebuild as the cloud reload's, now on the plots of the world that stays.
    rebuild_zones();
}

void Global::on_focus_regained() {
    // The day may have changed while the app was out of focus, so the daily check runs again on
    // every return.
    get_current_date();
    if (game_.ReviewManager->in_app_review) {
        open_thank_you_UI();
        // Cleared after use, so one review leads to one thank-you screen.
        game_.ReviewManager->in_app_review = false;
    }
}

// --- free chest and daily check ---

void Global::decrease_ad_timers() {
    // The chest comes one call after the countdown reaches 0. From 2, the calls give 1, then 0,
    // and the third sets the flag and shows the chest. While a chest is waiting nothing changes,
    // so it is announced only once.
    if (player_data.rewarded_timer > 0) {
        player_data.rewarded_timer -= 1;
    } else if (!player_data.rewarded_chest_here) {
        player_data.rewarded_chest_here = true;
        summon_rewarded_chest();
    }
}

void Global::summon_rewarded_chest() {
    // One sound for the chest that every build-menu building now shows.
    game_.SoundManager->play_chest_open_sound();
    summon_rewarded_chest_s.emit();
}

void Global::check_for_rewarded_chest() {
    // Brings the buildings in line with the flag, whichever way it stands. It serves both the
    // start, after the player's data is read, and refuse_rewarded.
    if (player_data.rewarded_chest_here)
        summon_rewarded_chest();
    else
        remove_rewarded_chest.emit();
}

void Global::refuse_rewarded() {
    // The flag is cleared before the check below, which then hides the chest instead of showing
    // it, and the full wait begins again.
    player_data.rewarded_chest_here = false;
    player_data.rewarded_timer = REWARDED_CHEST_TIMER;
    check_for_rewarded_chest();
}

void Global::connect_build_signals() {
    // Group members that cannot hold a chest are skipped. The captured pointer is the same object
    // as the node passed to connect, seen through its ChestHolder side.
    for (engine::Node* node : game_.tree().get_nodes_in_group("buil_building")) {
        auto* holder = dynamic_cast<ChestHolder*>(node);
        if (!holder) continue;
        summon_rewarded_chest_s.connect(*node, "summon_chest", [holder] { holder->summon_chest(); });
        remove_rewarded_chest.connect(*node, "hide_chest", [holder] { holder->hide_chest(); });
    }
}

void Global::get_current_date() {
    current_date = game_.services().calendar->today();
    game_.SaveLoadManager->Load_date();
    const Chests::DailyCheck check = Chests::daily_check(current_date, loaded_date);
    // If either date is missing, no screen opens, because a new day cannot be told.
    if (!current_date || !loaded_date) {
        engine::log_line("loaded date or current date is NULL");
    } else if (check.new_day) {
        // On a new day one screen opens, not both: while review_flag is 0 the review question
        // takes the place of the daily chest.
        if (settings.review_flag == 0)
            open_Ask_forRew_UI();
        else
            open_daily_chest_UI();
    }
    // Stored in all cases, also when a date was missing or the day is the same, so the next call
    // compares with what daily_check chose to keep.
    date_kept = check.to_store;
    game_.SaveLoadManager->Save_date();
}

}  // namespace orvik
