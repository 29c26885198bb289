#pragma once
#include <string>

#include "UI/Screen.h"
#include "engine/Animation.h"
#include "engine/controls/Button.h"
#include "engine/controls/Label.h"

namespace orvik {
class Game;
}

namespace UI::Quest_UI {

// The reward of a handed-in quest: the new crop's picture grows in, then a tap closes the screen.
class Quest_complete_UI : public Screen {
public:
    static constexpr double UNLOCK_SECONDS = 1.2;

    explicit Quest_complete_UI(orvik::Game& game);

    void init(const std::string& unlocked_item_sprite);
    // The picture has landed: the hint shows and a tap may close the screen.
    void set_timer_flag_true();
    void _on_tapped();
    // Escape: a tap, once the screen may be closed.
    bool cancel() override {
        const bool may = timer_flag;
        _on_tapped();
        return may;
    }

    bool timer_flag = false;
    engine::Button* picture() const { return picture_; }
    engine::Label* tap_continue() const { return tap_continue_; }
    engine::AnimationPlayer* animation() const { return anim_; }

    void ready() override;

private:
    orvik::Game& game_;
    engine::Button* picture_ = nullptr;
    engine::Label* tap_continue_ = nullptr;
    engine::AnimationPlayer* anim_ = nullptr;
};

}  // namespace UI::Quest_UI
