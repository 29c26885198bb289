#pragma once
#include "Records/plotData.h"
#include "Zones/Zone.h"
#include "engine/Geometry.h"

// The world objects and screens the rules drive, as the rules see them. The world side
// implements these (a plot object is a PlotNode, a shop a Buildings::shop); the zone managers
// and Global hold them by these types and find them through the tree's groups.
namespace orvik {

struct plant_resource;

// The values the world's layout sets on each plot.
struct PlotPlacement {
    int plot_ID = 0;
    int level_needed = 1;
    int silver_cost = 0;
    int gold_cost = 0;
    int gems_cost = 0;
    Zone zone_ID = Zone::FARM;
    engine::Vec2 position{};
};

// A plot object. The record in its zone manager is the truth; the object draws it, passes taps
// on and carries the plot's worker. It tells its manager when it leaves the world.
class PlotObject {
public:
    static constexpr float SIZE = 150;  // square, in logical pixels

    // Exported values, from the layout.
    int plot_ID = 0;
    int level_needed = 1;
    int silver_cost = 0;
    int gold_cost = 0;
    int gems_cost = 0;
    Zone zone_ID = Zone::FARM;
    // Seeds for the record the zone manager builds.
    PLOT_TYPE plot_type = PLOT_TYPE::PLANT;
    PLOT_STATE plot_state = PLOT_STATE::LOCKED;

    // The crop record planted here (the catalogue's own, or one a test made).
    const plant_resource* plant_data = nullptr;
    int assigned_worker_level = 0;

    virtual void change_appearence_on_state_change() = 0;
    virtual void update_building_timer(int time_sec) = 0;
    virtual void open_plot_menu() = 0;
    virtual void try_to_unlock_plot() = 0;
    virtual void destroy_progress_bar() = 0;
    virtual void emit_action_signal_for_worker() = 0;
    // The growth bar follows the current stage.
    virtual void show_growth(double inner_timer, double growtime) = 0;
    // The harvested goods pop out of the plot and glide to `destination` (two for a doubled harvest).
    virtual void send_harvest_flying(int quant, engine::Vec2 destination) = 0;
    // The worker the record names gets its figure here (at the roster's level), unless it has one.
    virtual void check_if_worker_is_on_a_plot() = 0;
    // The record's worker leaves: no worker, no figure's level, the plot file written.
    virtual void remove_worker() = 0;
    // The worker-assignment mode's button over the plot, unless it is locked or for sale.
    virtual void open_assign_menu(int worker_ID) = 0;

protected:
    ~PlotObject() = default;
};

// A worker's figure at its post. The world side makes it and puts it in the group
// WORKERS_GROUP; the zone managers tick the figures and take them away when a worker leaves.
class WorkerFigure {
public:
    static constexpr const char* WORKERS_GROUP = "workers";

    int w_ID = 0;
    Zone zone_ID = Zone::FARM;
    int plot_ID = 0;  // a crop plot, PLOT_COMPOST or PLOT_FACTORY
    int worker_level = 1;

    // The worker it shows, its post, and the level that picks its look.
    virtual void init(int id, int p_ID, Zone z_ID, int w_level) = 0;
    // The walk about its post, from one end to the other, in its post's coordinates.
    virtual void set_path(engine::Vec2 from, engine::Vec2 to) = 0;
    // One second of the clock.
    virtual void on_timer() = 0;
    // The post did some work: the figure shows it with its tool (only in the zone on screen).
    virtual void action() = 0;

protected:
    ~WorkerFigure() = default;
};

// A zone's shop, which shows a sign while its shop has no room for a worker's harvest.
class ShopObject {
public:
    // Puts up a fresh shop-full sign; the manager's shop_full_sign_destroy takes it down.
    virtual void show_shop_full_sign() = 0;

protected:
    ~ShopObject() = default;
};

// A build-menu building, which shows the free chest while it waits.
class ChestHolder {
public:
    virtual ~ChestHolder() = default;
    virtual void summon_chest() = 0;
    virtual void hide_chest() = 0;
};

// A plot menu whose buy controls follow the player's balances.
class FollowsMoney {
public:
    virtual ~FollowsMoney() = default;
    virtual void check_for_availability() = 0;
};

}  // namespace orvik
