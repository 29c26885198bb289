#pragma once
#include <string>

#include "engine/Node.h"

namespace UI {

// A short bubble over what the player tapped, for a tap that has nothing to do there: it says
// where the action is instead, then fades away. One at a time on each object.
class TapHint : public engine::Node {
public:
    static constexpr const char* NAME = "Tap_hint";
    static constexpr double SHOWN = 2.5;  // seconds, the last of which it fades
    static constexpr float TEXT_SIZE = 22;
    static constexpr const char* NOT_ENOUGH_MONEY = "Not enough money";

    // Shows `text` (lines split by '\n') centred over a thing of width `over_width` at the
    // parent's origin, kept inside the screen.
    static TapHint* show(engine::Node& parent, const std::string& text, float over_width,
                         int layer = DEFAULT_LAYER);
    static const int DEFAULT_LAYER;

    const std::string& text() const { return text_; }
    void process(double dt) override;
    void draw(engine::Canvas& canvas) override;
    std::string display_text() const override { return text_; }

private:
    TapHint(std::string text, float over_width, int layer);

    std::string text_;
    float over_width_;
    double age_ = 0;
};

}  // namespace UI
