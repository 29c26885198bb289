#pragma once
#include <string>

#include "Zones/Zone.h"
#include "engine/Node.h"
#include "engine/controls/Label.h"

namespace orvik::Plot_nodes {

// The zone's ground where its factory will stand, until the build starts: a fenced lot on
// the farm, a marked pad on the plane, a heap of rubble in the cave.
class FactoryLot : public engine::Node {
public:
    FactoryLot(Zone zone, engine::Rect box);
    // "build_farm", "build_plane", "build_cave".
    static std::string name_for(Zone zone) { return std::string("build_") + zone_word(zone); }

    void draw(engine::Canvas& canvas) override;
    std::string display_text() const override { return "not built"; }

private:
    Zone zone_;
    engine::Rect box_;
};

// The building site shown while the factory is built or upgraded, with its countdown.
class BuildSite : public engine::Node {
public:
    BuildSite(Zone zone, engine::Rect box);
    void set_countdown(const std::string& text);
    engine::Label* timer_label() const { return label_; }

    void draw(engine::Canvas& canvas) override;

private:
    Zone zone_;
    engine::Rect box_;
    engine::Label* label_ = nullptr;
};

}  // namespace orvik::Plot_nodes
