#pragma once
#include "Managers/WorldSide.h"
#include "UI/ScreenLayer.h"

namespace orvik {

// The world side of the game: builds the World with its zones, objects and screens from the
// layout, registers the builders of the screens, signs and flying goods, and answers the rules.
class GameWorld : public WorldSide {
public:
    explicit GameWorld(Game& game);

    void new_world() override;
    World* world() const override { return world_; }
    void furnish_world() override;
    void discard_world() override;
    void world_started() override;
    void fire_clock() override;
    void set_zone_shown(Zone zone, bool shown) override;
    engine::Node* zone_root(Zone zone) const override;
    engine::Node* screen_layer() const override;
    Screens& screens() override { return screens_; }

private:
    Game& game_;
    UI::ScreenLayer screens_;
    World* world_ = nullptr;
};

}  // namespace orvik
