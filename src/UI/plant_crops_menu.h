#pragma once
#include <string>
#include <vector>

#include "UI/Screen.h"
#include "Zones/Zone.h"
#include "engine/controls/Panel.h"

namespace orvik {
class Game;
}

namespace UI {

namespace plant_menu {
class plant_button;
}

// The crop menu of an empty plot: one row per crop of the zone the player has unlocked.
class plant_crops_menu : public Screen {
public:
    explicit plant_crops_menu(orvik::Game& game);

    void init(orvik::Zone z_ID, int p_ID);
    std::vector<plant_menu::plant_button*> plants_buttons;

    void _on_background_pressed();
    bool cancel() override {
        _on_background_pressed();
        return true;
    }
    engine::Panel* card() const { return card_; }
    void ready() override;

private:
    void lay_out_rows();

    orvik::Game& game_;
    engine::Panel* card_ = nullptr;
    engine::Node* list_ = nullptr;
};

}  // namespace UI
