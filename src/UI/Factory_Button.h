#pragma once
#include <string>

#include "Zones/Zone.h"
#include "engine/Signal.h"
#include "engine/controls/Button.h"
#include "engine/controls/Label.h"
#include "engine/controls/Picture.h"
#include "engine/controls/ProgressBar.h"

namespace orvik {
class Game;
struct factorySlot;
}  // namespace orvik

namespace UI {

class Factory_UI;

// One production slot on the factory screen: a press opens the recipe chooser, the pause
// controls stop and resume it, and its bar follows the product once a second. A slot the
// factory level or the player's level does not open yet is disabled and says why.
class Factory_Button : public engine::Control {
public:
    static constexpr float WIDTH = 306;
    static constexpr float HEIGHT = 200;
    static constexpr const char* GROUP = "factory_buttons";

    explicit Factory_Button(orvik::Game& game, int button_id = 1, int level_needed = 1);

    const int button_id;
    const int level_needed;
    // The slot can be used; once set, no later check clears it.
    bool unlocked = false;
    orvik::Zone z_ID = orvik::Zone::FARM;
    engine::Signal<int> button_pressed;

    // The zone's slot with this number (looked up each time: the slot list outlives no reload).
    orvik::factorySlot* slot_data() const;

    void init(orvik::Zone zone_ID, Factory_UI& UI_parent);
    void redraw_button();
    void update_progress_bar();
    void what_pause_button_to_draw();
    void _on_TextureButton_pressed();
    void _on_PauseButton_pressed();

    engine::Button* texture_button() const { return button_; }
    engine::ProgressBar* progress_bar() const { return bar_; }
    engine::Node* locked() const { return locked_; }
    engine::Button* pause_button() const { return pause_; }
    engine::Button* continue_button() const { return continue_; }
    // A short state beside the picture ("00:12", "Paused", "Needs" over the missing good).
    engine::Label* status_label() const { return status_; }
    // The line under the picture: the product's name, or what the slot waits for.
    engine::Label* name_label() const { return name_; }

    void ready() override;

private:
    engine::Button* make_control(engine::Node& parent, const char* name, const char* glyph);
    // The texts: what the slot is doing, or what it waits for.
    void update_status();

    orvik::Game& game_;
    engine::Button* button_ = nullptr;
    engine::Picture* icon_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Label* status_ = nullptr;
    engine::Picture* need_ = nullptr;
    engine::ProgressBar* bar_ = nullptr;
    engine::Node* locked_ = nullptr;
    engine::Button* pause_ = nullptr;
    engine::Button* continue_ = nullptr;
};

}  // namespace UI
