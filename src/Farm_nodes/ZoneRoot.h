#pragma once
#include "Zones/Zone.h"
#include "engine/Node.h"

namespace orvik {

class Game;

// The root of one zone under World (Farm, Plane, Cave): it draws the zone's ground and,
// hidden, hides and silences everything of the zone.
class ZoneRoot : public engine::Node {
public:
    explicit ZoneRoot(Zone zone);

    Zone zone_id() const { return zone_; }
    // Set by the world builder; a root without a game just draws.
    void attach(Game& game) { game_ = &game; }

    void ready() override;
    void draw(engine::Canvas& canvas) override;

private:
    Zone zone_;
    Game* game_ = nullptr;
};

}  // namespace orvik
