#pragma once
#include <string>

#include "UI/PriceRow.h"
#include "UI/Screen.h"
#include "Zones/Zone.h"
#include "engine/controls/Button.h"
#include "engine/controls/Label.h"
#include "engine/controls/Picture.h"

namespace orvik {
class Game;
struct plant_resource;
}  // namespace orvik

namespace UI::plant_menu {

// One crop of the crop menu: its picture, name and seed price; a tap pays and plants.
class plant_button : public engine::Control {
public:
    static constexpr float WIDTH = 600;
    static constexpr float HEIGHT = 104;

    explicit plant_button(orvik::Game& game);

    // Fills the row from the crop record; a crop not yet unlocked removes the row.
    void init_button(const std::string& p_ID, orvik::Zone z_ID, int pl_ID);
    void _on_plant_button_pressed();

    const std::string& plant_ID() const { return plant_id_; }
    engine::Button* plant_control() const { return button_; }
    PriceRow* price_row() const { return price_; }
    // The three pictures of the plant control: normal, pressed, disabled.
    std::string texture_normal, texture_pressed, texture_disabled;

    void process(double dt) override;

private:
    bool plot_takes_a_crop() const;

    orvik::Game& game_;
    std::string plant_id_;
    orvik::Zone zone_id_ = orvik::Zone::FARM;
    int plot_id_ = 0;
    long long silver_ = 0, gold_ = 0, gems_ = 0;
    engine::Button* button_ = nullptr;
    engine::Picture* picture_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Label* lock_label_ = nullptr;
    engine::Picture* tut_plant_pointer_ = nullptr;
    PriceRow* price_ = nullptr;
};

}  // namespace UI::plant_menu
