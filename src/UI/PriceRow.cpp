#include "UI/PriceRow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "UI/Style.h"

namespace UI {

namespace {
constexpr float GAP = 6;
constexpr float LINE_GAP = 2;
// A pill in a column: just tall enough for MIN_TEXT, so three fit a thumb-sized button.
constexpr float COLUMN_PILL = 28;
constexpr float MAX_TEXT = 28;
// DejaVu Sans draws its digits 0.636 of the size wide; a little more keeps the text clear
// of the pill's edge wherever the font rounds up.
constexpr float CHAR_W = 0.66f;
constexpr engine::Color PANEL_FILL{255, 248, 228, 255};
constexpr engine::Color PANEL_BORDER{170, 130, 80, 255};
constexpr engine::Color AMOUNT_TEXT{58, 40, 24, 255};
constexpr engine::Color FREE_TEXT{40, 130, 40, 255};

// A pill's inner widths at a text size: its icon and gap, and its text.
float icon_w(const PriceRow::Amount& a, float pill_h) {
    return a.icon->visible() ? pill_h - 8 + 4 : 0;
}
float text_w(const PriceRow::Amount& a, float text) {
    return static_cast<float>(a.label->text().size()) * CHAR_W * text;
}
float pill_w(const PriceRow::Amount& a, float pill_h, float text) {
    return 6 + icon_w(a, pill_h) + text_w(a, text) + 10;
}
}  // namespace

PriceRow::PriceRow(std::string name, engine::Vec2 size) : Control(std::move(name), size), line_h_(size.y) {
    silver_ = make_amount("silver", style::glyph_silver);
    gold_ = make_amount("gold", style::glyph_gold);
    gems_ = make_amount("gems", style::glyph_gems);
}

PriceRow::Amount PriceRow::make_amount(const char* name, const char* glyph) {
    Amount a;
    a.panel = make_child<engine::Panel>(name, engine::Vec2{100, line_h_}, PANEL_FILL);
    a.panel->border_color = PANEL_BORDER;
    a.panel->border_width = 2;
    a.icon = a.panel->make_child<engine::Picture>("icon", glyph, engine::Vec2{line_h_ - 8, line_h_ - 8});
    a.label = a.panel->make_child<engine::Label>("Label", "0", engine::Vec2{60, line_h_});
    a.label->set_color(AMOUNT_TEXT);
    // The row is laid out to hold its amounts; a shrunk one would be too small to read.
    a.label->shrink_to_fit = false;
    return a;
}

void PriceRow::set_amounts(long long silver, long long gold, long long gems, const std::string& free_text) {
    silver_.panel->set_visible(silver > 0);
    gold_.panel->set_visible(gold > 0);
    gems_.panel->set_visible(gems > 0);
    gems_.icon->set_visible(true);
    gems_.label->set_color(AMOUNT_TEXT);
    silver_.label->set_text(std::to_string(silver));
    gold_.label->set_text(std::to_string(gold));
    gems_.label->set_text(std::to_string(gems));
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
    const float w = size().x;
    auto place = [](Amount& a, engine::Rect r, float text) {
        a.panel->set_size({r.w, r.h});
        a.panel->position = {r.x, r.y};
        a.panel->corner_radius = r.h / 2;
        a.icon->set_size({r.h - 8, r.h - 8});
        a.icon->position = {6, 4};
        const float text_x = 6 + icon_w(a, r.h);
        a.label->position = {text_x, 0};
        a.label->set_size({std::max(10.0f, r.w - text_x - 6), r.h});
        a.label->set_font_size(text);
    };

    // One line, at the usual size or smaller down to the smallest readable one.
    const float usual = std::min(MAX_TEXT, std::floor(line_h_ * 0.62f));
    for (float text = usual; text >= MIN_TEXT && !shown.empty(); text -= 1) {
        const float pill_h = std::min(line_h_, std::round(text / 0.62f));
        float total = GAP * static_cast<float>(shown.size() - 1);
        for (Amount* a : shown) total += pill_w(*a, pill_h, text);
        if (total > w) continue;
        // Each as wide as its amount needs, shared out so the line fills a little more.
        const float extra = std::min(24.0f, (w - total) / static_cast<float>(shown.size()));
        float x = (w - total - extra * static_cast<float>(shown.size())) / 2;
        for (Amount* a : shown) {
            const float pw = pill_w(*a, pill_h, text) + extra;
            place(*a, {x, (line_h_ - pill_h) / 2, pw, pill_h}, text);
            x += pw + GAP;
        }
        lines_ = 1;
        set_size({w, line_h_});
        changed();
        return;
    }

    // Too many for one line: one each, as wide as the widest, the row as tall as they need.
    const float n = static_cast<float>(shown.size());
    const float pill_h = std::max(COLUMN_PILL, std::min(line_h_, (line_h_ - LINE_GAP * (n - 1)) / n));
    const float text = std::max(MIN_TEXT, std::min(usual, std::floor(pill_h * 0.72f)));
    float widest = 0;
    for (Amount* a : shown) widest = std::max(widest, pill_w(*a, pill_h, text));
    widest = std::min(w, widest);
    const float height = std::max(line_h_, pill_h * n + LINE_GAP * (n - 1));
    float y = (height - (pill_h * n + LINE_GAP * (n - 1))) / 2;
    for (Amount* a : shown) {
        place(*a, {(w - widest) / 2, y, widest, pill_h}, text);
        y += pill_h + LINE_GAP;
    }
    lines_ = static_cast<int>(shown.size());
    set_size({w, height});
    changed();
}

}  // namespace UI
