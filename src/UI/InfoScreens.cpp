/*
 * Builds three small screens: the credits, a thank-you that closes by a timer, and the question
 * that may lead to a review. The question screen holds three cards of which one shows at a time,
 * and its handlers swap them by visibility. Each final choice goes through answer(), which stores
 * the flag and saves the settings before the screen closes or its timer starts.
 */
#include "UI/InfoScreens.h"

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/ReviewManager.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/SoundManager.h"
#include "UI/Style.h"
#include "UI/Widgets.h"

namespace UI {

namespace {
constexpr engine::Color TEXT = engine::theme::text_dark;
// These go into the settings through answer(), so a changed number would no longer match flags
// that were stored earlier.
constexpr int REVIEW_DECLINED = 1;
constexpr int REVIEW_AGREED = 1337;
constexpr int REVIEW_LATER = 0;

// Only creates the timer; the caller decides when to start it. It is a child of the screen whose
// reference its handler keeps, so the two belong together.
engine::Timer* add_close_timer(Screen& screen, double seconds) {
    auto* timer = screen.make_child<engine::Timer>("Close_timer", seconds, false);
    timer->timeout.connect(screen, "close", [&screen] { screen.close(); });
    return timer;
}
}  // namespace

Credits_screen::Credits_screen(orvik::Game& game)
    : Screen("Credits_screen", "UI/Credits_screen"), game_(game) {
    auto* bg = make_child<Backdrop>("dark_bg", style::shade);
    bg->tapped.connect(*this, "_on_background_tapped", [this] { _on_background_tapped(); });
    auto* card = add_card(*this, "Panel", {60, 300, 600, 640}, "Credits");
    // A card that kept its taps would leave the backdrop's handler, which does the closing,
    // without them.
    card->blocks_taps = false;  // the whole screen closes on a tap, the card too
    add_picture(*card, "Logo", "🌻", {240, 104, 120, 120});
    add_label(*card, "Game", "Orvik", {30, 236, 540, 70}, 52, TEXT);
    add_label(*card, "Made_by", "Made by the Orvik team", {30, 316, 540, 50}, 30, TEXT);
    add_label(*card, "Fonts", "Text: DejaVu Sans", {30, 376, 540, 44}, 26, TEXT);
    add_label(*card, "Pictures", "Pictures: Noto Color Emoji", {30, 420, 540, 44}, 26, TEXT);
    add_label(*card, "Thanks", "Thank you for playing!", {30, 490, 540, 50}, 30,
              engine::Color{46, 110, 36, 255});
    add_label(*card, "Hint", "Tap anywhere to close", {30, 570, 540, 40}, 22,
              engine::Color{120, 100, 80, 255});
}

void Credits_screen::_on_background_tapped() {
    game_.SoundManager->play_click_sound();
    close();
}

Review_thank_you_screen::Review_thank_you_screen(orvik::Game&)
    : Screen("Review_thank_you_screen", "UI/Review_thank_you_screen") {
    make_child<Backdrop>("dark_bg", style::shade);
    auto* card = add_card(*this, "Panel", {80, 460, 560, 360}, "Thank you!");
    add_picture(*card, "Heart", "💚", {220, 100, 120, 120});
    add_label(*card, "Text", "Your review helps the farm grow", {30, 240, 500, 60}, 28, TEXT);
    close_timer_ = add_close_timer(*this, CLOSE_AFTER);
}

// Counting starts here and not in the constructor, so the wait of CLOSE_AFTER seconds begins once
// the screen is ready.
void Review_thank_you_screen::ready() {
    close_timer_->start();
}

Review_question::Review_question(orvik::Game& game)
    : Screen("Review_question", "UI/Review_question"), game_(game) {
    make_child<Backdrop>("dark_bg", style::shade);

    question_ = add_card(*this, "Question", {60, 400, 600, 440}, "A quick question");
    add_picture(*question_, "Icon", "🌻", {250, 96, 100, 100});
    add_label(*question_, "Text", "Do you enjoy Orvik?", {30, 206, 540, 60}, 36, TEXT);
    auto* yes = add_button(*question_, "Yes", "Yes!", {40, 300, 250, 110}, "😊");
    yes->pressed.connect(*this, "_on_enj_yes_pressed", [this] { _on_enj_yes_pressed(); });
    auto* no = add_button(*question_, "No", "Not really", {310, 300, 250, 110});
    style::as_off(*no);
    no->pressed.connect(*this, "_on_enj_NO_Pressed", [this] { _on_enj_NO_Pressed(); });

    review_ = add_card(*this, "Review", {60, 370, 600, 540}, "Rate Orvik");
    add_picture(*review_, "Stars", "⭐", {250, 96, 100, 100});
    review_
        ->make_child<TextBlock>("Text", "Would you write us a review in the store?", engine::Vec2{540, 90},
                                32, TEXT)
        ->position = {30, 200};
    auto* ok = add_button(*review_, "OK", "Sure!", {40, 310, 520, 96});
    ok->pressed.connect(*this, "_on_REW_OK", [this] { _on_REW_OK(); });
    auto* nah = add_button(*review_, "NAH", "No, thanks", {40, 420, 250, 96});
    style::as_off(*nah);
    nah->pressed.connect(*this, "_on_REW_NAH", [this] { _on_REW_NAH(); });
    auto* later = add_button(*review_, "LATER", "Later", {310, 420, 250, 96});
    style::as_info(*later);
    later->pressed.connect(*this, "_on_REW_LATER", [this] { _on_REW_LATER(); });
    // The review and sorry cards start hidden, which leaves the question as the first card shown.
    review_->set_visible(false);

    not_enjoy_ = add_card(*this, "NOT_ENJOY", {60, 440, 600, 380}, "Thank you");
    not_enjoy_
        ->make_child<TextBlock>("Text", "Sorry to hear that. We keep working to make the farm better!",
                                engine::Vec2{540, 160}, 30, TEXT)
        ->position = {30, 120};
    not_enjoy_->set_visible(false);

    // Not started here: while the question or the review card waits for an answer, no time limit
    // runs.
    close_timer_ = add_close_timer(*this, CLOSE_AFTER);
}

void Review_question::answer(int review_flag) {
    game_.Global->settings.review_flag = review_flag;
    game_.SaveLoadManager->Save_configure();
}

// Stores nothing yet, as enjoying the game is no answer about the review; the flag is set by the
// next card's buttons.
void Review_question::_on_enj_yes_pressed() {
    review_->set_visible(true);
    question_->set_visible(false);
}

// The answer is stored at once, before the sorry card appears, so it stands however the screen is
// left. The card has no button of its own, so the timer started here closes it after 3 seconds.
void Review_question::_on_enj_NO_Pressed() {
    answer(REVIEW_DECLINED);
    question_->set_visible(false);
    not_enjoy_->set_visible(true);
    close_timer_->start();
}

// The flag is saved before the review is asked for, so the stored answer does not depend on how
// that request goes.
void Review_question::_on_REW_OK() {
    answer(REVIEW_AGREED);
    game_.ReviewManager->ask_for_rewiev();
    close();
}

void Review_question::_on_REW_NAH() {
    answer(REVIEW_DECLINED);
    close();
}

void Review_question::_on_REW_LATER() {
    answer(REVIEW_LATER);
    close();
}

// Leaving on the question or the review card counts as Later and stores 0. On the sorry card the
// stored flag is 1, and going through Later would overwrite it with 0, so the call is turned down
// and the timer does the closing.
bool Review_question::cancel() {
    // After "Not really" the answer is given: Later would take it back.
    if (not_enjoy_->visible()) return false;
    _on_REW_LATER();
    return true;
}

}  // namespace UI
