#pragma once
#include <string>

#include "Zones/Zone.h"
#include "engine/Node.h"

namespace orvik::Buildings {

// The base of the buildings (shop, tavern, build-menu building) and of the factory: it stands
// in its place, shows what it is and takes only the taps its building answers.
class RestingBuilding : public engine::Node {
public:
    RestingBuilding(std::string name, Zone zone, engine::Rect box, std::string glyph, std::string title);

    Zone zone_ID;
    engine::Rect box;  // local: position is the top-left corner
    std::string glyph;
    std::string title;

    void draw(engine::Canvas& canvas) override;
    bool hit_test(engine::Vec2 global_point) const override;
    std::string display_text() const override { return title; }
};

}  // namespace orvik::Buildings
