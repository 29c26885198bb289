#pragma once
#include <string>
#include <vector>

#include "UI/Screen.h"
#include "Zones/Zone.h"
#include "engine/Signal.h"
#include "engine/controls/Panel.h"

namespace orvik {
class Game;
class TemplateRegistry;
}  // namespace orvik

namespace UI {

class Factory_Button;

// The player level each slot button needs, slots 1 to 8. Slots 1 and 5 open as soon as the
// farm factory is built; the others follow the factory's upgrades and the player's levels.
inline constexpr int FACTORY_SLOT_LEVEL_NEEDED[] = {1, 5, 10, 16, 1, 7, 12, 18};

// The factory screen, its slot buttons' chooser and the chooser's rows as templates.
void register_factory_templates(orvik::TemplateRegistry& registry);

// The factory screen of one zone: its eight slots as buttons, two rows of four on the farm
// and one row on the plane and in the cave, whose factories have four slots. A press on a
// usable slot opens the recipe chooser; a tap on the background closes the screen.
class Factory_UI : public Screen {
public:
    explicit Factory_UI(orvik::Game& game);

    orvik::Zone zoneID = orvik::Zone::FARM;
    // Once a second, to the slot buttons.
    engine::Signal<> timer_fired;

    void init(orvik::Zone zID);
    void close_UI() { close(); }
    void on_Timer() { timer_fired.emit(); }
    void button_pressed(int but_id);
    void _on_background_pressed() { close(); }
    // Escape: a tap on its background.
    bool cancel() override {
        _on_background_pressed();
        return true;
    }

    const std::vector<Factory_Button*>& slot_buttons() const { return buttons_; }
    engine::Panel* card() const { return card_; }

    void ready() override;

private:
    orvik::Game& game_;
    engine::Panel* card_ = nullptr;
    std::vector<Factory_Button*> buttons_;
};

}  // namespace UI
