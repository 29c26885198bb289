#pragma once
#include "Managers/WorldSide.h"

namespace orvik {
class Game;
}

namespace UI {

// The screens as the rules reach them: the openers Global calls, the back key, the list of
// open screens and the placeholders of templates not built yet.
class ScreenLayer : public orvik::Screens {
public:
    explicit ScreenLayer(orvik::Game& game) : game_(game) {}

    void open_levelup_UI() override;
    void open_Restart_UI() override;
    void open_thank_you_UI() override;
    void open_Ask_forRew_UI() override;
    void open_daily_chest_UI() override;
    void open_quest_complete_UI(const std::string& reward_sprite) override;
    // The game service's screens (ServiceScreens.cpp).
    void open_Cloud_UI() override;
    void open_GPG_question_UI() override;
    void open_Cloud_load_failed() override;
    void open_Cloud_save_success() override;
    void open_Cloud_save_failed() override;
    void show_ach_popup(const std::string& ach_id) override;
    void open_achievements_list(const std::vector<std::string>& unlocked) override;
    void open_build_menu_for_each_plot() override;
    bool close_top_screen() override;
    std::vector<std::string> open_screens() const override;
    // It is created, attached and removed like the real one would be, and shows nothing. A
    // screen's placeholder is a Screen, so it is listed among the open screens.
    std::unique_ptr<engine::Node> placeholder(std::string_view template_path, bool screen) const override;

private:
    orvik::Game& game_;
};

}  // namespace UI
