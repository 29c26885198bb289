// Drawing and timing of the small objects that ride on plots.
#include <algorithm>
#include <cmath>

#include "Managers/Global.h"
#include "Plot_nodes/Building_for_plots.h"
#include "Plot_nodes/Plot_Progress_Bar.h"
#include "Plot_nodes/flying_item.h"
#include "Plot_nodes/plotNode.h"
#include "Plot_nodes/warnings/crop_ready.h"

namespace orvik {

namespace Plot_nodes {

std::string Building_for_plots::countdown() const {
    const plotData* p = plot_.record();
    // BUILDED is the state in which the timer runs here; a missing record or another state gives
    // the empty text that makes draw leave out the pill.
    if (!p || p->plot_state != PLOT_STATE::BUILDED) return {};
    return Global::form_timer_string(p->build_time);
}

void Building_for_plots::draw(engine::Canvas& canvas) {
    engine::Vec2 g = global_position();
    engine::Rect box{g.x, g.y, size, size};
    canvas.fill_rounded_rect(box, 16, {206, 170, 112, 255});
    // Planks laid out on the site.
    for (int i = 0; i < 3; ++i)
        canvas.fill_rounded_rect({g.x + 14, g.y + 22 + i * 16.0f, size - 28, 10}, 4, {170, 124, 70, 255});
    // Striped barriers at the front.
    for (int i = 0; i < 6; ++i)
        canvas.fill_rect({g.x + 10 + i * 23.0f, g.y + size - 18, 12, 10},
                         i % 2 ? engine::Color{40, 40, 40, 255} : engine::Color{246, 196, 40, 255});
    canvas.glyph("🚧", {g.x + size / 2 - 34, g.y + 30, 68, 60});
    if (const std::string label = countdown(); !label.empty()) {
        engine::Rect pill{g.x + 22, g.y + 92, size - 44, 36};
        canvas.fill_rounded_rect(pill, 18, {30, 24, 18, 220});
        canvas.text(label, pill, 26, {255, 255, 255, 255});
    }
}

void warnings::crop_ready::process(double dt) {
    phase += dt;
    // Starting again from zero keeps the phase bounded however long the warning stays up.
    if (phase > 1000) phase = 0;
    // Each step asks for the next frame, so the hopping goes on for as long as the node is in a
    // tree.
    if (tree()) tree()->request_animation_frame();
}

void warnings::crop_ready::draw(engine::Canvas& canvas) {
    engine::Vec2 g = global_position();
    // The absolute sine gives a bounce between 0 and 12 units that never dips below the resting
    // place; it is subtracted from y to move the bubble up.
    float lift = static_cast<float>(std::fabs(std::sin(phase * 4.0)) * 12.0);
    // A speech bubble with a tail pointing at the crop.
    canvas.fill_circle({g.x + 14, g.y + 56 - lift / 2}, 6, {255, 255, 255, 240});
    canvas.fill_circle({g.x + 30, g.y + 30 - lift}, 30, {120, 60, 20, 120});
    canvas.fill_circle({g.x + 28, g.y + 28 - lift}, 28, {255, 255, 255, 245});
    canvas.glyph("❗", {g.x + 8, g.y + 8 - lift, 40, 40});
}

}  // namespace Plot_nodes

namespace UI {

void Plot_Progress_Bar::set_val(double cur_val, double max_val) {
    // With a maximum of 100, a value of 98.9 is still shown and 99 removes the bar. The early
    // return leaves the old numbers in place, and a maximum of 1 or less removes the bar even at
    // value 0.
    if (cur_val >= max_val - 1) {
        queue_free();
        return;
    }
    max_value = max_val;
    value = cur_val;
    if (tree()) tree()->mark_dirty();
}

void Plot_Progress_Bar::draw(engine::Canvas& canvas) {
    engine::Vec2 g = global_position();
    canvas.fill_rounded_rect({g.x - 2, g.y - 2, width + 4, 22}, 11, {255, 255, 255, 230});
    canvas.fill_rounded_rect({g.x, g.y, width, 18}, 9, {40, 34, 28, 230});
    // A maximum of zero reads as an empty bar instead of dividing by zero; the clamps below keep
    // the fill inside its track.
    double f = max_value > 0 ? value / max_value : 0;
    if (f < 0) f = 0;
    if (f > 1) f = 1;
    float w = static_cast<float>((width - 4) * f);
    // A small fill is widened to 14, its own height, so the rounded ends keep their shape: at
    // width 130 and 5 percent, 6.3 becomes 14. Nothing is drawn at zero.
    if (w > 0) canvas.fill_rounded_rect({g.x + 2, g.y + 2, std::max(w, 14.0f), 14}, 7, {112, 214, 84, 255});
}

std::string Plot_Progress_Bar::display_text() const {
    // Rounds down, so 98.9 reads as 98 and progress is not overstated.
    auto whole = [](double v) { return std::to_string(static_cast<long long>(std::floor(v))); };
    return whole(value) + "/" + whole(max_value);
}

}  // namespace UI

namespace Items {

flying_item::flying_item(std::string tex, int direction, engine::Vec2 dest)
    : Node("flying_item"), texture(std::move(tex)), destination(dest), direction_(direction) {
    animation = direction == 1 ? "init_anim (left)" : direction == 2 ? "init_anim (right)" : "init_anim";
    position = {55, 40};
}

// Switches process from the opening hop to the flight; process calls it itself once the hop's time
// is up.
void flying_item::change_anim() {
    set_to_fly = true;
    animation = "flying_anim";
}

void flying_item::process(double dt) {
    // Once queued for deletion, the item neither moves nor asks for more frames.
    if (is_queued_for_deletion()) return;
    if (tree()) tree()->request_animation_frame();
    if (!set_to_fly) {
        // The opening hop, to the left or right of the plot by direction.
        anim_time_ += dt;
        float side = direction_ == 1 ? -1.0f : direction_ == 2 ? 1.0f : 0.0f;
        // Each frame adds its share of the hop, so the whole comes to about 60 units sideways and
        // 90 up, whatever the frame rate.
        position = position + engine::Vec2{side * 60.0f, -90.0f} * static_cast<float>(dt / INIT_ANIM_LENGTH);
        if (anim_time_ >= INIT_ANIM_LENGTH) change_anim();
        return;
    }
    engine::Vec2 g = global_position();
    // The step is a fraction of the gap still left, so the item slows as it nears its goal.
    // Destination is a global point, hence the comparison with the global position.
    engine::Vec2 step = (destination - g) * static_cast<float>(SMOOTH_SPEED * dt);
    // A long frame must not overshoot the shop.
    if (SMOOTH_SPEED * dt >= 1.0) step = destination - g;
    position = position + step;
    // Measured again after the move. Easing only creeps towards the goal, so being within 6 units
    // on both axes counts as arrival.
    engine::Vec2 left = destination - global_position();
    if (std::fabs(left.x) < 6 && std::fabs(left.y) < 6) destroy_self();
}

void flying_item::draw(engine::Canvas& canvas) {
    engine::Vec2 g = global_position();
    // A soft halo keeps the good readable over any ground.
    canvas.fill_circle({g.x + 26, g.y + 26}, 30, {255, 255, 255, 110});
    if (texture.empty())
        canvas.fill_circle({g.x + 26, g.y + 26}, 18, {250, 220, 90, 255});
    else
        canvas.glyph(texture, {g.x + 2, g.y + 2, 48, 48});
}

}  // namespace Items

}  // namespace orvik
