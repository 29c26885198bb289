#pragma once
#include <string>
#include <vector>

#include "UI/Screen.h"
#include "Zones/Zone.h"
#include "engine/controls/Button.h"
#include "engine/controls/Label.h"
#include "engine/controls/Panel.h"
#include "engine/controls/Picture.h"

namespace orvik {
class Game;
}

namespace UI {

class Factory_choose_product_button;

// The recipe chooser of one slot, inside the factory screen: a row for every recipe of the
// zone the player may make. A tap beside the card closes the chooser only.
class FactoryProduction_Choose : public Screen {
public:
    explicit FactoryProduction_Choose(orvik::Game& game);

    void init(orvik::Zone zone_id, int slot_id);
    // Recipes that wait for a quest are offered once that quest is handed in.
    bool check_for_availability(const std::string& id) const;
    // Escape: a tap beside the card, which closes the chooser only.
    bool cancel() override {
        close();
        return true;
    }

    const std::vector<Factory_choose_product_button*>& rows() const { return rows_; }
    engine::Panel* card() const { return card_; }

private:
    orvik::Game& game_;
    engine::Panel* card_ = nullptr;
    std::vector<Factory_choose_product_button*> rows_;
};

// One recipe in the chooser: the product, its ingredient with the stock the player has, and
// its time. A press puts the recipe into the slot and reopens the factory screen.
class Factory_choose_product_button : public engine::Control {
public:
    static constexpr float WIDTH = 600;
    static constexpr float HEIGHT = 104;

    explicit Factory_choose_product_button(orvik::Game& game);

    std::string rec_id;
    int fac_slot_id = 0;
    orvik::Zone zone_id = orvik::Zone::FARM;
    // The three pictures of the button: normal, pressed, disabled.
    std::string texture_normal, texture_pressed, texture_disabled;

    void init(const std::string& recid, int fac_slotid, orvik::Zone zoneid);
    void _on_pressed();
    engine::Button* button() const { return button_; }

    void process(double dt) override;

private:
    orvik::Game& game_;
    engine::Button* button_ = nullptr;
    engine::Picture* picture_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Picture* ingredient_ = nullptr;
    engine::Label* stock_ = nullptr;
    engine::Label* time_ = nullptr;
};

}  // namespace UI
