#pragma once
#include <cstdint>
#include <string>

#include "Managers/WorldObjects.h"
#include "engine/Node.h"

namespace orvik {
class Game;
}

namespace orvik::Client_Worker_nodes {

// A worker's figure at its post: it stands about or walks along a short path there, and plays
// its work animation with the post's tool whenever the post does some work. It owns no game
// state; the zone managers tick it and take it away when the worker leaves.
class worker_node : public engine::Node, public WorkerFigure {
public:
    enum class STATE { IDDLE, WANDER, ACTION };
    static constexpr int STATE_TIMER_MIN = 1;
    static constexpr int STATE_TIMER_MAX = 4;
    static constexpr double WANDER_SPEED = 0.2;  // path lengths per second
    static constexpr double FARM_LENGTH = 0.9;   // seconds of the "farm" animation
    static constexpr float SIZE = 64;            // the figure's box
    static constexpr float TOOL_REACH = 14;      // how far the tool reaches over the figure's side

    explicit worker_node(Game& game);

    STATE state = STATE::IDDLE;
    int state_timer = 1;
    double wander_direction = WANDER_SPEED;
    double path_position = 0;  // 0 at one end of the path, 1 at the other
    bool facing_right = true;
    std::string look;       // the roster's picture for its level
    std::string animation;  // "iddle", "walk" or "farm"
    double anim_time = 0;   // seconds into the animation playing

    void init(int id, int p_ID, Zone z_ID, int w_level) override;
    void set_path(engine::Vec2 from, engine::Vec2 to) override;
    void on_timer() override;
    void action() override;
    // The "farm" animation's end: back to standing, a new state at the next tick.
    void farm_finished();
    // The registry entry of the tool of its post.
    const char* tool_entry() const;
    engine::Vec2 path_point() const;

    void ready() override;
    void process(double dt) override;
    void draw(engine::Canvas& canvas) override;
    std::string display_text() const override;

private:
    void choose_state();
    int roll(int n);  // 0 .. n-1

    Game& game_;
    engine::Vec2 from_{0, 0};
    engine::Vec2 to_{80, 0};
    std::uint64_t rng_ = 0;
};

}  // namespace orvik::Client_Worker_nodes
