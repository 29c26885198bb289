#pragma once
#include <string>

#include "engine/controls/Control.h"
#include "engine/controls/Theme.h"

namespace engine {

// One line of text aligned in its rectangle. Lets taps through.
class Label : public Control {
public:
    explicit Label(std::string name = "Label", std::string text = {}, Vec2 size = theme::label_size);

    const std::string& text() const { return text_; }
    void set_text(std::string text);
    Color color() const { return color_; }
    void set_color(Color color);
    float font_size() const { return font_size_; }
    void set_font_size(float size);

    HAlign h_align = HAlign::Center;
    VAlign v_align = VAlign::Middle;
    // A text wider than the label is drawn smaller so it stays inside, down to the
    // smallest readable size.
    bool shrink_to_fit = true;

    void draw(Canvas& canvas) override;
    std::string display_text() const override { return text_; }

private:
    std::string text_;
    Color color_ = theme::text_dark;
    float font_size_ = theme::text_size;
};

}  // namespace engine
