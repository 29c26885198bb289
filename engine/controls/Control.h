#pragma once
#include <string>

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace engine {

// A screen element with a size. Its rectangle starts at its global position.
// A control answers taps only where it takes them (a button, or anything that blocks
// taps, such as the panel behind a modal); everything else lets taps through.
class Control : public Node {
public:
    explicit Control(std::string name = {}, Vec2 size = {});

    Vec2 size() const { return size_; }
    void set_size(Vec2 size);
    Rect local_rect() const { return {0, 0, size_.x, size_.y}; }
    Rect global_rect() const;

    // When set, a tap on this control goes no further down, even if nothing here uses it.
    bool blocks_taps = false;
    virtual bool takes_taps() const { return blocks_taps; }

    bool hit_test(Vec2 global_point) const override;
    bool on_tap(Vec2 global_point) override;

protected:
    // Something shown changed: ask for a redraw.
    void changed();

private:
    Vec2 size_;
};

}  // namespace engine
