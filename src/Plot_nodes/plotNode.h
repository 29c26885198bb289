#pragma once
#include <string>

#include "Records/plotData.h"
#include "Zones/Zone.h"
#include "engine/Node.h"
#include "engine/Signal.h"

namespace orvik {

class Game;
class ZoneManager;
struct plant_resource;
namespace Plot_nodes {
class Building_for_plots;
}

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

// A plot in the world: draws its record, passes taps on to its zone manager and carries
// the plot's worker. The record in the zone manager is the truth; what the zones' plots do
// differently is in the zone's facts.
class PlotNode : public engine::Node {
public:
    static constexpr float SIZE = 150;  // square, in logical pixels

    PlotNode(Game& game, const PlotPlacement& placement);
    ~PlotNode() override;

    // Exported values.
    int plot_ID = 0;
    int level_needed = 1;
    int silver_cost = 0;
    int gold_cost = 0;
    int gems_cost = 0;
    Zone zone_ID = Zone::FARM;
    // Seeds for the record the zone manager builds.
    PLOT_TYPE plot_type = PLOT_TYPE::PLANT;
    PLOT_STATE plot_state = PLOT_STATE::LOCKED;

    const plant_resource* plant_data = nullptr;
    bool worker_added = false;
    int assigned_worker_level = 0;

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
    bool tut_gather_visible = false;

    ZoneManager* manager() const;
    // The record in the zone manager, or nullptr when the manager has none.
    const plotData* record() const;
    Plot_nodes::Building_for_plots* building_site() const { return building_; }
    engine::Node* sign_place() const { return sign_place_; }

    void change_appearence_on_state_change();
    void open_plot_menu();
    void open_assign_menu(int worker_ID);
    void try_to_unlock_plot();
    void update_building_timer(int time_sec);
    int get_fence_level() const;
    void check_if_worker_is_on_a_plot();
    void emit_action_signal_for_worker();
    void remove_worker();
    void destroy_progress_bar();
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

    Game& game_;
    Plot_nodes::Building_for_plots* building_ = nullptr;
    engine::Node* sign_place_ = nullptr;
};

}  // namespace orvik
