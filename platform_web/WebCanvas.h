#pragma once
#include "engine/Canvas.h"
#include "platform/Letterbox.h"

namespace platform_web {

// The game's Canvas on the page's 2D canvas. The logical space is letterboxed onto the
// canvas's real pixels (the screen's density), so shapes, text and emoji are drawn at
// the size they are seen, never scaled up. Text and emoji come from the browser's fonts.
class WebCanvas : public engine::Canvas {
public:
    void set_letterbox(platform::Letterbox box) { box_ = box; }
    const platform::Letterbox& letterbox() const { return box_; }

    // A frame: the bars black and the logical space cleared to the ground, as on the desktop.
    void begin_frame();
    void end_frame();

    void clear(engine::Color color) override;
    void fill_rect(engine::Rect r, engine::Color color) override;
    void fill_rounded_rect(engine::Rect r, float radius, engine::Color color) override;
    void stroke_rect(engine::Rect r, float width, engine::Color color) override;
    void line(engine::Vec2 a, engine::Vec2 b, float width, engine::Color color) override;
    void fill_circle(engine::Vec2 center, float radius, engine::Color color) override;
    void text(std::string_view utf8, engine::Rect box, float size, engine::Color color,
              engine::HAlign h = engine::HAlign::Center, engine::VAlign v = engine::VAlign::Middle) override;
    void glyph(std::string_view emoji, engine::Rect box, std::uint8_t alpha = 255) override;
    engine::Vec2 measure_text(std::string_view utf8, float size) override;

private:
    platform::Letterbox box_;
};

}  // namespace platform_web
