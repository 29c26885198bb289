#pragma once
#include "Buildings/RestingBuilding.h"

namespace orvik {
class Game;
class ZoneManager;
}  // namespace orvik

namespace orvik::Plot_nodes {

// The zone's factory as it stands in the world: an empty lot before it is built, a
// building site while its countdown runs, then the factory with its level. In build
// mode it offers its build or upgrade, except while one is under way.
class factory : public Buildings::RestingBuilding {
public:
    factory(Game& game, Zone zone, engine::Rect box);

    bool under_construction = false;
    std::string timer_label;

    void open_plot_menu();
    void update_sprite();
    void update_timer_label();
    void building_in_progress();
    void building_complete();
    ZoneManager* manager() const;

    void ready() override;
    void draw(engine::Canvas& canvas) override;

private:
    long long countdown() const;

    Game& game_;
};

}  // namespace orvik::Plot_nodes
