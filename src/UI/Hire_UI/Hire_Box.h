#pragma once
#include "UI/MenuParts.h"
#include "Zones/Zone.h"
#include "engine/Signal.h"
#include "engine/controls/Panel.h"

namespace orvik {
class Game;
struct c_worker;
}  // namespace orvik

namespace UI {

// One worker of the hire screen: hired or for hire, its level and the price of the next step,
// and its post with the control that sends it to one. A box whose worker needs a higher player
// level lies under its locked panel, which takes every tap.
class Hire_Box : public engine::Panel {
public:
    static constexpr float WIDTH = 214;
    static constexpr float HEIGHT = 358;

    // `worker_id`: which worker of the zone the box shows (boxes 1 to 9).
    Hire_Box(orvik::Game& game, std::string name, int worker_id);

    const int worker_id;
    engine::Signal<> check_for_tutorial_proceed;

    // Fills the box from the roster, anew each time.
    void init(orvik::Zone z_ID);

    void _on_hire_button_pressed();
    void _on_upgrade_button_pressed();
    void _on_assign_button_pressed();

    engine::Panel* locked_panel() const { return locked_; }
    engine::Label* level_label() const { return level_label_; }
    engine::Button* hire_button() const { return hire_.button; }
    engine::Button* upgrade_button() const { return upgrade_.button; }
    engine::Button* assign_button() const { return assign_; }
    engine::Node* max_marker() const { return max_marker_; }
    engine::Picture* portrait() const { return portrait_; }
    engine::Control* place_area() const { return place_area_; }
    engine::Picture* place_picture() const { return place_picture_; }
    const menu_parts::PriceButton& hire() const { return hire_; }
    const menu_parts::PriceButton& upgrade() const { return upgrade_; }

private:
    const orvik::c_worker* record() const;
    bool locked() const;

    orvik::Game& game_;
    orvik::Zone zone_ = orvik::Zone::FARM;
    engine::Label* name_label_ = nullptr;
    engine::Picture* portrait_ = nullptr;
    engine::Label* level_label_ = nullptr;
    engine::Node* max_marker_ = nullptr;
    engine::Control* place_area_ = nullptr;
    engine::Picture* place_picture_ = nullptr;
    engine::Label* place_caption_ = nullptr;
    engine::Button* assign_ = nullptr;
    menu_parts::PriceButton hire_;
    menu_parts::PriceButton upgrade_;
    engine::Panel* locked_ = nullptr;
    engine::Label* locked_label_ = nullptr;
};

}  // namespace UI
