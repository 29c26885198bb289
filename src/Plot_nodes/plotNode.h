#pragma once
#include <string>

#include "Managers/WorldObjects.h"
#include "engine/Node.h"
#include "engine/Signal.h"

namespace orvik {

class Game;
class ZoneManager;
struct plant_resource;
namespace Plot_nodes {
class Building_for_plots;
}

// A plot in the world: draws its record, passes taps on to its zone manager and carries
// the plot's worker. The record in the zone manager is the truth; what the zones' plots do
// differently is in the zone's facts.
class PlotNode : public engine::Node, public PlotObject {
public:
    PlotNode(Game& game, const PlotPlacement& placement);
    ~PlotNode() override;

    bool worker_added = false;

    engine::Signal<> worker_action;
    engine::Signal<double, double> set_progress_bar;
    engine::Signal<> destroy_progress_bar_signal;  // the rules call it destroy_progress_bar
    engine::Signal<> destroy_crop_ready_sign;

    // The look the last redraw chose; drawing reads only these.
    int ground_frame = 0;
    bool ground_visible = true;
    bool fence_visible = false;
    int fence_frame = 0;
    bool plant_visible = false;
    bool plant_playing = false;
    std::string plant_animation;  // the stage number as text
    std::string plant_glyph;
    bool dirt_ground_visible = false;
    // The tutorial's hand at a ripe crop; over the worker figure, so a worker never hides it.
    engine::Node* tut_gather = nullptr;

    ZoneManager* manager() const;
    // The record in the zone manager, or nullptr when the manager has none.
    const plotData* record() const;
    Plot_nodes::Building_for_plots* building_site() const { return building_; }
    engine::Node* sign_place() const { return sign_place_; }

    void change_appearence_on_state_change() override;
    void open_plot_menu() override;
    // An open menu shows the plot as it is now: it is made anew for the record's state.
    void refresh_plot_menu();
    void open_assign_menu(int worker_ID) override;
    void try_to_unlock_plot() override;
    void update_building_timer(int time_sec) override;
    int get_fence_level() const;
    void check_if_worker_is_on_a_plot() override;
    void emit_action_signal_for_worker() override;
    void remove_worker() override;
    void destroy_progress_bar() override;
    void show_growth(double inner_timer, double growtime) override {
        set_progress_bar.emit(inner_timer, growtime);
    }
    void send_harvest_flying(int quant, engine::Vec2 destination) override;
    bool is_plot_have_seed_for_ach() const;
    bool is_plot_locked_for_ach() const;
    // The tap as the player makes it; true when it was for this plot.
    bool tap_plot();

    void ready() override;
    void draw(engine::Canvas& canvas) override;
    bool hit_test(engine::Vec2 global_point) const override;
    bool on_tap(engine::Vec2 global_point) override;
    std::string display_text() const override;

private:
    void take_crop_record();
    void make_progress_bar(const plotData& p);
    void make_crop_ready_sign();
    void harvest_tap(const plotData& p);
    // A tap on a plot with nothing to do outside build mode says where its action is.
    void show_tap_hint(const plotData& p);
    // The hand at a ripe farm crop, while the stage asks for it.
    void show_gather_pointer();

    Game& game_;
    Plot_nodes::Building_for_plots* building_ = nullptr;
    engine::Node* sign_place_ = nullptr;
};

}  // namespace orvik
