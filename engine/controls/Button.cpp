/*
 * Turns taps and scripted presses into one `pressed` signal and draws the button's face. press()
 * and on_tap() make their own checks and then share fire(), which starts a short flash before it
 * emits. process() counts the flash down, asking for frames until it ends, and draw() picks its
 * colours and the face's position from the flash and the disabled flag.
 */
#include "engine/controls/Button.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {
namespace {
constexpr double PRESS_FLASH_SECONDS = 0.12;

// The first ancestor (or the node itself) that hides it, or nullptr when it is shown.
const Node* hiding_node(const Node& node) {
    // Starts at the node itself, so a hidden button is named before any hidden ancestor.
    for (const Node* n = &node; n; n = n->parent())
        if (!n->visible()) return n;
    return nullptr;
}
}  // namespace

Button::Button(std::string name, std::string text, Vec2 size)
    : Control(std::move(name), size), text_(std::move(text)) {}

void Button::set_text(std::string text) {
    if (text_ == text) return;
    text_ = std::move(text);
    changed();
}

void Button::set_glyph(std::string glyph) {
    if (glyph_ == glyph) return;
    glyph_ = std::move(glyph);
    changed();
}

void Button::set_disabled(bool disabled) {
    if (disabled_ == disabled) return;
    disabled_ = disabled;
    changed();
}

// Only the first reason that applies is reported, hidden before disabled before being removed.
// `why_not` is written only on a refusal, so a caller's string keeps its old content after a press
// that works.
bool Button::press(std::string* why_not) {
    std::string reason;
    if (const Node* h = hiding_node(*this))
        reason = h == this ? path() + " is hidden" : path() + " is hidden by " + h->path();
    else if (disabled_)
        reason = path() + " is disabled";
    else if (signals_muted())
        reason = path() + " is being removed";
    if (!reason.empty()) {
        log_line("press refused: " + reason);
        if (why_not) *why_not = reason;
        return false;
    }
    fire();
    return true;
}

bool Button::on_tap(Vec2) {
    if (!disabled_ && !signals_muted()) fire();
    return true;
}

void Button::fire() {
    // A press during a flash restarts it at full length.
    flash_left_ = PRESS_FLASH_SECONDS;
    changed();
    if (tree()) tree()->request_animation_frame();
    // Last: a handler may close the screen this button is on.
    pressed.emit();
}

void Button::process(double dt) {
    if (flash_left_ <= 0) return;
    flash_left_ -= dt;
    if (flash_left_ <= 0) {
        flash_left_ = 0;
        // Redraws once more at the end so the normal look comes back.
        changed();
    } else if (tree()) {
        tree()->request_animation_frame();
    }
}

const Button::Look& Button::current_look() const {
    // Disabled wins over a flash still running.
    if (disabled_) return disabled_look;
    return showing_pressed() ? pressed_look : normal_look;
}

void Button::draw(Canvas& canvas) {
    const Look& look = current_look();
    Rect r = global_rect();
    // A darker lip under the face makes it read as something to press; pressed, the face sinks onto it.
    float lip = showing_pressed() || disabled_ ? 0.0f : std::min(6.0f, r.h * 0.08f);
    canvas.fill_rounded_rect(r, corner_radius, look.border);
    // With a height of 96 the lip is 6: the face spans 3 to 87 at rest and 3 pixels lower at the
    // top, 6 to 93, when pressed.
    Rect face{r.x + 3, r.y + 3 + (lip > 0 ? 0 : 3), r.w - 6, r.h - 6 - lip - (lip > 0 ? 0 : 3)};
    canvas.fill_rounded_rect(face, std::max(0.0f, corner_radius - 3), look.fill);

    Rect content{face.x + 12, face.y, face.w - 24, face.h};
    if (!glyph_.empty() && !text_.empty()) {
        // Limited by width too, so the glyph leaves at least 60% of the content width for the gap
        // and the text.
        float g = std::min(content.h * 0.8f, content.w * 0.4f);
        canvas.glyph(glyph_, {content.x, content.y + (content.h - g) / 2, g, g}, disabled_ ? 140 : 255);
        content = {content.x + g + 8, content.y, content.w - g - 8, content.h};
    } else if (!glyph_.empty()) {
        float g = std::min(content.h, content.w) * 0.8f;
        Vec2 c = content.center();
        canvas.glyph(glyph_, {c.x - g / 2, c.y - g / 2, g, g}, disabled_ ? 140 : 255);
    }
    if (!text_.empty()) {
        // Shrink a long text to fit rather than let it spill over the edge.
        float size = text_size;
        float w = canvas.measure_text(text_, size).x;
        // At size 34, a text 420 wide in a space of 210 would scale to 17 and is held at the
        // minimum of 20. A text_size already below the minimum is kept, not raised.
        if (w > content.w && w > 0)
            size = std::max(std::min(size, theme::min_text_size), size * content.w / w);
        canvas.text(text_, content, size, look.text, text_align, VAlign::Middle);
    }
}

}  // namespace engine
