/*
 * Builds the tutorial's text panels and the smaller tip cards that screens place for themselves,
 * both in the same colours. A panel takes its text from its stage number, starts hidden and waits
 * for its holder to show it. Its button reports to the tutorial, whose answer decides whether the
 * panel hides itself.
 */
#include "UI/Tutorial/Tutorial_UI.h"

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/SoundManager.h"
#include "Managers/Tutorial.h"
#include "UI/Style.h"
#include "UI/Widgets.h"

namespace UI::Tutorial {

namespace {
constexpr engine::Color TIP_FILL{255, 248, 225, 245};
constexpr engine::Color TIP_BORDER{222, 120, 40, 255};
constexpr engine::Color TEXT = engine::theme::text_dark;
constexpr float TEXT_SIZE = 32;

// Tut_1 ... Tut_12. Each says what to tap next, in a phone-sized sentence or two.
constexpr const char* TIP_TEXTS[Tutorial_UI::TEXTS] = {
    "Welcome to your farm! Tap the Menu house at the top to start.",
    "You bought a field! Tap the dark grass to close Build mode, then tap Menu and Build to plant.",
    "Compost makes crops grow faster. Tap the compost heap a few times to fill it.",
    "Workers do the tapping for you. Visit the Tavern and get 200 silver to hire one!",
    "Nice harvest! Tap the Shop to sell it.",
    "Time for a factory! Tap Menu and get 700 silver to build one.",
    "You got a booster: it speeds things up! Tap the dark grass to leave Build mode, then tap Menu.",
    "Tap your goods to mark them, then tap Send marked goods.",
    "A customer comes to your shop with a quest. When they arrive, tap the Shop.",
    "Bring the customer what they ask for, then tap the Shop to hand it in.",
    "Great job! Each quest you finish unlocks a new crop. Tap Got it to go on.",
    "You know it all now! Tap Menu, then Finish tutorial at the bottom.",
};
}  // namespace

// Stages count from 1 and the array from 0, so stage 8 reads TIP_TEXTS[7]. The range check also
// lets the constructor build a panel for a stage outside 1 to 12, with an empty text, until
// ready() removes it.
const char* Tutorial_UI::text(int tut_stage) {
    if (tut_stage < 1 || tut_stage > TEXTS) return "";
    return TIP_TEXTS[tut_stage - 1];
}

Tutorial_UI::Tutorial_UI(orvik::Game& game, std::string name, int tut_stage)
    : Control(std::move(name), {AREA.w, AREA.h}), game_(game), tut_stage_(tut_stage) {
    position = {AREA.x, AREA.y};
    auto* card = make_child<engine::Panel>("Panel", engine::Vec2{AREA.w, AREA.h}, TIP_FILL);
    card->border_color = TIP_BORDER;
    card->border_width = 4;
    // Only its button answers: a tap beside it reaches the dark grass or the field under it.
    card->blocks_taps = false;
    add_picture(*card, "Farmer", "🧑‍🌾", {20, 24, 110, 110});
    // The text is 490 wide and runs from x 150 to 640; it ends at y 214, just above the button at
    // 216.
    card->make_child<TextBlock>("Text", text(tut_stage), engine::Vec2{AREA.w - 170, 190}, TEXT_SIZE, TEXT)
        ->position = {150, 24};
    // With AREA 660 by 320 the button stands at (420, 216), 20 from the right edge and 16 from the
    // bottom.
    button_ = add_button(*card, "Button", "Got it", {AREA.w - 240, AREA.h - 104, 220, 88});
    button_->pressed.connect(*this, "_on_Button_pressed", [this] { _on_Button_pressed(); });
    // Hidden from the start, so a panel does not flash up before its stage.
    set_visible(false);
}

// The stage is checked here and not in the constructor, which builds the whole panel whatever the
// number.
void Tutorial_UI::ready() {
    if (tut_stage_ < 1 || tut_stage_ > TEXTS) queue_free();
}

void Tutorial_UI::_on_Button_pressed() {
    game_.SoundManager->play_click_sound();
    // Only the last tip waits for its button; any other tip steps aside so the field shows.
    if (!game_.Global->tutorial.on(orvik::TutorialEvent::TipButtonPressed)) set_visible(false);
}

// Coordinates are relative to the parent. Unlike Tutorial_UI, the card has no button and starts
// with its visibility untouched.
engine::Control* add_tutorial_tip(engine::Node& parent, const std::string& name, const std::string& text,
                                  engine::Rect r) {
    auto* tip = parent.make_child<engine::Panel>(name, engine::Vec2{r.w, r.h}, TIP_FILL);
    tip->position = {r.x, r.y};
    tip->border_color = TIP_BORDER;
    tip->border_width = 4;
    // Centred in the card's height: a card 108 high puts the 72 high picture at y 18.
    add_picture(*tip, "Farmer", "🧑‍🌾", {12, (r.h - 72) / 2, 72, 72});
    // The text starts at 96, right of the picture, and leaves 14 free at the right edge and 8
    // above and below.
    tip->make_child<TextBlock>("Text", text, engine::Vec2{r.w - 110, r.h - 16}, 28, TEXT)->position = {96, 8};
    return tip;
}

}  // namespace UI::Tutorial
