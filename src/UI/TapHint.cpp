/*
 * Shows a short text bubble above a tapped node and lets it fade. show creates the bubble as a
 * child of that node or restarts the one it has. process then ages it and frees it after SHOWN
 * seconds, while draw takes size, place and opacity from the text, the parent and the age.
 */
#include "UI/TapHint.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "UI/Layers.h"
#include "engine/Canvas.h"
#include "engine/Geometry.h"

namespace UI {

namespace {

// Keeps empty lines: "a\n" gives "a" and "", and an empty text gives one empty line.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        auto end = text.find('\n', start);
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return out;
        start = end + 1;
    }
}

constexpr float PAD = 14;
constexpr float LINE = TapHint::TEXT_SIZE * 1.3f;

}  // namespace

const int TapHint::DEFAULT_LAYER = layers::SIGNS;

TapHint::TapHint(std::string text, float over_width, int layer)
    : Node(NAME), text_(std::move(text)), over_width_(over_width) {
    set_layer(layer);
}

TapHint* TapHint::show(engine::Node& parent, const std::string& text, float over_width, int layer) {
    // A second tap shows the bubble afresh rather than a second one over it.
    for (const auto& child : parent.children())
        if (auto* shown = dynamic_cast<TapHint*>(child.get()); shown && !shown->is_queued_for_deletion()) {
            shown->text_ = text;
            // Restarts the full showing time. Width and layer stay those of the first call.
            shown->age_ = 0;
            return shown;
        }
    return static_cast<TapHint*>(
        parent.add_child(std::unique_ptr<TapHint>(new TapHint(text, over_width, layer))));
}

void TapHint::process(double dt) {
    age_ += dt;
    if (age_ >= SHOWN) {
        queue_free();
        return;
    }
    // Asks for another frame so the fade keeps being drawn.
    if (tree()) tree()->request_animation_frame();
}

void TapHint::draw(engine::Canvas& canvas) {
    const auto lines = lines_of(text_);
    float w = 0;
    for (const auto& l : lines) w = std::max(w, canvas.measure_text(l, TEXT_SIZE).x);
    w += 2 * PAD;
    const float h = lines.size() * LINE + 2 * PAD - 8;
    const engine::Vec2 g = global_position();
    // Above the tapped thing, centred on it, never past the screen's sides.
    const float x = std::clamp(g.x + over_width_ / 2 - w / 2, 8.0f, engine::LOGICAL_WIDTH - 8 - w);
    const float y = std::max(8.0f, g.y - h + 6);
    // Stays at 1 until the last second: with 0.5 seconds left the alpha is 122.
    const double fade = std::clamp((SHOWN - age_) / 1.0, 0.0, 1.0);
    const auto a = static_cast<std::uint8_t>(245 * fade);
    canvas.fill_rounded_rect({x - 2, y - 2, w + 4, h + 4}, 16, {90, 60, 30, a});
    canvas.fill_rounded_rect({x, y, w, h}, 14, {255, 250, 236, a});
    float ly = y + PAD - 4;
    for (const auto& l : lines) {
        canvas.text(l, {x, ly, w, LINE}, TEXT_SIZE, {60, 40, 24, a});
        ly += LINE;
    }
}

}  // namespace UI
