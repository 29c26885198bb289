#pragma once
#include "Managers/TemplateRegistry.h"
#include "UI/Screen.h"

namespace orvik {
class Game;
}
namespace engine {
class Panel;
}

namespace UI {

// The cloud screen: saves the whole farm to the game service's snapshot or loads it back, each
// after a confirmation (two for a load, which replaces the game on this device). Signed out,
// both ask the player to sign in instead.
class Cloud_UI : public Screen {
public:
    explicit Cloud_UI(orvik::Game& game);

    void _on_Save_pressed();
    void _on_Save_Confirmed_pressed();
    void _on_Save_sure_close();
    void _on_Load_pressed();
    void _on_Load_confirmed_pressed();
    void _on_Load_closed();
    void _on_Ok_Ok_load();
    void _on_Load_sure2_close();
    void _on_Sign_in();
    void _on_Sign_in_close();
    void _on_background_tapped();
    // Escape: an open panel goes first, then the screen.
    bool cancel() override;

    engine::Panel* Save_sure() const { return save_sure_; }
    engine::Panel* Load_sure() const { return load_sure_; }
    engine::Panel* Load_sure2() const { return load_sure2_; }
    engine::Panel* Sign_in_plz() const { return sign_in_plz_; }

private:
    void click();
    // Shows one panel over the screen's own card (nullptr: none).
    void show_only(engine::Panel* panel);

    orvik::Game& game_;
    engine::Panel* save_sure_ = nullptr;
    engine::Panel* load_sure_ = nullptr;
    engine::Panel* load_sure2_ = nullptr;
    engine::Panel* sign_in_plz_ = nullptr;
};

// A short message about the cloud (saved, not saved, not loaded): its button or a tap on the
// darkened background closes it, with a click.
class CloudMessage : public Screen {
public:
    CloudMessage(orvik::Game& game, const std::string& name, const std::string& title,
                 const std::string& glyph, const std::string& text);
    void _on_close_pressed();
    bool cancel() override {
        _on_close_pressed();
        return true;
    }

private:
    orvik::Game& game_;
};

class Failed_to_load_from_cloud : public CloudMessage {
public:
    explicit Failed_to_load_from_cloud(orvik::Game& game);
};
class Game_succesefully_saved : public CloudMessage {
public:
    explicit Game_succesefully_saved(orvik::Game& game);
};
class Game_failed_to_save : public CloudMessage {
public:
    explicit Game_failed_to_save(orvik::Game& game);
};

// Shown after a cloud load: the farm is loaded and the game stands still until it is started
// again. It covers everything and nothing closes it.
class Restart_game_UI : public Screen {
public:
    // Escape has nothing to close here (the default answer), and nothing behind it answers.
    explicit Restart_game_UI(orvik::Game& game);
};

// The builders of the cloud's screens, the question and the achievement screens.
void register_cloud_templates(orvik::TemplateRegistry& registry);

}  // namespace UI
