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

void Global::open_Cloud_UI() {
    game_.screens().open_Cloud_UI();
}
void Global::open_GPG_question_UI() {
    game_.screens().open_GPG_question_UI();
}
void Global::open_Cloud_load_failed() {
    game_.screens().open_Cloud_load_failed();
}
void Global::open_Cloud_save_success() {
    game_.screens().open_Cloud_save_success();
}
void Global::open_Cloud_save_failed() {
    game_.screens().open_Cloud_save_failed();
}
void Global::open_achievement_popup(const std::string& ach_id) {
    game_.screens().show_ach_popup(ach_id);
}
void Global::open_achievements_list(const std::vector<std::string>& unlocked) {
    game_.screens().open_achievements_list(unlocked);
}

}  // namespace orvik
