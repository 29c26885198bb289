#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Animation.h"
#include "engine/Node.h"

namespace orvik::Buildings {

// The vehicle parked at the shop. Its moves shift it from its place and fade it.
class shop_vehicle : public engine::Node {
public:
    shop_vehicle(std::string name, std::string glyph, engine::Rect home);

    engine::Rect home;      // local to the shop
    engine::Vec2 offset{};  // from home, set by the moves
    std::uint8_t alpha = 255;

    void draw(engine::Canvas& canvas) override;
    std::string display_text() const override { return glyph_; }

private:
    std::string glyph_;
};

// The mine cart's rails under the cave's shop.
class cave_rails : public engine::Node {
public:
    explicit cave_rails(engine::Rect box) : Node("cave_rails"), box_(box) {}
    void draw(engine::Canvas& canvas) override;

private:
    engine::Rect box_;
};

// The four moves of a vehicle: "depart" leads to "away", "comeback" to "iddle".
void add_cart_moves(engine::AnimationPlayer& player, shop_vehicle& vehicle, engine::Vec2 away);

}  // namespace orvik::Buildings
