#pragma once
#include "Plot_nodes/RestingBuilding.h"

namespace orvik {
class Game;
}

namespace orvik::Buildings {

// The tavern, where workers are hired: a tap opens the hire screen of the shown zone.
class tavern : public RestingBuilding {
public:
    tavern(Game& game, Zone zone, engine::Rect box);

    // The picture set named after the zone, as the tavern shows it.
    std::string animation;
    int frame = 0;

    // The tap as the player makes it; false while the tavern is hidden.
    bool tap_tavern();

    void ready() override;
    bool on_tap(engine::Vec2) override { return tap_tavern(); }
    void draw(engine::Canvas& canvas) override;

private:
    Game& game_;
};

}  // namespace orvik::Buildings
