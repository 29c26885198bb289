#pragma once
#include "Managers/WorldObjects.h"
#include "Plot_nodes/RestingBuilding.h"

namespace orvik::Buildings {

// The build-menu building: the workshop the build menu opens from, with the free chest
// waiting in front of it when there is one.
class build_building : public RestingBuilding, public ChestHolder {
public:
    build_building(Zone zone, engine::Rect box);

    bool chest_shown = false;
    void summon_chest() override;
    void hide_chest() override;

    void process(double dt) override;
    void draw(engine::Canvas& canvas) override;

private:
    double phase_ = 0;
};

}  // namespace orvik::Buildings
