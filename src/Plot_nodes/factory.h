#pragma once
#include <string>

#include "Plot_nodes/RestingBuilding.h"
#include "engine/Signal.h"

namespace orvik {
class Game;
class ZoneManager;
}  // namespace orvik

namespace orvik::Plot_nodes {

// The zone's factory as it stands in the world: the zone's empty lot before it is built, a
// building site while its countdown runs, then the factory of its level, whose chimney smokes
// while a slot works. A tap opens the factory screen; in build mode it offers its build or
// upgrade, except while one is under way.
class factory : public Buildings::RestingBuilding {
public:
    // Frames of the working animation, one a second: the clock drives it, so a running
    // factory costs no extra redraws between ticks.
    static constexpr int FRAMES = 4;

    factory(Game& game, Zone zone, engine::Rect box);
    ~factory() override;

    bool worker_assigned = false;
    engine::Signal<> worker_action;

    // What the building shows: the animation of its zone and level ("farm2"), running or
    // stopped on frame 0.
    std::string animation;
    bool playing = false;
    int frame = 0;
    bool sprite_visible = false;
    // The construction view, the zones' not-yet-built looks and the tutorial pointer.
    engine::Node* build = nullptr;
    engine::Node* tut_factory = nullptr;
    std::string timer_label;

    ZoneManager* manager() const;
    bool under_construction() const;

    void open_plot_menu();
    void open_assign_menu(int workerID);
    // The factory's worker arrives or leaves; the zone arguments let the other zones' factories ignore it.
    void add_worker_to_factory(Zone z_ID);
    void remove_worker_from_factory(Zone z_ID);
    // Makes the figure of the factory's worker, when it is this zone's and the factory has none.
    void check_if_worker_on_a_factory(Zone z_ID, int worker_id);
    void update_sprite();
    void update_timer_label();
    void building_in_progress();
    void building_complete();
    void emit_action_signal_for_worker() { worker_action.emit(); }
    // Finished products fly from the factory to the zone's shop: two, to either side, for a
    // double product.
    void launch_products(const std::string& sprite, int quant);
    // The tap as the player makes it: the factory screen of a built factory without a countdown.
    bool tap_factory();

    // The working animation's next frame, once a second.
    void on_Timer();

    void ready() override;
    // The tutorial's hand goes with build mode, whichever way the player leaves it.
    void process(double dt) override;
    void draw(engine::Canvas& canvas) override;
    bool on_tap(engine::Vec2 /*global_point*/) override { return tap_factory(); }

private:
    long long countdown() const;
    void draw_factory(engine::Canvas& c, engine::Rect r, int level) const;

    Game& game_;
};

}  // namespace orvik::Plot_nodes
