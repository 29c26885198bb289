/*
 * Gives a node a rectangle at its global position, answers hit tests from it when the control is
 * visible and takes taps, and marks the tree dirty when the size changes.
 */
#include "engine/controls/Control.h"

namespace engine {

Control::Control(std::string name, Vec2 size) : Node(std::move(name)), size_(size) {}

void Control::set_size(Vec2 size) {
    if (size_ == size) return;
    size_ = size;
    changed();
}

Rect Control::global_rect() const {
    return local_rect().translated(global_position());
}

bool Control::hit_test(Vec2 global_point) const {
    return takes_taps() && is_visible_in_tree() && global_rect().contains(global_point);
}

bool Control::on_tap(Vec2) {
    return blocks_taps;
}

void Control::changed() {
    if (tree()) tree()->mark_dirty();
}

}  // namespace engine
