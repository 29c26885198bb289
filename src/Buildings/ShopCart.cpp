/*
 * Draws the shop's vehicle and the mine rails, and animates the vehicle through two shared fields:
 * the moves write offset and alpha, and draw adds the offset to home and fades by alpha. The two
 * timed moves each hand over to a resting move at their end, so the vehicle finishes on exact
 * values whatever the last frame computed.
 */
#include "Buildings/ShopCart.h"

#include <cmath>

namespace orvik::Buildings {

namespace {

constexpr double MOVE_SECONDS = 1.2;

float ease_in(double t) {
    return static_cast<float>(t * t);
}
float ease_out(double t) {
    return static_cast<float>(1 - (1 - t) * (1 - t));
}

}  // namespace

shop_vehicle::shop_vehicle(std::string name, std::string glyph, engine::Rect h)
    : Node(std::move(name)), home(h), glyph_(std::move(glyph)) {}

void shop_vehicle::draw(engine::Canvas& canvas) {
    if (alpha == 0) return;
    const engine::Vec2 g = global_position();
    canvas.glyph(glyph_, {g.x + home.x + offset.x, g.y + home.y + offset.y, home.w, home.h}, alpha);
}

void cave_rails::draw(engine::Canvas& canvas) {
    const engine::Vec2 g = global_position();
    const engine::Rect r = box_.translated(g);
    const engine::Color wood{110, 78, 48, 255}, steel{150, 150, 160, 255};
    for (float x = r.x + 4; x < r.x + r.w; x += 22) canvas.fill_rect({x, r.y, 10, r.h}, wood);
    canvas.fill_rect({r.x, r.y + 3, r.w, 4}, steel);
    canvas.fill_rect({r.x, r.y + r.h - 7, r.w, 4}, steel);
}

// The moves keep plain pointers to both arguments, so the vehicle must stay alive for as long as
// the player can run a move.
void add_cart_moves(engine::AnimationPlayer& player, shop_vehicle& v, engine::Vec2 away) {
    engine::AnimationPlayer* p = &player;
    shop_vehicle* vehicle = &v;
    // At rest the cart stands still: an idle game draws nothing new.
    player.add("iddle", 0, [vehicle](double) {
        vehicle->offset = {};
        vehicle->alpha = 255;
    });
    player.add("away", 0, [vehicle](double) {
        vehicle->offset = {};
        vehicle->alpha = 0;
    });
    player.add(
        "depart", MOVE_SECONDS,
        [vehicle, away](double t) {
            // A slow start: at t = 0.5 the vehicle has covered a quarter of the way and alpha is
            // 191.
            vehicle->offset = {away.x * ease_in(t), away.y * ease_in(t)};
            vehicle->alpha = static_cast<std::uint8_t>(255 * (1 - t * t));
        },
        [p] { p->play("away"); });
    player.add(
        "comeback", MOVE_SECONDS,
        [vehicle, away](double t) {
            // The share of the way still to go: at t = 0.5 it is 0.25, and alpha has just reached
            // 255.
            const float left = 1 - ease_out(t);
            vehicle->offset = {away.x * left, away.y * left};
            vehicle->alpha = static_cast<std::uint8_t>(255 * std::min(1.0, t * 2));
        },
        [p] { p->play("iddle"); });
}

}  // namespace orvik::Buildings
