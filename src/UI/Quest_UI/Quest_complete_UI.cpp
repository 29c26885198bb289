/*
 * Shows a quest's reward as a picture that grows in, then lets a tap close the screen. The
 * constructor builds the card and registers the animation; init() sets the picture and starts
 * playback, and the end callback raises timer_flag. Taps on the backdrop and the picture, and
 * Escape through cancel(), all go through _on_tapped(), which does nothing until that flag is set.
 */
#include "UI/Quest_UI/Quest_complete_UI.h"

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/SoundManager.h"
#include "Managers/Tutorial.h"
#include "UI/Style.h"
#include "UI/Widgets.h"

namespace UI::Quest_UI {

namespace {
constexpr engine::Color TEXT = engine::theme::text_dark;
constexpr float PICTURE = 260;
constexpr engine::Vec2 PICTURE_CENTRE{300, 400};
}  // namespace

Quest_complete_UI::Quest_complete_UI(orvik::Game& game)
    : Screen("Quest_complete_UI", "UI/Quest_UI/Quest_complete_UI"), game_(game) {
    auto* bg = make_child<Backdrop>("TextureRect", style::shade);
    bg->tapped.connect(*this, "_on_tapped", [this] { _on_tapped(); });
    auto* card = add_card(*this, "Panel", {60, 240, 600, 800}, "Quest complete!");
    card->blocks_taps = false;  // a tap anywhere closes the screen once it may
    add_label(*card, "Unlocked_caption", "New crop unlocked!", {30, 110, 540, 60}, 40,
              engine::Color{46, 110, 36, 255});
    add_label(*card, "Plant_hint", "Plant it in Build mode: Menu, then Build", {30, 170, 540, 50}, 28, TEXT);
    picture_ = add_button(*card, "Picture", "",
                          {PICTURE_CENTRE.x - PICTURE / 2, PICTURE_CENTRE.y - PICTURE / 2, PICTURE, PICTURE});
    // The normal and pressed looks are the same, so pressing the picture changes nothing on
    // screen.
    picture_->normal_look = picture_->pressed_look = {style::section_fill, TEXT, style::section_fill};
    picture_->pressed.connect(*this, "_on_tapped", [this] { _on_tapped(); });
    tap_continue_ = add_label(*card, "Tap_continue", "Tap to continue", {30, 680, 540, 60}, 32,
                              engine::Color{120, 100, 80, 255});
    tap_continue_->set_visible(false);

    anim_ = make_child<engine::AnimationPlayer>("AnimationPlayer");
    engine::Button* pic = picture_;
    // The picture grows from nothing, a little past its size, and settles.
    anim_->add(
        "unlocked", UNLOCK_SECONDS,
        [pic](double t) {
            // The factor climbs to 1.15 at t = 0.7, a side of 299, then falls back to 1 at t = 1,
            // a side of 260.
            const double grow = t < 0.7 ? t / 0.7 * 1.15 : 1.15 - (t - 0.7) / 0.3 * 0.15;
            const float side = static_cast<float>(PICTURE * grow);
            pic->set_size({side, side});
            // The position is worked out again from each size so that the centre stays at 300,
            // 400; at side 299 the left edge is 150.5.
            pic->position = {PICTURE_CENTRE.x - side / 2, PICTURE_CENTRE.y - side / 2};
        },
        [this] { set_timer_flag_true(); });
}

void Quest_complete_UI::init(const std::string& unlocked_item_sprite) {
    picture_->set_glyph(unlocked_item_sprite);
    anim_->play("unlocked");
}

void Quest_complete_UI::ready() {
    game_.SoundManager->play_levelup_sound();
}

void Quest_complete_UI::set_timer_flag_true() {
    timer_flag = true;
    tap_continue_->set_visible(true);
}

void Quest_complete_UI::_on_tapped() {
    // A tap during the growth is dropped, not remembered for later.
    if (!timer_flag) return;
    game_.Global->tutorial.on(orvik::TutorialEvent::QuestRewardClosed);
    close();
}

}  // namespace UI::Quest_UI
