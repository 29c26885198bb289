#pragma once
#include <string>

#include "UI/PlotMenu.h"
#include "engine/Receiver.h"

namespace orvik {
class Game;
class ZoneManager;
}  // namespace orvik

namespace UI {

// The dimming behind the menus of build mode and the worker-assignment mode. It covers
// the whole view, over the zone's plots and buildings, so they take no taps; a tap on it
// closes every plot menu, itself among them.
class UI_darken_BG : public PlotMenu {
public:
    explicit UI_darken_BG(orvik::Game& game);

    void draw(engine::Canvas& canvas) override;
    bool hit_test(engine::Vec2 p) const override;
    bool on_tap(engine::Vec2 p) override;

    static constexpr engine::Color COLOR{10, 14, 30, 150};

    // A line along the bottom of the view telling what the mode wants; none in build mode.
    std::string prompt;
};

// Keeps the darkened background of its zone: it creates one whenever the zone manager
// opens one of the whole-zone modes. It stands first among its zone root's children, so
// in the menus' layer it is drawn under every menu of the zone and over all the rest.
class dark_BG_holder : public engine::Node {
public:
    dark_BG_holder(orvik::Game& game, orvik::ZoneManager& zone);
    void connect_darken_BG_signal();
    void show_darken_BG();

private:
    orvik::Game& game_;
    orvik::ZoneManager& zone_;
};

// Whether a whole-zone mode stands open over the zone of this root: its darkened
// background is up.
bool zone_mode_open(const engine::Node& zone_root);

}  // namespace UI
