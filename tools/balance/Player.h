#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Records/Price.h"
#include "Zones/Zone.h"

namespace orvik {
class Game;
class ZoneManager;
struct plant_resource;
struct plotData;
}  // namespace orvik

namespace balance {

// What the player's actions tell the run: a milestone event and its name.
using Report = std::function<void(const std::string& event)>;

// The attentive player. At each look it goes through its table of actions, zone by zone, and
// does what a sensible player does with what the screens offer, through the operations the
// screens call (a tap on a plot or the heap, the plant menu's button, the shop's send button,
// the factory's recipe chooser, the build menu's buy and upgrade buttons, a tap on the shop
// that hands a quest in). It never changes the game's state by any other way.
class Player {
public:
    // `workers`: whether the player hires and posts workers (off: the game as it plays without).
    Player(orvik::Game& game, Report report, bool workers = true);

    // One look; `interval` is the time to the next one, which decides what is worth planting.
    void look(long long interval);
    // Taps (and presses) made so far: a measure of the active play.
    long long taps() const { return taps_; }
    // Silver, gold and gems of every load sent off so far.
    const orvik::Price& sold() const { return sold_; }
    // How often each crop was planted and each recipe chosen: what the player found worth using.
    const std::map<std::string, long long>& planted() const { return planted_; }
    const std::map<std::string, long long>& recipes() const { return recipes_; }

    // One action of a look, run for each open zone in turn (or once, for the whole game).
    struct Action {
        const char* name;
        bool per_zone;
        void (Player::*run)(orvik::Zone zone);
    };
    static const std::vector<Action>& actions();

private:
    void hand_in_quest(orvik::Zone zone);
    void harvest(orvik::Zone zone);
    void replant(orvik::Zone zone);
    void fertilise(orvik::Zone zone);
    void sell(orvik::Zone zone);
    void run_factory(orvik::Zone zone);
    void post_workers(orvik::Zone zone);
    void use_boosters(orvik::Zone zone);
    void buy(orvik::Zone zone);

    // Helpers of the actions.
    bool tap_plot(orvik::Zone zone, int plot_ID);
    bool tap_heap(orvik::Zone zone);
    bool sell_now(orvik::Zone zone);
    const orvik::plant_resource* best_crop(orvik::Zone zone, int fence, bool affordable_only) const;
    std::vector<const orvik::plant_resource*> quest_crops(orvik::Zone zone) const;
    bool quest_wants(const std::string& item) const;
    double unit_value(const std::string& item) const;
    bool in_stock(const std::string& item) const;
    bool zone_open(orvik::Zone zone) const;
    bool afford(const orvik::Price& p) const;
    bool pay(const orvik::Price& p);

    orvik::Game& game_;
    Report report_;
    bool workers_ = true;
    long long interval_ = 10;
    long long taps_ = 0;
    orvik::Price sold_{};
    std::map<std::string, long long> planted_;
    std::map<std::string, long long> recipes_;
};

// Silver with gold and gems at the exchange the player weighs them by.
double silver_value(const orvik::Price& p);

}  // namespace balance
