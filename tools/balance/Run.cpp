/*
 * Simulates one new game second by second on a memory file store and gathers what happened into a
 * RunResult. When a look falls due, the loop lets the player act and charges attention for it;
 * then it advances the game by a second, credits new levels and, once a minute, samples balances
 * and progress. The player's events and the harvest signal reach the same result through lambdas
 * that hold the clocks by reference, so those variables must live as long as the game runs. The
 * totals are read after the loop, before the game quits.
 */
#include "Run.h"

#include <chrono>
#include <fstream>
#include <functional>

#include "Items/Factory_Item_class.h"
#include "Items/Inventory.h"
#include "Items/Item_class.h"
#include "Managers/FactoryManager.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/InventoryManager.h"
#include "Managers/PlantDatabase.h"
#include "Managers/QuestManager.h"
#include "Managers/ZoneManager.h"
#include "Player.h"
#include "engine/FileStore.h"
#include "engine/Receiver.h"
#include "plants/plant_resource.h"

namespace balance {

namespace {

constexpr long long SAMPLE_EVERY = 60;  // seconds of play between two rows of the samples

std::size_t count_nodes(const engine::Node& n) {
    std::size_t total = 1;
    for (const auto& c : n.children()) total += count_nodes(*c);
    return total;
}

// Follows one balance from sample to sample.
struct CurrencyWatch {
    CurrencyUse use;
    long long last = 0;
    long long since = -1;  // when the balance last fell (or first rose above 0)

    void sample(long long balance, long long now) {
        use.most = std::max(use.most, balance);
        // Spending shows only as a fall between two samples. With 100 at second 60, 150 at 120 and
        // 120 at 180, the stretch is 60 seconds holding 150, and a new one starts at 180.
        if (balance < last || since < 0) since = now;
        // An empty balance keeps moving the start, so a stretch counts from the last sample at
        // zero.
        if (balance <= 0) since = now;
        if (balance > 0 && now - since > use.longest_unspent) {
            use.longest_unspent = now - since;
            use.held_then = balance;
        }
        last = balance;
    }
};

int quests_done(const orvik::Game& game) {
    int n = 0;
    for (const auto& q : game.QuestManager->quests())
        if (game.QuestManager->is_quest_complete(q.key())) ++n;
    return n;
}

// The columns must stay in the order in which write_row prints its values.
void write_header(std::ofstream& csv) {
    csv << "hours,active_minutes,level,level_progress,silver,gold,gems,sold_silver,sold_gold,sold_gems,"
           "goods_farm,goods_plane,goods_cave,plots,quests\n";
}

void write_row(std::ofstream& csv, const orvik::Game& game, const Player& player, long long now,
               long long active) {
    const orvik::PlayerData& pd = game.Global->player_data;
    long long goods[3] = {0, 0, 0};
    // The zone's enum value is the index, so it must lie in 0 to 2, in the order of the goods
    // columns. A stack without an item has no zone and is left out.
    for (const orvik::StackRef& s : game.InventoryManager->get_items())
        if (s->item_reference) goods[static_cast<int>(s->item_reference->zone)] += s->quantity;
    int plots = 0;
    for (orvik::ZoneManager* m : game.zone_managers())
        for (const orvik::plotData& p : m->farm_plots)
            if (p.plot_state != orvik::PLOT_STATE::LOCKED && p.plot_state != orvik::PLOT_STATE::CAN_BUY)
                ++plots;
    // Level 4 with 50 of 200 experience is written as 4.25; the test avoids dividing by zero.
    const double progress =
        pd.exp_to_next_level > 0 ? double(pd.current_exp) / double(pd.exp_to_next_level) : 0;
    csv << double(now) / 3600 << ',' << double(active) / 60 << ',' << pd.level << ',' << pd.level + progress
        << ',' << pd.silver << ',' << pd.gold << ',' << pd.gems << ',' << player.sold().silver << ','
        << player.sold().gold << ',' << player.sold().gems << ',' << goods[0] << ',' << goods[1] << ','
        << goods[2] << ',' << plots << ',' << quests_done(game) << '\n';
}

}  // namespace

RunResult run(const RunOptions& options) {
    const auto wall_start = std::chrono::steady_clock::now();
    RunResult result;
    // Declared before the game, which gets a bare pointer to it, so that it is destroyed after the
    // game.
    std::unique_ptr<engine::FileStore> files = engine::make_memory_file_store();
    orvik::GameServices services;
    services.files = files.get();
    services.seed = options.seed;
    if (!options.data_dir.empty()) services.data_dir = options.data_dir;
    orvik::Game game(services);
    game.start();
    // The simulated player knows the game: the tutorial's lessons are skipped, as its skip
    // button does.
    game.Global->tutorial.skip();

    long long now = 0;
    // Attention is a tally beside the clock: the cost of a look does not move `now`.
    long long active = 0;
    long long last_progress = 0;
    long long last_upgrade = 0;
    Player player(
        game,
        [&](const std::string& event) {
            last_progress = now;
            // An upgrade counts as progress but only its time is kept; other events go to the
            // milestones under their own text.
            if (event.rfind("upgrade ", 0) == 0) {
                last_upgrade = now;
                return;
            }
            result.milestones.reach(event, now, active);
        },
        options.workers);

    // Every harvest, the player's or a worker's, passes the achievements' count.
    engine::Receiver harvest_watch;
    for (orvik::ZoneManager* m : game.zone_managers())
        m->ach_harvest_crop_for_achievement.connect(
            harvest_watch, "first_harvest",
            [&](const std::string&, int) { result.milestones.reach("first harvest", now, active); });

    std::ofstream csv;
    if (!options.csv.empty()) {
        csv.open(options.csv);
        write_header(csv);
    }
    CurrencyWatch watch[3];
    // Levels are credited above this starting one, which gets no milestone itself.
    int level = game.Global->player_data.level;
    int quests = 0;
    long long plots_owned = 0;
    const long long end = static_cast<long long>(options.hours * 3600);
    long long next_look = 0;
    while (now < end) {
        if (now >= next_look) {
            // The gap is fixed at the moment of the look, so a new step of the schedule takes hold
            // at the first look after the old one ends.
            const long long interval = options.schedule.interval_at(now);
            const long long taps_before = player.taps();
            player.look(interval);
            // taps() is a running total, so the difference belongs to this look: 5 taps cost 2 + 5
            // = 7 seconds.
            active += LOOK_SECONDS + TAP_SECONDS * (player.taps() - taps_before);
            ++result.looks;
            next_look = now + interval;
        }
        // One second of the game open: the world's timer fires the clock once, and animations
        // (the flying harvests) run to their end, so nothing piles up in the tree.
        game.frame(1.0);
        ++now;
        const int new_level = game.Global->player_data.level;
        // Several levels gained in one second are credited one by one: from 3 to 5 reaches 4, then
        // 5.
        for (; level < new_level; ++level) {
            result.milestones.reach(level_milestone(level + 1), now, active);
            last_progress = now;
        }
        if (now % SAMPLE_EVERY == 0) {
            const orvik::PlayerData& pd = game.Global->player_data;
            watch[0].sample(pd.silver, now);
            watch[1].sample(pd.gold, now);
            watch[2].sample(pd.gems, now);
            const int q = quests_done(game);
            long long plots = 0;
            // A sum made to show change, not a count of plots: a better fence or a newly planted
            // plot alters it.
            for (orvik::ZoneManager* m : game.zone_managers())
                for (const orvik::plotData& p : m->farm_plots)
                    plots += p.fence_type + (p.plant_ID.empty() ? 0 : 1);
            if (q != quests || plots != plots_owned) last_progress = now;
            quests = q;
            plots_owned = plots;
            // After the last quest the content is done; standing still is then no dead end.
            if (!game.QuestManager->check_for_all_quests_completed())
                result.longest_standstill = std::max(result.longest_standstill, now - last_progress);
            if (csv.is_open()) write_row(csv, game, player, now, active);
        }
    }

    // Every shop, heap and factory at its top level: when the last of them got there.
    bool all_top = true;
    // Looked at once, after the loop, so the time has to come from the last upgrade event.
    for (orvik::ZoneManager* m : game.zone_managers())
        all_top = all_top && m->shop_level >= 2 && m->compost_level >= 2 && m->factory_level >= 3;
    if (all_top) result.milestones.reach("last building upgrade", last_upgrade, active);

    result.played = now;
    result.active = active;
    result.level = game.Global->player_data.level;
    result.quests = quests_done(game);
    result.silver = watch[0].use;
    result.gold = watch[1].use;
    result.gems = watch[2].use;
    // Counted and dumped before on_quit, so both describe the game as it was still being played.
    result.nodes_at_end = count_nodes(game.tree().root());
    result.final_state = game.dump().dump();
    result.planted = player.planted();
    result.recipes = player.recipes();
    for (const orvik::plant_resource& c : game.PlantDatabase->plants())
        if (!result.planted.count(c.plant_ID)) result.unused_crops.push_back(c.plant_ID);
    for (const orvik::ZoneFacts& z : orvik::zones())
        for (const orvik::Factory_Item_class* r : game.FactoryManager->get_recipes_by_zone(z.zone))
            if (!result.recipes.count(r->ID)) result.unused_recipes.push_back(r->ID);
    game.on_quit();
    result.wall_seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
    return result;
}

}  // namespace balance
