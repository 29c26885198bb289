#pragma once
#include <string>

#include "UI/Screen.h"
#include "engine/controls/Button.h"

namespace orvik {
class Game;
}

namespace UI::Tutorial {

// One of the tutorial's text panels. Its `tut_stage` (1 to 12, set by the holder) picks which
// of the twelve texts it shows; any other value removes it when it starts.
class Tutorial_UI : public engine::Control {
public:
    static constexpr int TEXTS = 12;
    // Where a panel stands: over the farm's far plots, which open only later, clear of the
    // buildings and the first plots the lessons point at.
    static constexpr engine::Rect AREA{30, 560, 660, 320};

    Tutorial_UI(orvik::Game& game, std::string name, int tut_stage);

    // The text of Tut_1 ... Tut_12, or an empty one.
    static const char* text(int tut_stage);
    int tut_stage() const { return tut_stage_; }
    engine::Button* button() const { return button_; }

    void ready() override;
    void _on_Button_pressed();

private:
    orvik::Game& game_;
    int tut_stage_;
    engine::Button* button_ = nullptr;
};

// A small tip inside a screen: a card of text the screen places, with the tutorial's look.
engine::Control* add_tutorial_tip(engine::Node& parent, const std::string& name, const std::string& text,
                                  engine::Rect r);

}  // namespace UI::Tutorial
