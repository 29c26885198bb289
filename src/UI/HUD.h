#pragma once
#include <array>
#include <string>

#include "engine/controls/Control.h"
#include "engine/controls/Label.h"
#include "engine/controls/Panel.h"
#include "engine/controls/Picture.h"
#include "engine/controls/ProgressBar.h"

namespace orvik {
class Game;
}

namespace UI {

// The strip at the top of the screen: the three balances, the level, the experience
// toward the next level and a bar for every running booster. It keeps nothing of its
// own beyond what it shows and changes only when Global's signals say so.
class HUD : public engine::Control {
public:
    explicit HUD(orvik::Game& game);

    void ready() override;

    void change_currency_labels_lerp(long long a_silver, long long a_gold, long long a_gems);
    void change_current_exp_lerp(long long a_exp);
    void set_level(int lev, long long exp_to_next_lvl);
    void check_if_token_timers_should_be_shown();
    void update_token_timers();

    // One booster bar: its kind and the node that shows it.
    struct TokenBar {
        const char* kind;      // Global's booster key
        engine::Control* row;  // shown while the booster runs
        engine::ProgressBar* bar;
        engine::Label* time;
    };
    const std::array<TokenBar, 5>& token_bars() const { return bars_; }
    engine::ProgressBar* exp_bar() const { return exp_bar_; }
    engine::Label* lvl_label() const { return lvl_label_; }
    engine::Label* silver_label() const { return silver_; }
    engine::Label* gold_label() const { return gold_; }
    engine::Label* gems_label() const { return gems_; }

    static constexpr float HEIGHT = 148;

private:
    engine::Label* add_balance(const char* name, const char* glyph, float x);
    void restack_bars();
    void update_exp_text();

    orvik::Game& game_;
    engine::Label* lvl_label_ = nullptr;
    engine::ProgressBar* exp_bar_ = nullptr;
    engine::Label* exp_text_ = nullptr;
    engine::Label* silver_ = nullptr;
    engine::Label* gold_ = nullptr;
    engine::Label* gems_ = nullptr;
    std::array<TokenBar, 5> bars_{};
};

}  // namespace UI
