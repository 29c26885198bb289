// The screens that Global opens, handed to the screen layer.
#include "Managers/Game.h"
#include "Managers/Global.h"

namespace orvik {

// The level-up screen reads the new level from the player data when it opens.
void Global::open_levelup_UI(int /*level*/) {
    game_.screens().open_levelup_UI();
}
void Global::open_Restart_UI() {
    game_.screens().open_Restart_UI();
}
void Global::open_thank_you_UI() {
    game_.screens().open_thank_you_UI();
}
void Global::open_Ask_forRew_UI() {
    game_.screens().open_Ask_forRew_UI();
}
void Global::open_daily_chest_UI() {
    game_.screens().open_daily_chest_UI();
}
void Global::open_quest_complete_UI(const std::string& reward_sprite) {
    game_.screens().open_quest_complete_UI(reward_sprite);
}

}  // namespace orvik
