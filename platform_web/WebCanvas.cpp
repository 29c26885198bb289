/*
 * Draws in logical coordinates by converting each shape through the letterbox and passing canvas
 * pixels to the page. Rectangles are snapped to whole pixels, while lines, circles and the boxes
 * of text and emoji keep their fractions. Calls that could show nothing, such as those with a zero
 * size or alpha, mostly end before reaching the page. The drawing belongs between begin_frame and
 * end_frame.
 */
#include "platform_web/WebCanvas.h"

#include <algorithm>
#include <cmath>

#include "platform/Background.h"
#include "platform/FrameBands.h"
#include "platform_web/JsBridge.h"

namespace platform_web {

namespace {

// Red lands in the top byte and alpha in the lowest: {255, 128, 0, 255} becomes 0xFF8000FF. Each
// channel is widened to unsigned before its shift, so a red of 128 or more does not run into a
// sign bit.
std::uint32_t packed(engine::Color c) {
    return std::uint32_t(c.r) << 24 | std::uint32_t(c.g) << 16 | std::uint32_t(c.b) << 8 | std::uint32_t(c.a);
}

// Rounds to the nearest whole size, never below 1: size 15 at scale 1.5 is 22.5 and gives 23.
int pixel_size_of(float size, float scale) {
    return std::max(1, int(std::lround(size * scale)));
}

// Edges on whole pixels, so panels side by side neither gap nor overlap and no edge is blurred.
struct PixelRect {
    int x, y, w, h;
};
// Both edges are rounded and the size is their difference. With x 10.4 and w 10.2 the edges fall
// on 10 and 21, so w is 11, and a neighbour starting at 20.6 also begins at 21. Rounding the width
// by itself would give 10 and leave a gap.
PixelRect whole_pixels(engine::Rect p) {
    int x0 = int(std::lround(p.x));
    int y0 = int(std::lround(p.y));
    return {x0, y0, int(std::lround(p.x + p.w)) - x0, int(std::lround(p.y + p.h)) - y0};
}

}  // namespace

void WebCanvas::begin_frame() {
    // Nothing is drawn on the bars: shapes reaching past the logical space are cut at its edge.
    PixelRect space =
        whole_pixels(box_.to_pixels({0, 0, float(engine::LOGICAL_WIDTH), float(engine::LOGICAL_HEIGHT)}));
    bool bars = box_.offset_x > 0 || box_.offset_y > 0;
    // This comes before clear(), whose fill is itself a drawing call inside the frame.
    orvik_js_begin_frame(bars ? 1 : 0, space.x, space.y, space.w, space.h);
    clear(platform::BACKGROUND);
}

void WebCanvas::end_frame() {
    orvik_js_end_frame();
}

void WebCanvas::clear(engine::Color color) {
    fill_rect({0, 0, float(engine::LOGICAL_WIDTH), float(engine::LOGICAL_HEIGHT)}, color);
}

void WebCanvas::fill_rect(engine::Rect r, engine::Color color) {
    if (r.w <= 0 || r.h <= 0 || color.a == 0) return;
    PixelRect p = whole_pixels(box_.to_pixels(r));
    // A thin shape can round to no pixels at all, and is then skipped.
    if (p.w > 0 && p.h > 0) orvik_js_fill_rect(p.x, p.y, p.w, p.h, packed(color));
}

void WebCanvas::fill_rounded_rect(engine::Rect r, float radius, engine::Color color) {
    if (r.w <= 0 || r.h <= 0 || color.a == 0) return;
    PixelRect p = whole_pixels(box_.to_pixels(r));
    // The radius stops at half the shorter side, where the corners meet.
    float rad = std::clamp(radius * box_.scale, 0.0f, float(std::min(p.w, p.h)) / 2);
    if (rad < 0.5f) {
        // Passes the logical r, not p, because fill_rect does its own conversion.
        fill_rect(r, color);
        return;
    }
    if (p.w > 0 && p.h > 0) orvik_js_fill_rounded_rect(p.x, p.y, p.w, p.h, rad, packed(color));
}

void WebCanvas::stroke_rect(engine::Rect r, float width, engine::Color color) {
    if (r.w <= 0 || r.h <= 0 || width <= 0) return;
    // The bands stay in logical units; fill_rect converts them and drops those that are empty or
    // transparent.
    for (const engine::Rect& band : platform::frame_bands(r, width)) fill_rect(band, color);
}

void WebCanvas::line(engine::Vec2 a, engine::Vec2 b, float width, engine::Color color) {
    if (color.a == 0) return;
    engine::Vec2 pa = box_.to_pixels(a);
    engine::Vec2 pb = box_.to_pixels(b);
    // At least one pixel wide, so thin lines survive a small scale.
    orvik_js_line(pa.x, pa.y, pb.x, pb.y, std::max(1.0f, width * box_.scale), packed(color));
}

void WebCanvas::fill_circle(engine::Vec2 center, float radius, engine::Color color) {
    float rad = radius * box_.scale;
    if (rad <= 0 || color.a == 0) return;
    engine::Vec2 c = box_.to_pixels(center);
    orvik_js_fill_circle(c.x, c.y, rad, packed(color));
}

void WebCanvas::text(std::string_view utf8, engine::Rect box, float size, engine::Color color,
                     engine::HAlign h, engine::VAlign v) {
    if (utf8.empty() || size <= 0 || box_.scale <= 0 || color.a == 0) return;
    engine::Rect p = box_.to_pixels(box);
    orvik_js_text(utf8.data(), int(utf8.size()), p.x, p.y, p.w, p.h, pixel_size_of(size, box_.scale),
                  packed(color), int(h), int(v));
}

void WebCanvas::glyph(std::string_view emoji, engine::Rect box, std::uint8_t alpha) {
    if (emoji.empty() || alpha == 0 || box_.scale <= 0 || box.w <= 0 || box.h <= 0) return;
    engine::Rect p = box_.to_pixels(box);
    orvik_js_glyph(emoji.data(), int(emoji.size()), p.x, p.y, p.w, p.h, alpha);
}

engine::Vec2 WebCanvas::measure_text(std::string_view utf8, float size) {
    if (utf8.empty() || size <= 0) return {0, 0};
    // Measured at the pixel size it is drawn at, so layouts fit what is really shown.
    float scale = box_.scale > 0 ? box_.scale : 1.0f;
    float out[2] = {0, 0};
    orvik_js_measure_text(utf8.data(), int(utf8.size()), pixel_size_of(size, scale), out);
    // Back to logical units: at scale 2, size 24 is measured at 48 pixels, and a width of 200
    // pixels is returned as 100.
    return {out[0] / scale, out[1] / scale};
}

}  // namespace platform_web
