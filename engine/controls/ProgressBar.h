#pragma once
#include <string>

#include "engine/controls/Control.h"
#include "engine/controls/Theme.h"

namespace engine {

// A horizontal bar filled by value between min_value and max_value. Lets taps through.
class ProgressBar : public Control {
public:
    explicit ProgressBar(std::string name = "ProgressBar", Vec2 size = {240, 28});

    double min_value() const { return min_; }
    double max_value() const { return max_; }
    double value() const { return value_; }
    void set_range(double min_value, double max_value);
    void set_max(double max_value) { set_range(min_, max_value); }
    // Kept within the range, so a countdown that overshoots never draws past the ends.
    void set_value(double value);
    // 0..1; 0 when the range is empty.
    double ratio() const;

    Color fill_color = theme::bar_fill;
    Color back_color = theme::bar_back;
    // Shows the percentage on the bar (and as the bar's text).
    bool show_percentage = false;

    void draw(Canvas& canvas) override;
    std::string display_text() const override;

private:
    double min_ = 0;
    double max_ = 100;
    double value_ = 0;
};

}  // namespace engine
