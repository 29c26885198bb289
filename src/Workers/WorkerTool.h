#pragma once
#include <string>

#include "engine/Node.h"

namespace orvik {
class Game;
}

namespace orvik::Client_Worker_nodes {

// The tool in a worker's hand while it works: a shovel on a plot, a fork at the heap, a wrench
// at the factory. It plays its "action" swing as soon as it enters the world and takes itself
// away at the swing's end.
class WorkerTool : public engine::Node {
public:
    static constexpr double ACTION_LENGTH = 0.8;
    static constexpr float SIZE = 40;

    WorkerTool(std::string name, std::string glyph);

    std::string glyph;
    bool mirrored = false;
    std::string animation;  // "action" while it swings
    double anim_time = 0;

    void destroy_self() { queue_free(); }

    void ready() override;
    void process(double dt) override;
    void draw(engine::Canvas& canvas) override;
    std::string display_text() const override { return glyph; }
};

// The three tools' templates: Client_Worker_nodes/Shovel, fork and Wrench.
struct Shovel : WorkerTool {
    explicit Shovel(Game&) : WorkerTool("Shovel", "⛏️") {}
};
struct fork : WorkerTool {
    explicit fork(Game&) : WorkerTool("fork", "🔱") {}
};
struct Wrench : WorkerTool {
    explicit Wrench(Game&) : WorkerTool("Wrench", "🔧") {}
};

}  // namespace orvik::Client_Worker_nodes
