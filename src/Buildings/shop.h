#pragma once
#include "Buildings/RestingBuilding.h"

namespace orvik {
class Game;
class ZoneManager;
}  // namespace orvik

namespace orvik::Buildings {

// The zone's shop: a market stall with the zone's vehicle parked beside it. In build
// mode it shows its upgrade menu.
class shop : public RestingBuilding {
public:
    shop(Game& game, Zone zone, engine::Rect box);

    void open_plot_menu();
    void update_sprite();
    ZoneManager* manager() const;

    void ready() override;
    void draw(engine::Canvas& canvas) override;

private:
    Game& game_;
};

}  // namespace orvik::Buildings
