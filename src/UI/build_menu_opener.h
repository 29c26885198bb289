#pragma once
#include "engine/Node.h"

namespace orvik {
class Game;
}

namespace UI {

// What a tap on a zone's build-menu building does: the click, the tutorial's steps
// that the tap moves on, and the build menu.
engine::Node* on_build_building_tapped(orvik::Game& game, engine::Node& building);

// Makes the build-menu building it is attached to answer taps with the build menu. It
// takes the building's own outline, so the building's look may change freely.
class build_menu_opener : public engine::Node {
public:
    explicit build_menu_opener(orvik::Game& game) : Node("build_menu_opener"), game_(game) {}
    bool hit_test(engine::Vec2 p) const override;
    bool on_tap(engine::Vec2 p) override;

private:
    orvik::Game& game_;
};

}  // namespace UI
