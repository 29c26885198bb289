/*
 * Offers a free chest with two answers, open now or later. The backdrop, the Later button and
 * Escape share one refusing path, which only clicks and closes; the Open button closes this screen
 * and opens the chest screen in its place.
 */
#include "UI/Rewarded_chest_UI.h"

#include "Managers/Game.h"
#include "Managers/SoundManager.h"
#include "UI/ScreenOpeners.h"
#include "UI/Style.h"
#include "UI/Widgets.h"

namespace UI {

Rewarded_chest_UI::Rewarded_chest_UI(orvik::Game& game)
    : Screen("Rewarded_chest_UI", "UI/Rewarded_chest_UI"), game_(game) {
    auto* bg = make_child<Backdrop>("dark_bg", style::shade);
    bg->tapped.connect(*this, "_on_Refuse_button_pressed", [this] { _on_Refuse_button_pressed(); });
    auto* card = add_card(*this, "Panel", {60, 380, 600, 540}, "A free chest!");
    add_picture(*card, "Chest", "🧰", {220, 96, 160, 160});
    card->make_child<TextBlock>("Text", "Money and boosters are inside. Open it now?", engine::Vec2{540, 100},
                                32, engine::theme::text_dark)
        ->position = {30, 270};
    auto* open = add_button(*card, "Open_button", "Open it!", {40, 400, 330, 110}, "🎁");
    open->pressed.connect(*this, "_on_Open_button_pressed", [this] { _on_Open_button_pressed(); });
    auto* later = add_button(*card, "Refuse_button", "Later", {390, 400, 170, 110});
    style::as_off(*later);
    later->pressed.connect(*this, "_on_Refuse_button_pressed", [this] { _on_Refuse_button_pressed(); });
}

void Rewarded_chest_UI::_on_Open_button_pressed() {
    game_.SoundManager->play_click_sound();
    close();
    // close() only queues this screen for removal at the end of the frame, so game_ can still be
    // read here.
    open_open_chest_UI(game_);
}

void Rewarded_chest_UI::_on_Refuse_button_pressed() {
    // The chest stays on the building until it is opened.
    game_.SoundManager->play_click_sound();
    close();
}

// Escape counts as handled, and it gives the same click sound as the Later button.
bool Rewarded_chest_UI::cancel() {
    _on_Refuse_button_pressed();
    return true;
}

}  // namespace UI
