#pragma once
#include <string_view>

#include "engine/Geometry.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// Abstract drawing in the 720 x 1280 portrait logical space. The SDL canvas draws
// for real; RecordingCanvas keeps a list of what was drawn for tests.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void clear(Color color) = 0;
    virtual void fill_rect(Rect r, Color color) = 0;
    virtual void fill_rounded_rect(Rect r, float radius, Color color) = 0;
    virtual void stroke_rect(Rect r, float width, Color color) = 0;
    virtual void line(Vec2 a, Vec2 b, float width, Color color) = 0;
    virtual void fill_circle(Vec2 center, float radius, Color color) = 0;
    // UTF-8 text of the given pixel size, aligned inside `box`.
    virtual void text(std::string_view utf8, Rect box, float size, Color color, HAlign h = HAlign::Center,
                      VAlign v = VAlign::Middle) = 0;
    // A colour emoji picture scaled to fit `box`, keeping its aspect; `alpha` 0..255.
    virtual void glyph(std::string_view emoji, Rect box, std::uint8_t alpha = 255) = 0;
    // Width and height of a line of text at that size.
    virtual Vec2 measure_text(std::string_view utf8, float size) = 0;
};

// Whatever draws a whole frame of the logical space (the scene tree, the app), so the window
// and the screenshots take either.
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void draw(Canvas& canvas) = 0;
};

}  // namespace engine
