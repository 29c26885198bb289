/*
 * Provides the backdrop, the wrapped text and the add_ helpers from which screens put together
 * their layouts. The helpers create a child under the given parent, place it by a rectangle in the
 * parent's coordinates and return it for further settings. The backdrops find each other through a
 * shared group, which lets a stack of screens darken what is behind it just once. TextBlock breaks
 * its lines anew on every draw.
 */
#include "UI/Widgets.h"

#include <vector>

#include "UI/Style.h"

namespace UI {

Backdrop::Backdrop(std::string name, engine::Color fill)
    : Panel(std::move(name), {engine::LOGICAL_WIDTH, engine::LOGICAL_HEIGHT}, fill) {
    border_width = 0;
    corner_radius = 0;
    blocks_taps = true;
    add_to_group(GROUP);
}

// Returning true marks the tap as handled; whoever connected to the signal decides what it means.
bool Backdrop::on_tap(engine::Vec2) {
    tapped.emit();
    return true;
}

void Backdrop::draw(engine::Canvas& canvas) {
    // Outside a tree there are no other backdrops to compare with, so it simply paints itself.
    if (tree()) {
        const auto all = tree()->get_nodes_in_group(GROUP);
        // Walks from the end of the group to the last visible backdrop, the one taken as topmost.
        // Hidden ones are skipped, so a hidden screen does not stop the one under it from
        // darkening.
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if ((*it)->is_visible_in_tree()) {
                if (*it != this) return;  // a screen over this one dims for both
                break;
            }
    }
    Panel::draw(canvas);
}

TextBlock::TextBlock(std::string name, std::string text, engine::Vec2 size, float font_size,
                     engine::Color color)
    : Control(std::move(name), size), text_(std::move(text)), font_size_(font_size), color_(color) {}

void TextBlock::set_text(std::string text) {
    // The same text again does not count as a change.
    if (text == text_) return;
    text_ = std::move(text);
    changed();
}

void TextBlock::draw(engine::Canvas& canvas) {
    engine::Rect r = global_rect();
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    // Takes one word per turn and closes the line when the next word would pass the width. The <=
    // lets an empty text through once: it yields an empty word and no line.
    while (start <= text_.size()) {
        auto end = text_.find(' ', start);
        std::string word = text_.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string wider = line.empty() ? word : line + " " + word;
        // A first word is accepted whatever its width, so a word wider than the box gets a line of
        // its own and sticks out, not split.
        if (!line.empty() && canvas.measure_text(wider, font_size_).x > r.w) {
            lines.push_back(line);
            line = word;
        } else {
            line = wider;
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (!line.empty()) lines.push_back(line);
    float line_h = font_size_ * 1.3f;
    // Centres the lines in the height. Three lines at size 32 take 3 * 41.6 = 124.8, so in a box
    // 190 high they start 32.6 down; lines taller than the box spill over equally above and below.
    float y = r.y + (r.h - line_h * static_cast<float>(lines.size())) / 2;
    for (const auto& l : lines) {
        canvas.text(l, {r.x, y, r.w, line_h}, font_size_, color_);
        y += line_h;
    }
}

engine::Panel* add_card(engine::Node& parent, const std::string& name, engine::Rect r,
                        const std::string& title) {
    auto* card = parent.make_child<engine::Panel>(name, engine::Vec2{r.w, r.h});
    card->position = {r.x, r.y};
    // A tap on the card itself is for the card, not for the background behind it.
    card->blocks_taps = true;
    // An empty title leaves a card without a bar. The bar keeps 12 free on each side, hence the
    // width less 24.
    if (!title.empty()) {
        auto* bar =
            card->make_child<engine::Panel>("Title_bar", engine::Vec2{r.w - 24, 72}, style::title_bar);
        bar->position = {12, 12};
        bar->border_width = 0;
        auto* label = bar->make_child<engine::Label>("Title", title, engine::Vec2{r.w - 24, 72});
        label->set_color(engine::theme::text_light);
        label->set_font_size(38);
    }
    return card;
}

engine::Button* add_button(engine::Node& parent, const std::string& name, const std::string& text,
                           engine::Rect r, const std::string& glyph) {
    auto* b = parent.make_child<engine::Button>(name, text, engine::Vec2{r.w, r.h});
    b->position = {r.x, r.y};
    if (!glyph.empty()) b->set_glyph(glyph);
    return b;
}

engine::Label* add_label(engine::Node& parent, const std::string& name, const std::string& text,
                         engine::Rect r, float size, engine::Color color) {
    auto* l = parent.make_child<engine::Label>(name, text, engine::Vec2{r.w, r.h});
    l->position = {r.x, r.y};
    l->set_font_size(size);
    l->set_color(color);
    return l;
}

engine::Picture* add_picture(engine::Node& parent, const std::string& name, const std::string& glyph,
                             engine::Rect r) {
    auto* p = parent.make_child<engine::Picture>(name, glyph, engine::Vec2{r.w, r.h});
    p->position = {r.x, r.y};
    return p;
}

}  // namespace UI
