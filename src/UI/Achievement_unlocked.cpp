/*
 * Shows one achievement as a banner that slides in and out, and all of them as a two-column list.
 * The pop-up is filled and its animation started before it is attached to the screen; ready() then
 * finds its place below earlier pop-ups, and the animation's end removes it. The list is built
 * once in its constructor from the identifiers passed in, so it does not follow later unlocks.
 */
#include "UI/Achievement_unlocked.h"

#include <algorithm>

#include "Managers/AchievementManager.h"
#include "Managers/Game.h"
#include "Managers/SoundManager.h"
#include "Managers/UiPrefabs.h"
#include "UI/ScreenOpeners.h"
#include "UI/Style.h"
#include "UI/Widgets.h"
#include "engine/Tween.h"

namespace UI {

namespace {

constexpr engine::Color TEXT = engine::theme::text_dark;
constexpr double SLIDE = 0.35;

}  // namespace

Achievement_unlocked::Achievement_unlocked(orvik::Game& game) : Node("Achievement_unlocked"), game_(game) {
    auto* banner = make_child<engine::Panel>("Banner", engine::Vec2{620, HEIGHT});
    banner->position = {50, TOP};
    banner->fill = style::balance_fill;
    banner->border_color = style::gold_border;
    banner->border_width = 4;
    banner_ = banner;
    picture_ = add_picture(*banner, "Picture", "🏆", {16, 15, 100, 100});
    add_label(*banner, "Caption", "Achievement unlocked!", {130, 14, 470, 40}, 24,
              engine::Color{150, 100, 20, 255})
        ->h_align = engine::HAlign::Left;
    name_ = add_label(*banner, "Ach_Name", "", {130, 54, 470, 60}, 36, TEXT);
    name_->h_align = engine::HAlign::Left;

    anim_ = make_child<engine::AnimationPlayer>("AnimationPlayer");
    anim_->add(
        "show", SHOW_FOR,
        [this](double t) {
            // In from above, a moment to read it, then away upwards.
            const double s = SHOW_FOR * t;
            // At this height the banner's lower edge is 20 above the top of the screen, so it is
            // fully hidden.
            const float away = -HEIGHT - 20;
            double k = 1;
            // k is 0 when away and 1 at home. Over the 3 seconds it rises until 0.35, stays at 1,
            // and falls from 2.65 on. OutBack runs a little past 1, so the banner dips below its
            // place and comes back.
            if (s < SLIDE) k = engine::ease(engine::Ease::OutBack, s / SLIDE);
            if (s > SHOW_FOR - SLIDE)
                k = 1 - engine::ease(engine::Ease::InQuad, (s - (SHOW_FOR - SLIDE)) / SLIDE);
            // home_y_ is read on each step and not captured, because ready() may set it after
            // "show" was started.
            banner_->position.y = engine::lerp(away, home_y_, k);
        },
        [this] { destroy_self(); });
}

void Achievement_unlocked::show_ach_popup(const std::string& ach_ID, const std::string& ach_name) {
    if (auto a = game_.AchievementManager->achievement_of(ach_ID)) {
        const orvik::AchievementRule& rule = orvik::achievement_rule(*a);
        name_->set_text(ach_name.empty() ? rule.title : ach_name);
        picture_->set_glyph(rule.picture);
    }
    anim_->play("show");
}

void Achievement_unlocked::ready() {
    // Below the pop-ups already showing, so two unlocks at once are both read.
    int before = 0;
    if (parent())
        for (const auto& sibling : parent()->children()) {
            // Children are walked in order, so stopping at this node counts only the pop-ups added
            // before it.
            if (sibling.get() == this) break;
            if (dynamic_cast<Achievement_unlocked*>(sibling.get()) && !sibling->is_queued_for_deletion())
                ++before;
        }
    // The first stands at 150, the second at 150 + 142 = 292. From the seventh on they share 1002,
    // which keeps them on the screen.
    home_y_ = TOP + static_cast<float>(std::min(before, 6)) * (HEIGHT + 12);
    banner_->position.y = home_y_;
}

void Achievement_unlocked::destroy_self() {
    // A second call, say from outside while the animation is ending, does nothing.
    if (!is_queued_for_deletion()) queue_free();
}

Achievements_list::Achievements_list(orvik::Game& game, const std::vector<std::string>& unlocked)
    : Screen("Achievements_list", "UI/Achievements_list"), game_(game) {
    auto* bg = make_child<Backdrop>("dark_bg", style::shade);
    bg->tapped.connect(*this, "_on_close_pressed", [this] { _on_close_pressed(); });
    auto* card = add_card(*this, "Panel", {20, 60, 680, 1160}, "Achievements");
    const auto rules = orvik::achievement_rules();
    int count = 0;
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const auto& rule = rules[i];
        const std::string& id = game.AchievementManager->id(rule.ach);
        const bool got = std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end();
        count += got ? 1 : 0;
        // Fourteen rows to a column: entry 15 goes to x 340 and y 150 + 1 * 64 = 214. The last row
        // ends at 1040, just above the Close button at 1052, so a longer column would run into it.
        const float x = i < 14 ? 20.0f : 340.0f;
        const float y = 150 + static_cast<float>(i % 14) * 64;
        // The row is named after the constant without its first three characters; substr throws on
        // a name shorter than that.
        auto* row =
            card->make_child<engine::Panel>(std::string(rule.constant).substr(3), engine::Vec2{320, 58},
                                            got ? style::section_fill : engine::Color{222, 214, 200, 255});
        row->position = {x, y};
        row->border_width = 0;
        auto* pic = add_picture(*row, "Picture", got ? rule.picture : "🔒", {6, 5, 48, 48});
        if (!got) pic->set_alpha(140);
        add_label(*row, "Title", rule.title, {60, 4, 254, 50}, 22,
                  got ? TEXT : engine::Color{130, 120, 110, 255})
            ->h_align = engine::HAlign::Left;
    }
    add_label(*card, "Count", std::to_string(count) + " of " + std::to_string(rules.size()) + " unlocked",
              {20, 96, 640, 44}, 28, TEXT);
    auto* close_button = add_button(*card, "Close", "Close", {190, 1052, 300, 90});
    style::as_close(*close_button);
    close_button->pressed.connect(*this, "_on_close_pressed", [this] { _on_close_pressed(); });
}

void Achievements_list::_on_close_pressed() {
    // The backdrop, the Close button and the back key all come through here, so each gives the
    // click sound.
    game_.SoundManager->play_click_sound();
    close();
}

engine::Node* show_ach_popup(orvik::Game& game, const std::string& ach_id) {
    auto popup = game.UiPrefabs->instance_as<Achievement_unlocked>("achievement_unlocked");
    if (!popup) return nullptr;
    // The empty name makes the banner use the rule's own title.
    popup->show_ach_popup(ach_id, "");
    return attach_screen(game, std::move(popup));
}

engine::Node* open_achievements_list(orvik::Game& game, const std::vector<std::string>& unlocked) {
    return attach_screen(game, std::make_unique<Achievements_list>(game, unlocked));
}

}  // namespace UI
