/*
 * Animates a worker at its post as a small state machine. on_timer() counts down and lets
 * choose_state() pick standing or walking, action() interrupts either with the work animation and
 * a tool, and process() moves the walker and ends the work through farm_finished(). draw() derives
 * the bobbing from anim_time, which restarts at each change of state. The random choices come from
 * rng_, seeded in init(), so init() belongs before the node enters the tree and ready() makes the
 * first choice.
 */
#include "Workers/worker_node.h"

#include <cmath>

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/LevelChanger.h"
#include "Managers/SoundManager.h"
#include "Managers/UiPrefabs.h"
#include "Managers/WorkersManager.h"
#include "Workers/WorkerTool.h"

namespace orvik::Client_Worker_nodes {

namespace {
// One step of SplitMix64: the state advances by a fixed odd constant and a copy of it is
// scrambled, so even a zero seed gives a varied sequence.
std::uint64_t splitmix(std::uint64_t& s) {
    std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

worker_node::worker_node(Game& game) : Node("worker_node"), game_(game) {
    add_to_group(WORKERS_GROUP);
}

void worker_node::init(int id, int p_ID, Zone z_ID, int w_level) {
    w_ID = id;
    plot_ID = p_ID;
    zone_ID = z_ID;
    worker_level = w_level;
    set_name("worker_" + std::to_string(id));
    if (const c_worker* w = game_.WorkersManager->get_worker_by_id(z_ID, id)) look = w->look(w_level);
    // Its own walk: the same under a fixed seed, different for each worker and post.
    rng_ = game_.services().seed ^ (static_cast<std::uint64_t>(id) << 32) ^
           (static_cast<std::uint64_t>(p_ID) << 8) ^ static_cast<std::uint64_t>(z_ID);
}

void worker_node::set_path(engine::Vec2 from, engine::Vec2 to) {
    from_ = from;
    to_ = to;
    position = path_point();
}

engine::Vec2 worker_node::path_point() const {
    const auto t = static_cast<float>(path_position);
    return {from_.x + (to_.x - from_.x) * t, from_.y + (to_.y - from_.y) * t};
}

int worker_node::roll(int n) {
    // n must be above zero, since it is the divisor.
    return static_cast<int>(splitmix(rng_) % static_cast<std::uint64_t>(n));
}

void worker_node::choose_state() {
    // The + 1 makes the upper bound reachable: 1 + roll(4) gives 1 to 4 ticks.
    state_timer = STATE_TIMER_MIN + roll(STATE_TIMER_MAX - STATE_TIMER_MIN + 1);
    if (roll(2) == 0) {
        state = STATE::IDDLE;
        animation = "iddle";
    } else {
        state = STATE::WANDER;
        animation = "walk";
        wander_direction = roll(2) == 0 ? WANDER_SPEED : -WANDER_SPEED;
        facing_right = wander_direction > 0;
    }
    anim_time = 0;
    if (tree()) tree()->mark_dirty();
}

void worker_node::ready() {
    choose_state();
}

void worker_node::on_timer() {
    // Work is not cut short by a tick; process() ends it by its own clock.
    if (state == STATE::ACTION) return;
    state_timer -= 1;
    if (state_timer <= 0) choose_state();
}

const char* worker_node::tool_entry() const {
    if (plot_ID == Global::PLOT_COMPOST) return "worker_fork";
    if (plot_ID == Global::PLOT_FACTORY) return "worker_wrench";
    return "worker_shovel";
}

void worker_node::action() {
    // Work in a zone nobody looks at goes unseen and unheard.
    if (zone_ID != game_.LevelChanger->current_zone) return;
    state = STATE::ACTION;
    animation = "farm";
    anim_time = 0;
    // One tool in the hand: a swing still going gives way to the new one.
    for (const auto& child : children())
        if (dynamic_cast<WorkerTool*>(child.get())) child->queue_free();
    auto made = game_.UiPrefabs->instance(tool_entry());
    if (auto* tool = dynamic_cast<WorkerTool*>(made.get())) {
        // The tool is held in the hand away from the way the figure faces, beside the figure
        // and clear of its face and its level badge.
        tool->mirrored = facing_right;
        // The tool overlaps the figure by 14 on either side: mirrored it spans 50 to 90 of the 64
        // wide box, otherwise -26 to 14.
        const float x = tool->mirrored ? SIZE - TOOL_REACH : TOOL_REACH - WorkerTool::SIZE;
        tool->position = {x, SIZE * 0.1f};
        add_child(std::move(made));
    }
    if (plot_ID == Global::PLOT_FACTORY)
        game_.SoundManager->play_wrench_sound();
    else
        game_.SoundManager->play_shov_sound();
    if (tree()) tree()->request_animation_frame();
}

void worker_node::farm_finished() {
    // The next on_timer() takes this to 0 and so chooses a new state at once.
    state_timer = 1;
    state = STATE::IDDLE;
    animation = "iddle";
    anim_time = 0;
}

void worker_node::process(double dt) {
    anim_time += dt;
    if (state == STATE::WANDER) {
        path_position += wander_direction * dt;
        // At 0.2 path lengths a second a full crossing takes 5 seconds. Clamping to the end before
        // turning makes the next step lead inwards; a position left beyond the end could turn the
        // walker again and again.
        if (path_position >= 1) {
            path_position = 1;
            wander_direction = -wander_direction;
        } else if (path_position <= 0) {
            path_position = 0;
            wander_direction = -wander_direction;
        }
        facing_right = wander_direction > 0;
        position = path_point();
    } else if (state == STATE::ACTION && anim_time >= FARM_LENGTH) {
        // FARM_LENGTH is 0.9 s against the tool's 0.8 s, so the swing is over before the figure
        // stands again.
        farm_finished();
    }
    // The figure is never quite still; only shown zones draw it.
    if (tree() && is_visible_in_tree()) tree()->request_animation_frame();
}

void worker_node::draw(engine::Canvas& canvas) {
    const engine::Vec2 g = global_position();
    const auto t = static_cast<float>(anim_time);
    float lift = 0;
    float squash = 0;
    if (state == STATE::WANDER) lift = std::fabs(std::sin(t * 9.0f)) * 6;
    if (state == STATE::ACTION) squash = std::fabs(std::sin(t * 10.0f)) * 8;
    if (state == STATE::IDDLE) lift = (std::sin(t * 2.5f) + 1) * 1.5f;
    canvas.fill_circle({g.x + SIZE / 2, g.y + SIZE - 2}, SIZE * 0.3f, {0, 0, 0, 60});
    // A squash moves the top down and shortens the height by the same amount, so the feet stay
    // put: with 8 the glyph starts at y + 8, is 56 high and still ends at y + 64.
    canvas.glyph(look, {g.x, g.y - lift + squash, SIZE, SIZE - squash});
    // Its level in a small badge at its feet.
    const engine::Vec2 c{g.x + SIZE - 8, g.y + SIZE - 10};
    canvas.fill_circle(c, 12, {64, 132, 204, 255});
    canvas.text(std::to_string(worker_level), {c.x - 12, c.y - 12, 24, 24}, 20, {255, 255, 255, 255});
}

std::string worker_node::display_text() const {
    return look + " lvl." + std::to_string(worker_level) + " " + animation;
}

}  // namespace orvik::Client_Worker_nodes
