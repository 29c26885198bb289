// The screens that Global opens, handed to the screen layer.
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "UI/ScreenOpeners.h"

namespace orvik {

// The level-up screen reads the new level from the player data when it opens.
void Global::open_levelup_UI(int /*level*/) {
    UI::open_levelup_UI(game_);
}
void Global::open_Restart_UI() {
    UI::open_Restart_UI(game_);
}
void Global::open_thank_you_UI() {
    UI::open_thank_you_UI(game_);
}
void Global::open_Ask_forRew_UI() {
    UI::open_Ask_forRew_UI(game_);
}
void Global::open_daily_chest_UI() {
    UI::open_daily_chest_UI(game_);
}
void Global::open_quest_complete_UI(const std::string& reward_sprite) {
    UI::open_quest_complete_UI(game_, reward_sprite);
}

}  // namespace orvik
