#pragma once
#include <cstdint>
#include <string>

#include "engine/controls/Control.h"

namespace engine {

// A glyph picture fitted into its rectangle. Lets taps through.
class Picture : public Control {
public:
    explicit Picture(std::string name = "Picture", std::string glyph = {}, Vec2 size = {96, 96});

    const std::string& glyph() const { return glyph_; }
    void set_glyph(std::string glyph);
    std::uint8_t alpha() const { return alpha_; }
    void set_alpha(std::uint8_t alpha);

    void draw(Canvas& canvas) override;
    // The glyph is what this shows, so the driver's listing names it.
    std::string display_text() const override { return glyph_; }

private:
    std::string glyph_;
    std::uint8_t alpha_ = 255;
};

}  // namespace engine
