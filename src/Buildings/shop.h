#pragma once
#include "Managers/WorldObjects.h"
#include "Plot_nodes/RestingBuilding.h"

namespace engine {
class AnimationPlayer;
}

namespace orvik {
class Game;
class ZoneManager;
namespace Plot_nodes::Scripts {
class Client;
}
}  // namespace orvik

namespace orvik::Buildings {

class shop_vehicle;

// The shop's level in a round badge at its corner, among the signs, so that neither the
// client walking in nor the cart stands over it.
class shop_level_badge : public engine::Node {
public:
    static constexpr float RADIUS = 20;
    static constexpr engine::Vec2 CENTRE{20, 18};  // in the shop's box
    explicit shop_level_badge(const class shop& shop);
    void draw(engine::Canvas& canvas) override;
    std::string display_text() const override;

private:
    const class shop& shop_;
};

// The zone's shop: a market stall with the zone's cart beside it and the quest client at its
// counter. A tap hands a met quest in, or else opens the shop screen; in build mode it shows
// its upgrade menu.
class shop : public RestingBuilding, public ShopObject {
public:
    shop(Game& game, Zone zone, engine::Rect box);
    ~shop() override;

    void show_shop_full_sign() override;
    void open_plot_menu();
    void update_sprite();
    ZoneManager* manager() const;

    // The cart's moves; depart() also plays the zone's departure sound.
    void depart();
    void comeback();
    void iddle();
    void away();
    // The quest client walks in, stands at the counter, or walks away.
    void client_call();
    void client_summon();
    void client_depart();

    Plot_nodes::Scripts::Client* client() const { return client_; }
    shop_vehicle* vehicle() const { return vehicle_; }
    engine::AnimationPlayer* cart_player() const { return cart_player_; }

    void ready() override;
    bool on_tap(engine::Vec2 global_point) override;
    void draw(engine::Canvas& canvas) override;

private:
    void draw_trip(engine::Canvas& canvas, engine::Rect box, const ZoneManager& zone) const;

    Game& game_;
    Plot_nodes::Scripts::Client* client_ = nullptr;
    shop_vehicle* vehicle_ = nullptr;
    engine::AnimationPlayer* cart_player_ = nullptr;
};

}  // namespace orvik::Buildings
