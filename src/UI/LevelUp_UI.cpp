/*
 * Announces a new player level and queues such screens when several are open under one parent.
 * init() sets the texts and notes whether the level opens something; ready() then either plays the
 * card's entrance or hides the screen as waiting. When the shown screen leaves, it wakes the first
 * waiting one it finds among its siblings, so one card is seen at a time.
 */
#include "UI/LevelUp_UI.h"

#include "Managers/Game.h"
#include "UI/Style.h"
#include "UI/Widgets.h"

namespace UI {

LevelUp_UI::LevelUp_UI(orvik::Game&) : Screen("LevelUp_UI", "UI/LevelUp_UI") {
    // The background takes taps so nothing behind answers, and does nothing with them.
    make_child<Backdrop>("Background", style::shade);
    card_home_ = {60, 300};
    card_ = add_card(*this, "Panel", {card_home_.x, card_home_.y, 600, 660}, "Level up!");
    add_picture(*card_, "Star", "⭐", {230, 100, 140, 140});
    level_label_ = add_label(*card_, "Level", "lvl.1", {40, 246, 520, 80}, 60, engine::theme::text_dark);

    unlocked_ = card_->make_child<engine::Panel>("Unlocked", engine::Vec2{520, 160}, style::section_fill);
    unlocked_->position = {40, 340};
    auto* unlocked_panel = static_cast<engine::Panel*>(unlocked_);
    unlocked_panel->border_width = 0;
    add_label(*unlocked_, "Unlocked_caption", "Unlocked:", {20, 10, 300, 44}, 28, engine::theme::text_dark)
        ->h_align = engine::HAlign::Left;
    unlocked_label_ = add_label(*unlocked_, "Unlocked_label", "New Quest", {20, 60, 360, 80}, 42,
                                engine::Color{46, 110, 36, 255});
    unlocked_label_->h_align = engine::HAlign::Left;
    unlocked_picture_ = add_picture(*unlocked_, "Unlocked_picture", "📜", {400, 20, 110, 120});
    unlocked_->set_visible(false);

    close_ = add_button(*card_, "Close_Button", "Great!", {150, 540, 300, 100});
    auto* ok = close_;
    ok->pressed.connect(*this, "close_UI", [this] { close_UI(); });
    anim_ = make_child<engine::Tween>("levelup");
}

void LevelUp_UI::init(int level) {
    level_label_->set_text("lvl." + std::to_string(level));
    if (auto unlocked = unlocked_at_level(level)) {
        show_unlocked = true;
        unlocked_label_->set_text(unlocked->label);
        // A level that opens something other than these two zones keeps the scroll set in the
        // constructor.
        if (level == orvik::zone_facts(orvik::Zone::PLANE).unlock_level)
            unlocked_picture_->set_glyph(plane_unlock);
        if (level == orvik::zone_facts(orvik::Zone::CAVE).unlock_level)
            unlocked_picture_->set_glyph(cave_unlock);
    } else {
        show_unlocked = false;
    }
}

void LevelUp_UI::should_i_show_unlocked_node() {
    unlocked_->set_visible(show_unlocked);
    // Without an unlocked part the card closes up around the level, so no empty box stands
    // between the level and its button; either way the card stays centred on the screen.
    const float full = 660, short_by = unlocked_->size().y + 20;
    // With the panel 160 high, short_by is 180: the card shrinks from 660 to 480, its button moves
    // to 360 and its top from 300 to 390. The middle stays at 630 either way.
    const float height = show_unlocked ? full : full - short_by;
    card_->set_size({card_->size().x, height});
    close_->position.y = height - 120;
    card_home_.y = 300 + (full - height) / 2;
    card_->position.y = card_home_.y;
}

void LevelUp_UI::ready() {
    // One sibling that is not waiting is enough to make this screen wait its turn.
    for (LevelUp_UI* other : others())
        if (!other->waiting_) {
            waiting_ = true;
            set_visible(false);
            return;
        }
    play_levelup();
}

// Screens already queued for deletion are left out, so one that is on its way out neither blocks a
// new screen nor gets woken.
std::vector<LevelUp_UI*> LevelUp_UI::others() const {
    std::vector<LevelUp_UI*> out;
    if (!parent()) return out;
    for (const auto& child : parent()->children())
        if (auto* screen = dynamic_cast<LevelUp_UI*>(child.get());
            screen && screen != this && !screen->is_queued_for_deletion())
            out.push_back(screen);
    return out;
}

void LevelUp_UI::leave() {
    // Stops a second call from waking another screen while the first one woken is still showing.
    if (is_queued_for_deletion()) return;
    const bool was_shown = !waiting_;
    close();
    // A screen that leaves while still waiting wakes nobody, since another one is on show.
    if (!was_shown) return;
    // The longest-waiting one comes next.
    for (LevelUp_UI* next : others())
        if (next->waiting_) {
            next->waiting_ = false;
            next->set_visible(true);
            next->play_levelup();
            return;
        }
}

void LevelUp_UI::play_levelup() {
    // The card drops in from above and settles; what the level opens is shown as it lands.
    should_i_show_unlocked_node();
    // Has to follow the sizing above, which sets card_home_: the card starts 500 higher and ends
    // there after 0.45 seconds.
    anim_->animate(&card_->position, {card_home_.x, card_home_.y - 500}, card_home_, 0.45,
                   engine::Ease::OutBack);
}

}  // namespace UI
