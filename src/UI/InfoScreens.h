#pragma once
#include "UI/Screen.h"
#include "engine/Timer.h"

namespace orvik {
class Game;
}

namespace UI {

// Who made the game. A tap anywhere on it closes it, with a click.
class Credits_screen : public Screen {
public:
    explicit Credits_screen(orvik::Game& game);
    void _on_background_tapped();
    bool cancel() override {
        _on_background_tapped();
        return true;
    }

private:
    orvik::Game& game_;
};

// Thanks the player for the review; closes itself after a few seconds.
class Review_thank_you_screen : public Screen {
public:
    explicit Review_thank_you_screen(orvik::Game& game);
    void ready() override;
    engine::Timer* close_timer() const { return close_timer_; }

    static constexpr double CLOSE_AFTER = 3.0;

private:
    engine::Timer* close_timer_ = nullptr;
};

// Asks whether the player enjoys the game, then for a review in the store.
class Review_question : public Screen {
public:
    explicit Review_question(orvik::Game& game);

    void _on_enj_yes_pressed();
    void _on_enj_NO_Pressed();
    void _on_REW_OK();
    void _on_REW_NAH();
    void _on_REW_LATER();
    // "Later" while the player has not answered; once answered, the screen closes by itself.
    bool cancel() override;

    engine::Node* question_panel() const { return question_; }
    engine::Node* review_panel() const { return review_; }
    engine::Node* not_enjoy_panel() const { return not_enjoy_; }
    engine::Timer* close_timer() const { return close_timer_; }

    static constexpr double CLOSE_AFTER = 3.0;

private:
    void answer(int review_flag);

    orvik::Game& game_;
    engine::Node* question_ = nullptr;
    engine::Node* review_ = nullptr;
    engine::Node* not_enjoy_ = nullptr;
    engine::Timer* close_timer_ = nullptr;
};

}  // namespace UI
