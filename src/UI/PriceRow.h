#pragma once
#include <string>

#include "engine/controls/Control.h"
#include "engine/controls/Label.h"
#include "engine/controls/Panel.h"
#include "engine/controls/Picture.h"

namespace UI {

// A price as up to three amount pills, one per currency, each with its amount in full, as
// the HUD shows balances. A currency of 0 shows none. The pills stand in one centred line
// while they fit it at a readable size; otherwise each takes a line of its own and the row
// grows to hold them, so the menu around it must take its height after set_amounts.
class PriceRow : public engine::Control {
public:
    // `size`: the width, and the height of one line of pills.
    PriceRow(std::string name, engine::Vec2 size);

    // Shows the three amounts; all three 0 shows only the gems label with `free_text`
    // (the buy menu's "FREE"), or nothing when `free_text` is empty.
    void set_amounts(long long silver, long long gold, long long gems, const std::string& free_text = {});

    struct Amount {
        engine::Panel* panel = nullptr;
        engine::Picture* icon = nullptr;
        engine::Label* label = nullptr;
    };
    const Amount& silver() const { return silver_; }
    const Amount& gold() const { return gold_; }
    const Amount& gems() const { return gems_; }
    // 1 while the pills share a line; otherwise one line per pill.
    int lines() const { return lines_; }

    // The smallest text of a price.
    static constexpr float MIN_TEXT = 20;

private:
    Amount make_amount(const char* name, const char* glyph);
    void lay_out();

    Amount silver_, gold_, gems_;
    float line_h_;
    int lines_ = 1;
};

}  // namespace UI
