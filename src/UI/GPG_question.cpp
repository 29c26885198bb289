/*
 * Shows the sign-in question and handles its two answers. Both buttons end in answer, which
 * differs only in the stored value and in whether the sign-in is started.
 */
#include "UI/GPG_question.h"

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/GpgManager.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/SoundManager.h"
#include "UI/Style.h"
#include "UI/Widgets.h"

namespace UI {

GPG_question::GPG_question(orvik::Game& game) : Screen("GPG_question", "UI/GPG_question"), game_(game) {
    // The question wants an answer: a tap beside it does nothing.
    make_child<Backdrop>("dark_bg", style::shade);
    auto* card = add_card(*this, "Panel", {60, 360, 600, 560}, "Play Games");
    add_picture(*card, "Icon", "🎮", {240, 96, 120, 110});
    card->make_child<TextBlock>(
            "Text",
            "Sign in to Play Games? It keeps your achievements, and lets you save your farm "
            "in the cloud and load it on another device.",
            engine::Vec2{540, 170}, 30, engine::theme::text_dark)
        ->position = {30, 212};
    auto* yes = add_button(*card, "YES", "Yes", {30, 410, 260, 110});
    yes->pressed.connect(*this, "_on_YES_pressed", [this] { _on_YES_pressed(); });
    auto* no = add_button(*card, "NO", "No, thanks", {310, 410, 260, 110});
    style::as_off(*no);
    no->pressed.connect(*this, "_on_NO_pressed", [this] { _on_NO_pressed(); });
}

// Common path of both answers. The tutorial is told in either case, so a "no" does not hold it up.
// The setting is written before Save_configure, so the saved settings include the new choice, and
// the sign-in is requested after that save. The screen closes without looking at how the sign-in
// went.
void GPG_question::answer(bool yes) {
    game_.SoundManager->play_click_sound();
    game_.Global->tutorial.on(orvik::TutorialEvent::GameServiceAnswered);
    game_.Global->settings.connect_to_GPG = yes;
    game_.SaveLoadManager->Save_configure();
    if (yes) game_.GpgManager->GPG_sign_in();
    close();
}

void GPG_question::_on_YES_pressed() {
    answer(true);
}

void GPG_question::_on_NO_pressed() {
    answer(false);
}

}  // namespace UI
