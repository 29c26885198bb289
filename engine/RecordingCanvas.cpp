/*
 * Turns drawing calls into a list of records kept in drawing order, which the query methods scan
 * from the front. Each drawing method appends one Call, with its geometry reduced to a single Rect
 * and its radius, stroke width or text size in the shared `size` field. Records pile up from frame
 * to frame until `reset` empties the list, since `clear` merely adds a record of its own.
 */
#include "engine/RecordingCanvas.h"

#include <algorithm>

namespace engine {

Vec2 approximate_text_size(std::string_view utf8, float size) {
    std::size_t points = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so the two bytes of "é"
    // count once and at size 20 measure 11 by 24.
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++points;
    return {static_cast<float>(points) * size * 0.55f, size * 1.2f};
}

std::vector<std::string> RecordingCanvas::texts() const {
    std::vector<std::string> out;
    for (const auto& c : calls)
        if (c.kind == Kind::Text) out.push_back(c.text);
    return out;
}

bool RecordingCanvas::has_text(std::string_view fragment) const {
    return find_text(fragment) != nullptr;
}

// The pointer leads into `calls`, so a later drawing call or `reset` can leave it dangling. An
// empty fragment matches the first text call.
const RecordingCanvas::Call* RecordingCanvas::find_text(std::string_view fragment) const {
    for (const auto& c : calls)
        if (c.kind == Kind::Text && c.text.find(fragment) != std::string::npos) return &c;
    return nullptr;
}

std::vector<std::string> RecordingCanvas::glyphs() const {
    std::vector<std::string> out;
    for (const auto& c : calls)
        if (c.kind == Kind::Glyph) out.push_back(c.text);
    return out;
}

bool RecordingCanvas::has_glyph(std::string_view glyph) const {
    return std::any_of(calls.begin(), calls.end(),
                       [&](const Call& c) { return c.kind == Kind::Glyph && c.text == glyph; });
}

std::size_t RecordingCanvas::count(Kind kind) const {
    return static_cast<std::size_t>(
        std::count_if(calls.begin(), calls.end(), [kind](const Call& c) { return c.kind == kind; }));
}

void RecordingCanvas::clear(Color color) {
    calls.push_back({Kind::Clear, {0, 0, LOGICAL_WIDTH, LOGICAL_HEIGHT}, {}, color});
}

void RecordingCanvas::fill_rect(Rect r, Color color) {
    calls.push_back({Kind::FillRect, r, {}, color});
}

void RecordingCanvas::fill_rounded_rect(Rect r, float radius, Color color) {
    calls.push_back({Kind::RoundedRect, r, {}, color, radius});
}

void RecordingCanvas::stroke_rect(Rect r, float width, Color color) {
    calls.push_back({Kind::StrokeRect, r, {}, color, width});
}

void RecordingCanvas::line(Vec2 a, Vec2 b, float width, Color color) {
    // The end point is stored as an offset, so width or height may be negative: (10,10) to (4,30)
    // gives -6 and 20.
    calls.push_back({Kind::Line, {a.x, a.y, b.x - a.x, b.y - a.y}, {}, color, width});
}

void RecordingCanvas::fill_circle(Vec2 center, float radius, Color color) {
    calls.push_back(
        {Kind::Circle, {center.x - radius, center.y - radius, 2 * radius, 2 * radius}, {}, color, radius});
}

void RecordingCanvas::text(std::string_view utf8, Rect box, float size, Color color, HAlign h, VAlign v) {
    calls.push_back({Kind::Text, box, std::string(utf8), color, size, 255, h, v});
}

void RecordingCanvas::glyph(std::string_view emoji, Rect box, std::uint8_t alpha) {
    calls.push_back({Kind::Glyph, box, std::string(emoji), {255, 255, 255, alpha}, 0, alpha});
}

}  // namespace engine
