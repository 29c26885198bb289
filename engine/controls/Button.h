#pragma once
#include <string>

#include "engine/Signal.h"
#include "engine/controls/Control.h"
#include "engine/controls/Theme.h"

namespace engine {

// A tappable button with a text and/or a glyph. A tap on a disabled button is taken
// (it does not fall through to what lies behind) but does nothing.
class Button : public Control {
public:
    explicit Button(std::string name = "Button", std::string text = {}, Vec2 size = theme::button_size);

    Signal<> pressed;

    const std::string& text() const { return text_; }
    void set_text(std::string text);
    const std::string& glyph() const { return glyph_; }
    void set_glyph(std::string glyph);
    bool disabled() const { return disabled_; }
    void set_disabled(bool disabled);

    struct Look {
        Color fill;
        Color text;
        Color border;
    };
    Look normal_look{theme::button_fill, theme::text_light, theme::button_border};
    Look pressed_look{theme::button_pressed, theme::text_light, theme::button_border};
    Look disabled_look{theme::button_disabled, theme::button_text_disabled, theme::button_disabled};
    float text_size = theme::button_text_size;
    // Where the text stands in the space beside the glyph.
    HAlign text_align = HAlign::Center;
    float corner_radius = theme::corner_radius;

    // The press a driver or a test makes: refused, with the reason, when the button
    // could not be tapped by a player (hidden, disabled or on its way out).
    bool press(std::string* why_not = nullptr);
    // Whether the pressed look is showing right now (it lingers briefly after a tap).
    bool showing_pressed() const { return flash_left_ > 0; }

    bool takes_taps() const override { return true; }
    bool on_tap(Vec2 global_point) override;
    void process(double dt) override;
    void draw(Canvas& canvas) override;
    std::string display_text() const override { return text_; }

private:
    const Look& current_look() const;
    void fire();

    std::string text_;
    std::string glyph_;
    bool disabled_ = false;
    double flash_left_ = 0;
};

}  // namespace engine
