/*
 * Builds the shared pieces of the plot menus and lays them out. Each add_ function makes its
 * control as a child of the given parent and hands back pointers, so the caller can resize and
 * wire it afterwards. A price button is made for a one-line price; once its row has its amounts,
 * fit_price_button matches caption, row and button to the row's line count. The as_ functions
 * change a button's looks and nothing else.
 */
#include "UI/MenuParts.h"

#include <algorithm>
#include <cctype>

namespace UI::menu_parts {

namespace {
constexpr float CAPTION_TEXT = 24;
}  // namespace

engine::Panel* add_board(engine::Node& parent, const std::string& name, engine::Rect r) {
    auto* board = parent.make_child<engine::Panel>(name, engine::Vec2{r.w, r.h}, BOARD_FILL);
    board->position = {r.x, r.y};
    board->border_color = BOARD_BORDER;
    board->border_width = 3;
    board->corner_radius = 16;
    // A tap between two buttons of a menu is still for the menu, not for the plot under it.
    board->blocks_taps = true;
    return board;
}

PriceButton add_price_button(engine::Node& parent, const std::string& name, const std::string& caption,
                             engine::Rect r) {
    PriceButton out;
    out.button = parent.make_child<engine::Button>(name, "", engine::Vec2{r.w, r.h});
    out.button->position = {r.x, r.y};
    out.height = r.h;
    out.caption = out.button->make_child<TextBlock>("Caption", caption, engine::Vec2{r.w - 16, r.h * 0.42f},
                                                    CAPTION_TEXT, CAPTION);
    out.caption->position = {8, 4};
    out.price = out.button->make_child<PriceRow>("Price", engine::Vec2{r.w - 16, r.h * 0.42f});
    out.price->position = {8, r.h * 0.46f};
    return out;
}

// Measures the row, so it must run after set_amounts. A row with no pill reports 0 lines and takes
// the first branch, which also brings a grown button back to b.height.
void fit_price_button(PriceButton& b) {
    const float w = b.button->size().x;
    if (b.price->lines() <= 1) {
        b.caption->set_size({w - 16, b.height * 0.42f});
        b.caption->position = {8, 4};
        b.price->position = {8, b.height * 0.46f};
        b.button->set_size({w, b.height});
        return;
    }
    // The amounts stand in a column on the right, the caption (on two lines if it must) on the left.
    float widest = 0;
    for (const PriceRow::Amount* a : {&b.price->silver(), &b.price->gold(), &b.price->gems()})
        if (a->panel->visible()) widest = std::max(widest, a->panel->size().x);
    // Three pills of 28 with gaps of 2 make a row of 88, and 88 + 8 still fits a 96 high button.
    const float h = std::max(b.height, b.price->size().y + 8);
    // With w 212 and a widest pill of 100 the caption gets 90 and ends at x 98; the pills then
    // stand from 104 to 204.
    const float caption_w = w - 16 - widest - 6;
    b.caption->set_size({caption_w, h - 8});
    b.caption->position = {8, 2};
    // The row centres its column; moved so the column's right edge meets the button's inner edge.
    b.price->position = {w - 8 - b.price->size().x + (b.price->size().x - widest) / 2,
                         (h - b.price->size().y) / 2 - 2};
    b.button->set_size({w, h});
}

engine::Button* add_icon_button(engine::Node& parent, const std::string& name, const std::string& glyph,
                                const std::string& caption, engine::Rect r) {
    auto* b = parent.make_child<engine::Button>(name, "", engine::Vec2{r.w, r.h});
    b->position = {r.x, r.y};
    const float side = r.h * 0.5f;
    auto* pic = b->make_child<engine::Picture>("Picture", glyph, engine::Vec2{side, side});
    pic->position = {(r.w - side) / 2, 8};
    auto* label = b->make_child<engine::Label>("Caption", caption, engine::Vec2{r.w - 8, r.h * 0.32f});
    label->position = {4, r.h * 0.58f};
    label->set_color(CAPTION);
    label->set_font_size(22);
    return b;
}

void as_upgrade(engine::Button& b) {
    b.normal_look = {UPGRADE_FILL, engine::theme::text_light, UPGRADE_BORDER};
    b.pressed_look = {UPGRADE_BORDER, engine::theme::text_light, UPGRADE_BORDER};
}

void as_assign(engine::Button& b) {
    b.normal_look = {ASSIGN_FILL, engine::theme::text_light, ASSIGN_BORDER};
    b.pressed_look = {ASSIGN_BORDER, engine::theme::text_light, ASSIGN_BORDER};
}

std::string crop_title(const std::string& plant_ID) {
    std::string s = plant_ID;
    // Drops a one-character prefix if something follows it; a bare "c_" becomes "C ".
    if (s.size() > 2 && s[1] == '_') s = s.substr(2);
    for (char& c : s)
        if (c == '_') c = ' ';
    // toupper is undefined for a negative char, hence the unsigned char.
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

}  // namespace UI::menu_parts
