/*
 * Puts the shop together from child nodes and leaves its state to the zone's manager: level, trip
 * and timer are read from there when drawing. The constructor makes the client and the level
 * badge; ready makes the cart and its player, signs the shop in as shop_node and brings the cart
 * into line with a trip already under way. After that the moves of cart and client are short calls
 * passed on to those children.
 */
#include "Buildings/shop.h"

#include <algorithm>

#include "Buildings/ShopCart.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/QuestManager.h"
#include "Managers/SoundManager.h"
#include "Managers/UiPrefabs.h"
#include "Managers/ZoneManager.h"
#include "Plot_nodes/Art.h"
#include "Plot_nodes/Scripts/Client.h"
#include "UI/Layers.h"
#include "UI/ScreenOpeners.h"
#include "UI/compost_without_worker.h"

namespace orvik::Buildings {

namespace {
// The stall takes the left part of the shop's box; the cart waits on the right.
constexpr float STALL_SHARE = 0.62f;
constexpr float TAG_HEIGHT = 40;
}  // namespace

shop::shop(Game& game, Zone zone, engine::Rect b)
    : RestingBuilding("shop", zone, b, "🏪", "Shop"), game_(game) {
    // The client comes from the left, past the edge of the screen, to the stall's counter.
    const float stand_x = box.w * STALL_SHARE - Plot_nodes::Scripts::Client::SIZE + 8;
    const float stand_y = box.h - TAG_HEIGHT - Plot_nodes::Scripts::Client::SIZE + 6;
    // Made here rather than in ready, so client_ is set from the start and the client_ methods use
    // it without a test.
    client_ = make_child<Plot_nodes::Scripts::Client>(
        game, engine::Vec2{-position.x - Plot_nodes::Scripts::Client::SIZE - 10, stand_y},
        engine::Vec2{stand_x, stand_y});
    client_->z_index = 1;  // in front of the cart
    make_child<shop_level_badge>(*this);
}

shop_level_badge::shop_level_badge(const shop& s) : Node("Level_badge"), shop_(s) {
    set_layer(UI::layers::SIGNS);
}

// The manager counts levels from 0 and the badge from 1, so level 0 reads 1.
std::string shop_level_badge::display_text() const {
    const ZoneManager* m = shop_.manager();
    return std::to_string((m ? m->shop_level : 0) + 1);
}

void shop_level_badge::draw(engine::Canvas& c) {
    const engine::Rect r = shop_.box.translated(shop_.global_position());
    art::badge(c, {r.x + CENTRE.x, r.y + CENTRE.y}, RADIUS, display_text(),
               zone_facts(shop_.zone_ID).look.roof, {255, 255, 255, 255});
}

// The pointer is cleared only while it still names this shop; if another has signed in since, its
// entry stays.
shop::~shop() {
    if (ZoneManager* m = manager(); m->shop_node == this) m->shop_node = nullptr;
}

ZoneManager* shop::manager() const {
    return &game_.zone_manager(zone_ID);
}

void shop::ready() {
    ZoneManager* m = manager();
    if (!m) return;
    // Only this zone's cart stays: the airship, the horse or the mine cart on its rails.
    const ZoneFacts& look = zone_facts(zone_ID);
    // The side of a square that fits both the width beside the stall and the height above the name
    // tag: a box of 300 by 200 gives min(114, 160) = 114, parked at x 188 and y 46.
    const float side = std::min(box.w * (1 - STALL_SHARE), box.h - TAG_HEIGHT);
    const engine::Rect parked{box.w * STALL_SHARE + 2, box.h - TAG_HEIGHT - side, side, side};
    if (look.cart_rails)
        make_child<cave_rails>(
            engine::Rect{box.w * STALL_SHARE - 10, parked.y + side - 18, box.w * (1 - STALL_SHARE) + 10, 16});
    vehicle_ = make_child<shop_vehicle>(std::string("vehicle_") + look.word, look.vehicle, parked);
    cart_player_ = make_child<engine::AnimationPlayer>(std::string("AnimationPlayer_") + look.word);
    // The moves must be registered before iddle or away below asks for one.
    add_cart_moves(*cart_player_, *vehicle_, look.cart_away);

    m->connect_shop_vis_signals(*this);
    m->set_shop_coords(global_position() + box.center());
    m->connect_shop_sprite_signal(*this);
    m->shop_node = this;
    iddle();
    // A trip already running hides the cart at once, with no departure move or sound.
    if (m->cart_away()) away();
    update_sprite();
    m->connect_shop_menu_signal(*this);
    m->check_for_quest_summon();
    // The countdown where the cart stood moves on with the trip.
    game_.Global->update_travel_UI_s.connect(*this, "show_trip", [this] {
        if (manager() && manager()->cart_away() && tree()) tree()->mark_dirty();
    });
}

bool shop::on_tap(engine::Vec2) {
    if (!is_visible_in_tree()) return false;
    game_.Global->tutorial.on(TutorialEvent::ShopTapped);
    // A finished quest takes the tap for itself, so the shop screen stays closed; the tutorial
    // hears of the tap in both cases.
    if (!game_.QuestManager->check_if_quest_complete()) {
        game_.SoundManager->play_click_sound();
        UI::open_shop(game_, zone_ID);
    }
    return true;
}

void shop::show_shop_full_sign() {
    auto sign = game_.UiPrefabs->instance("shop_full_sign");
    if (!sign) return;
    sign->position = {box.x + box.w - 64, box.y - 36};
    engine::Node* placed = add_child(std::move(sign));
    // The sign has been moved into the tree, so the handler keeps a plain pointer; queue_free puts
    // the removal off instead of destroying the sign inside its own handler.
    manager()->shop_full_sign_destroy.connect(*placed, "destroy_self", [placed] { placed->queue_free(); });
}

void shop::open_plot_menu() {
    // The level badge stays in sight above the menu.
    UI::open_upgrade_menu(game_, *this, Global::PLOT_SHOP, zone_ID, {box.w, box.h},
                          shop_level_badge::CENTRE.y + shop_level_badge::RADIUS + 6);
}

void shop::update_sprite() {
    if (tree()) tree()->mark_dirty();
}

// cart_player_ is null until ready has made it; the sound does not depend on it. The move goes on
// to "away" by itself.
void shop::depart() {
    game_.SoundManager->play_cart_departure(zone_ID);
    if (cart_player_) cart_player_->play("depart");
}
void shop::comeback() {
    if (cart_player_) cart_player_->play("comeback");
}
void shop::iddle() {
    if (cart_player_) cart_player_->play("iddle");
}
void shop::away() {
    if (cart_player_) cart_player_->play("away");
}

void shop::client_call() {
    game_.Global->tutorial.on(TutorialEvent::ClientArrived);
    client_->walk_in();
}
// Puts the client at the counter without the walk that client_call starts.
void shop::client_summon() {
    game_.Global->tutorial.on(TutorialEvent::ClientArrived);
    client_->iddle();
}
void shop::client_depart() {
    client_->walk_out();
}

void shop::draw(engine::Canvas& c) {
    const ZoneLook& look = zone_facts(zone_ID).look;
    const engine::Rect r = box.translated(global_position());
    const ZoneManager* m = manager();
    const int level = m ? m->shop_level : 0;
    engine::Rect stall{r.x, r.y + 8, r.w * STALL_SHARE, r.h - TAG_HEIGHT};
    art::shadow(c, stall);
    c.fill_rect({stall.x + 8, stall.y + 40, stall.w - 16, stall.h - 40}, look.wall);
    c.stroke_rect({stall.x + 8, stall.y + 40, stall.w - 16, stall.h - 40}, 3, look.trim);
    // A striped awning, one stripe more per level.
    const int stripes = 5 + level;
    // With a box 300 wide the stall is 186, so level 1 gives six stripes of 31; each is drawn 1
    // wider to leave no gap at the joins.
    const float sw = stall.w / static_cast<float>(stripes);
    for (int i = 0; i < stripes; ++i)
        c.fill_rounded_rect({stall.x + i * sw, stall.y + 8, sw + 1, 40}, 6, i % 2 ? look.wall : look.roof);
    c.fill_rect({stall.x + 14, stall.y + stall.h - 38, stall.w - 28, 16}, look.trim);  // the counter
    c.glyph("🧺", {stall.x + stall.w / 2 - 26, stall.y + 50, 52, 52});
    if (m && m->cart_away()) draw_trip(c, r, *m);
    art::name_tag(c, r, "Shop", look);
}

void shop::draw_trip(engine::Canvas& c, engine::Rect r, const ZoneManager& m) const {
    // Where the cart stands at home: how long until it is back with the money.
    const int left = std::max(0, game_.Global->get_current_travel_timer_max() - m.travel_timer);
    // The timer counts up to its maximum: at 240 of 300, 60 are left. At 0 with the cart still
    // away, dots take the place of the time.
    const std::string text = left > 0 ? Global::form_timer_string(left) : "...";
    const engine::Rect chip{r.x + r.w * STALL_SHARE - 6, r.y + r.h - TAG_HEIGHT - 56,
                            r.w * (1 - STALL_SHARE) + 4, 44};
    c.fill_rounded_rect(chip, 14, {255, 252, 240, 235});
    c.stroke_rect(chip, 2, {110, 72, 38, 255});
    c.glyph("⏳", {chip.x + 4, chip.y + 6, 32, 32});
    c.text(text, {chip.x + 36, chip.y, chip.w - 40, chip.h}, 22, {58, 40, 24, 255});
}

}  // namespace orvik::Buildings
