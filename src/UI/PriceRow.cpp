#include "UI/PriceRow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "UI/Style.h"

namespace UI {

namespace {
constexpr float GAP = 6;
constexpr engine::Color PANEL_FILL{255, 248, 228, 255};
constexpr engine::Color PANEL_BORDER{170, 130, 80, 255};
constexpr engine::Color AMOUNT_TEXT{58, 40, 24, 255};
constexpr engine::Color FREE_TEXT{40, 130, 40, 255};
}  // namespace

std::string short_amount(long long amount) {
    auto with_suffix = [](long long v, long long unit, const char* suffix) {
        long long tenths = (v * 10 + unit / 2) / unit;
        std::string s = std::to_string(tenths / 10);
        // One decimal only while it says something: 1.5k, but 15k rather than 15.0k.
        if (tenths % 10 != 0 && tenths < 100) {
            s.push_back('.');
            s.push_back(static_cast<char>('0' + tenths % 10));
        }
        s.append(suffix);
        return s;
    };
    if (amount >= 1'000'000) return with_suffix(amount, 1'000'000, "M");
    if (amount >= 10'000) return with_suffix(amount, 1'000, "k");
    return std::to_string(amount);
}

PriceRow::PriceRow(std::string name, engine::Vec2 size) : Control(std::move(name), size) {
    silver_ = make_amount("silver", style::glyph_silver);
    gold_ = make_amount("gold", style::glyph_gold);
    gems_ = make_amount("gems", style::glyph_gems);
}

PriceRow::Amount PriceRow::make_amount(const char* name, const char* glyph) {
    Amount a;
    float h = size().y;
    a.panel = make_child<engine::Panel>(name, engine::Vec2{100, h}, PANEL_FILL);
    a.panel->border_color = PANEL_BORDER;
    a.panel->border_width = 2;
    a.panel->corner_radius = h / 2;
    a.icon = a.panel->make_child<engine::Picture>("icon", glyph, engine::Vec2{h - 8, h - 8});
    a.icon->position = {4, 4};
    a.label = a.panel->make_child<engine::Label>("Label", "0", engine::Vec2{60, h});
    a.label->set_color(AMOUNT_TEXT);
    a.label->set_font_size(std::min(28.0f, h * 0.62f));
    return a;
}

void PriceRow::set_amounts(long long silver, long long gold, long long gems, const std::string& free_text) {
    silver_.panel->set_visible(silver > 0);
    gold_.panel->set_visible(gold > 0);
    gems_.panel->set_visible(gems > 0);
    gems_.icon->set_visible(true);
    gems_.label->set_color(AMOUNT_TEXT);
    silver_.label->set_text(short_amount(silver));
    gold_.label->set_text(short_amount(gold));
    gems_.label->set_text(short_amount(gems));
    if (silver == 0 && gold == 0 && gems == 0 && !free_text.empty()) {
        gems_.panel->set_visible(true);
        gems_.icon->set_visible(false);
        gems_.label->set_text(free_text);
        gems_.label->set_color(FREE_TEXT);
    }
    lay_out();
}

void PriceRow::lay_out() {
    std::vector<Amount*> shown;
    for (Amount* a : {&silver_, &gold_, &gems_})
        if (a->panel->visible()) shown.push_back(a);
    if (shown.empty()) return;
    const float h = size().y;
    const float n = static_cast<float>(shown.size());
    const float w = std::min(size().x * 0.75f, (size().x - GAP * (n - 1)) / n);
    float x = (size().x - (w * n + GAP * (n - 1))) / 2;
    for (Amount* a : shown) {
        a->panel->set_size({w, h});
        a->panel->position = {x, 0};
        bool icon = a->icon->visible();
        float text_x = icon ? h - 2 : 4;
        a->label->position = {text_x, 0};
        a->label->set_size({std::max(10.0f, w - text_x - 6), h});
        x += w + GAP;
    }
    changed();
}

}  // namespace UI
