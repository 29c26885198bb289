#pragma once
#include <string>

#include "engine/Signal.h"
#include "engine/controls/Button.h"
#include "engine/controls/Label.h"
#include "engine/controls/Panel.h"
#include "engine/controls/Picture.h"

// Small building blocks the screens share.
namespace UI {

// A full-screen dark background behind a screen. It takes every tap that misses the
// screen's controls, so nothing behind it answers, and tells the screen. Of screens
// stacked on each other only the top one's backdrop darkens: what is behind it is dimmed
// once, not darker with every screen.
class Backdrop : public engine::Panel {
public:
    static constexpr const char* GROUP = "backdrops";
    explicit Backdrop(std::string name, engine::Color fill);
    engine::Signal<> tapped;
    bool on_tap(engine::Vec2) override;
    void draw(engine::Canvas& canvas) override;
};

// Text on as many lines as its width needs, broken between words.
class TextBlock : public engine::Control {
public:
    TextBlock(std::string name, std::string text, engine::Vec2 size, float font_size, engine::Color color);
    const std::string& text() const { return text_; }
    void set_text(std::string text);
    void draw(engine::Canvas& canvas) override;
    std::string display_text() const override { return text_; }

private:
    std::string text_;
    float font_size_;
    engine::Color color_;
};

// A card on a screen: a rounded panel with a title bar.
engine::Panel* add_card(engine::Node& parent, const std::string& name, engine::Rect r,
                        const std::string& title);

engine::Button* add_button(engine::Node& parent, const std::string& name, const std::string& text,
                           engine::Rect r, const std::string& glyph = {});
engine::Label* add_label(engine::Node& parent, const std::string& name, const std::string& text,
                         engine::Rect r, float size, engine::Color color);
engine::Picture* add_picture(engine::Node& parent, const std::string& name, const std::string& glyph,
                             engine::Rect r);

}  // namespace UI
