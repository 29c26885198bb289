/*
 * Plain value types for positions, rectangles and colours in the logical space, whose operations
 * return new values and leave their operands unchanged.
 */
#pragma once
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float k) const { return {x * k, y * k}; }
    bool operator==(const Vec2&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    // The right and bottom edges are outside: with x 0 and w 10, 0 is in and 10 is not, so
    // adjoining rectangles never share a point. A zero width or height contains nothing.
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    Vec2 center() const { return {x + w / 2, y + h / 2}; }
    Rect translated(Vec2 d) const { return {x + d.x, y + d.y, w, h}; }
    bool operator==(const Rect&) const = default;
};

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    bool operator==(const Color&) const = default;
};

// The portrait logical space everything is laid out in; the platform scales it to the window.
inline constexpr int LOGICAL_WIDTH = 720;
inline constexpr int LOGICAL_HEIGHT = 1280;

}  // namespace engine
