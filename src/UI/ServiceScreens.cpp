// The screen layer's openers of the game service's and the cloud's screens.
#include "UI/Achievement_unlocked.h"
#include "UI/ScreenLayer.h"
#include "UI/ScreenOpeners.h"

namespace UI {

// The UI:: prefix is needed in these methods: inside the class the plain name finds the member,
// which hides the function of the namespace. The screen pointer returned by the opener is dropped.
void ScreenLayer::open_Cloud_UI() {
    UI::open_Cloud_UI(game_);
}
void ScreenLayer::open_GPG_question_UI() {
    UI::open_GPG_question_UI(game_);
}
void ScreenLayer::open_Cloud_load_failed() {
    UI::open_Cloud_load_failed(game_);
}
void ScreenLayer::open_Cloud_save_success() {
    UI::open_Cloud_save_success(game_);
}
void ScreenLayer::open_Cloud_save_failed() {
    UI::open_Cloud_save_failed(game_);
}
// Only the identifier is passed on, together with the layer's game.
void ScreenLayer::show_ach_popup(const std::string& ach_id) {
    UI::show_ach_popup(game_, ach_id);
}
void ScreenLayer::open_achievements_list(const std::vector<std::string>& unlocked) {
    UI::open_achievements_list(game_, unlocked);
}

}  // namespace UI
