/*
 * Builds the status display and refreshes it from Global's values. The constructor creates the
 * nodes, with the booster chips hidden; ready connects to Global's signals and then fills
 * everything once, so the display is right before the first signal arrives. Chips are shown by
 * check_if_token_timers_should_be_shown and hidden by update_token_timers, and both restack the
 * row afterwards.
 */
#include "UI/HUD.h"

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "UI/Layers.h"
#include "UI/ScreenTexts.h"
#include "UI/Style.h"

namespace UI {

namespace {
// Ties a booster kind to the name of its node and to its picture.
struct BarLayout {
    const char* node;
    const char* kind;
    const char* glyph;
};
// The booster bars in the order the display checks them.
constexpr BarLayout BAR_LAYOUTS[] = {
    {"shop_time", orvik::Global::TOKEN_TRAVEL_TIME, icon_token_travel},
    {"double_production", orvik::Global::TOKEN_DOUBLE_PRODUCTION, icon_token_prod_double},
    {"speed_production", orvik::Global::TOKEN_PRODUCTION_SPEED, icon_token_prod_speed},
    {"building_speed", orvik::Global::TOKEN_BUILDING_SPEED, icon_token_build},
    {"double_money", orvik::Global::TOKEN_DOUBLE_MONEY, icon_token_money},
};
// Booster chips stand in a row along the bottom edge, where the zones leave room.
constexpr float BAR_ROW_W = 132;
constexpr float BAR_ROW_H = 70;
constexpr float BAR_GAP = 8;
}  // namespace

HUD::HUD(orvik::Game& game) : Control("HUD", {engine::LOGICAL_WIDTH, HEIGHT}), game_(game) {
    // Over the darkened zone of build mode, under every screen.
    set_layer(layers::HUD);
    auto* strip = make_child<engine::Panel>("Strip", engine::Vec2{696, 132}, style::hud_fill);
    strip->position = {12, 10};
    strip->border_color = style::hud_border;
    // Taps on the strip are not for the fields drawn under it.
    strip->blocks_taps = true;

    auto* badge = make_child<engine::Panel>("Level_badge", engine::Vec2{108, 108}, style::level_badge);
    badge->position = {24, 22};
    // Half of the badge's 108, which makes it a circle.
    badge->corner_radius = 54;
    badge->border_color = style::hud_border;
    lvl_label_ = badge->make_child<engine::Label>("lvl_label", "lvl.1", engine::Vec2{108, 108});
    lvl_label_->set_color(engine::theme::text_light);
    lvl_label_->set_font_size(34);

    exp_bar_ = make_child<engine::ProgressBar>("exp_bar", engine::Vec2{552, 34});
    exp_bar_->position = {146, 26};
    exp_bar_->fill_color = style::exp_fill;
    exp_text_ = exp_bar_->make_child<engine::Label>("exp_text", "", engine::Vec2{552, 34});
    exp_text_->set_color(engine::theme::text_light);
    exp_text_->set_font_size(24);

    silver_ = add_balance("silver", style::glyph_silver, 146);
    gold_ = add_balance("gold", style::glyph_gold, 334);
    gems_ = add_balance("gems", style::glyph_gems, 522);

    // bars_ and BAR_LAYOUTS are paired by index and both have five entries. A new booster needs a
    // line in the table and a larger array in the header, or the loop will leave it out.
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        const auto& layout = BAR_LAYOUTS[i];
        auto* row =
            make_child<engine::Panel>(layout.node, engine::Vec2{BAR_ROW_W, BAR_ROW_H}, style::hud_fill);
        row->border_color = style::hud_border;
        row->border_width = 3;
        auto* icon = row->make_child<engine::Picture>("icon", layout.glyph, engine::Vec2{44, 44});
        icon->position = {6, 6};
        auto* time = row->make_child<engine::Label>("time", "", engine::Vec2{76, 44});
        time->position = {52, 6};
        time->set_font_size(24);
        time->set_color(engine::theme::text_light);
        auto* bar = row->make_child<engine::ProgressBar>("bar", engine::Vec2{116, 10});
        bar->position = {8, 54};
        bar->fill_color = style::token_fill;
        row->set_visible(false);
        bars_[i] = {layout.kind, row, bar, time};
    }
}

// Returns the label alone, since the amount is the only part that changes later. The pills are 176
// wide and their x values lie 188 apart, which leaves a gap of 12.
engine::Label* HUD::add_balance(const char* name, const char* glyph, float x) {
    auto* pill = make_child<engine::Panel>(name, engine::Vec2{176, 56}, style::balance_fill);
    pill->position = {x, 76};
    pill->border_width = 0;
    pill->corner_radius = 28;
    auto* icon = pill->make_child<engine::Picture>("icon", glyph, engine::Vec2{44, 44});
    icon->position = {8, 6};
    auto* label = pill->make_child<engine::Label>("Label", "0", engine::Vec2{116, 56});
    label->position = {54, 0};
    label->h_align = engine::HAlign::Left;
    label->set_font_size(30);
    return label;
}

void HUD::ready() {
    auto& global = *game_.Global;
    global.connect_mainUI_signals(*this);
    global.connect_token_timers_signalls(*this);
    change_currency_labels_lerp(game_.Global->player_data.silver, game_.Global->player_data.gold,
                                game_.Global->player_data.gems);
    // The level goes before the experience because set_level puts the bar back to 0; in the other
    // order the current experience would be lost from the display.
    set_level(game_.Global->player_data.level, game_.Global->get_exp_to_next_level());
    change_current_exp_lerp(game_.Global->player_data.current_exp);
    check_if_token_timers_should_be_shown();
    update_token_timers();
}

void HUD::change_currency_labels_lerp(long long a_silver, long long a_gold, long long a_gems) {
    silver_->set_text(std::to_string(a_silver));
    gold_->set_text(std::to_string(a_gold));
    gems_->set_text(std::to_string(a_gems));
}

void HUD::change_current_exp_lerp(long long a_exp) {
    exp_bar_->set_value(static_cast<double>(a_exp));
    update_exp_text();
}

// Sets the new range and empties the bar, so the caller has to send the current experience
// afterwards if it is not 0.
void HUD::set_level(int lev, long long exp_to_next_lvl) {
    lvl_label_->set_text("lvl." + std::to_string(lev));
    exp_bar_->set_range(0, static_cast<double>(exp_to_next_lvl));
    exp_bar_->set_value(0);
    update_exp_text();
}

// Reads both numbers back from the bar, so it must run after the bar has changed. A value of 40 in
// a range up to 100 reads "40 / 100".
void HUD::update_exp_text() {
    exp_text_->set_text(std::to_string(static_cast<long long>(exp_bar_->value())) + " / " +
                        std::to_string(static_cast<long long>(exp_bar_->max_value())));
}

// Only turns chips on: a kind with no time left is skipped, not hidden. The range is set here,
// when the chip is shown, and the value follows in update_token_timers.
void HUD::check_if_token_timers_should_be_shown() {
    for (auto& b : bars_) {
        if (game_.Global->get_token_timer(b.kind) <= 0) continue;
        b.bar->set_range(0, game_.Global->get_token_timer_max(b.kind));
        b.row->set_visible(true);
    }
    restack_bars();
}

// Refreshes the hidden chips as well, so a chip shown later already has its texts. It hides those
// that have run out but shows none.
void HUD::update_token_timers() {
    for (auto& b : bars_) {
        int left = game_.Global->get_token_timer(b.kind);
        b.bar->set_value(left);
        b.time->set_text(orvik::Global::form_timer_string(left));
    }
    for (auto& b : bars_)
        if (game_.Global->get_token_timer(b.kind) <= 0) b.row->set_visible(false);
    // Closes the gap that a chip hidden just above would leave in the row.
    restack_bars();
}

// The first shown chip stands at x = 10 and each further one 132 + 8 = 140 to the right. Hidden
// chips take no room: if only the second and fourth kinds run, they stand at 10 and 150.
void HUD::restack_bars() {
    // Shown chips stand side by side from the left, in the display's order of kinds.
    float x = BAR_GAP + 2;
    for (auto& b : bars_) {
        if (!b.row->visible()) continue;
        b.row->position = {x, engine::LOGICAL_HEIGHT - BAR_ROW_H - BAR_GAP};
        x += BAR_ROW_W + BAR_GAP;
    }
}

}  // namespace UI
