#pragma once
#include <string>

#include "engine/Node.h"

namespace orvik::Items {

// A harvested good that pops out of its plot and glides to the zone's shop.
class flying_item : public engine::Node {
public:
    static constexpr float SMOOTH_SPEED = 20;
    static constexpr double INIT_ANIM_LENGTH = 0.35;

    // `destination` is in world coordinates, fixed when the item is made.
    flying_item(std::string texture, int direction, engine::Vec2 destination);

    void change_anim();
    void destroy_self() { queue_free(); }

    std::string texture;
    std::string animation;  // "init_anim", "init_anim (left)", "init_anim (right)", "flying_anim"
    bool set_to_fly = false;
    engine::Vec2 destination{};

    void process(double dt) override;
    void draw(engine::Canvas& canvas) override;

private:
    double anim_time_ = 0;
    int direction_ = 0;
};

}  // namespace orvik::Items
