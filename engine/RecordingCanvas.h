#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Canvas.h"

namespace engine {

// Text width by rule of thumb (a DejaVu Sans letter is about 0.55 of its size wide), for
// canvases that have no font. Counts code points, not bytes, so accents and emoji count once.
Vec2 approximate_text_size(std::string_view utf8, float size);

// Draws nothing: for running frames headless when nobody looks.
class NullCanvas : public Canvas {
public:
    void clear(Color) override {}
    void fill_rect(Rect, Color) override {}
    void fill_rounded_rect(Rect, float, Color) override {}
    void stroke_rect(Rect, float, Color) override {}
    void line(Vec2, Vec2, float, Color) override {}
    void fill_circle(Vec2, float, Color) override {}
    void text(std::string_view, Rect, float, Color, HAlign, VAlign) override {}
    void glyph(std::string_view, Rect, std::uint8_t) override {}
    Vec2 measure_text(std::string_view utf8, float size) override {
        return approximate_text_size(utf8, size);
    }
};

// Keeps every drawing call, so a test can read what a screen shows.
class RecordingCanvas : public Canvas {
public:
    enum class Kind { Clear, FillRect, RoundedRect, StrokeRect, Line, Circle, Text, Glyph };
    struct Call {
        Kind kind;
        Rect rect;  // the box, the rectangle, the circle's bounds, or the line's end points as x,y to x+w,y+h
        std::string text;  // the text or the glyph
        Color color;
        float size = 0;  // text size, stroke width, radius
        std::uint8_t alpha = 255;
        HAlign h = HAlign::Center;
        VAlign v = VAlign::Middle;
    };

    std::vector<Call> calls;

    void reset() { calls.clear(); }
    // Every text drawn, in drawing order.
    std::vector<std::string> texts() const;
    // Whether some drawn text contains `fragment`.
    bool has_text(std::string_view fragment) const;
    // Every glyph drawn, in drawing order.
    std::vector<std::string> glyphs() const;
    bool has_glyph(std::string_view glyph) const;
    // The first text call containing `fragment`, or nullptr.
    const Call* find_text(std::string_view fragment) const;
    std::size_t count(Kind kind) const;

    void clear(Color color) override;
    void fill_rect(Rect r, Color color) override;
    void fill_rounded_rect(Rect r, float radius, Color color) override;
    void stroke_rect(Rect r, float width, Color color) override;
    void line(Vec2 a, Vec2 b, float width, Color color) override;
    void fill_circle(Vec2 center, float radius, Color color) override;
    void text(std::string_view utf8, Rect box, float size, Color color, HAlign h = HAlign::Center,
              VAlign v = VAlign::Middle) override;
    void glyph(std::string_view emoji, Rect box, std::uint8_t alpha = 255) override;
    Vec2 measure_text(std::string_view utf8, float size) override {
        return approximate_text_size(utf8, size);
    }
};

}  // namespace engine
