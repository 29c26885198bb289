#pragma once
#include <string>

#include "engine/controls/Control.h"
#include "engine/controls/Label.h"
#include "engine/controls/Panel.h"
#include "engine/controls/Picture.h"

namespace UI {

// A price as up to three small amount panels, one per currency. A currency of 0 shows
// no panel; the panels that stay are centred in the row.
class PriceRow : public engine::Control {
public:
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

private:
    Amount make_amount(const char* name, const char* glyph);
    void lay_out();

    Amount silver_, gold_, gems_;
};

// Whole amounts the way a price panel shows them: 1500 as "1.5k", 2000000 as "2M".
std::string short_amount(long long amount);

}  // namespace UI
