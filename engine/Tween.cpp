/*
 * Runs timed tracks side by side, each turning elapsed seconds into eased progress and handing it
 * to a callback; the animate overloads are callbacks that write a blended value through a pointer.
 * A step goes through advance(), which moves the tracks out of the member before calling them and
 * puts the unfinished ones back afterwards. stop() bumps a counter that advance() compares after
 * each callback, so a callback can cut the run short. While tracks remain and the node is in a
 * tree, further frames are requested.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>

namespace engine {

double ease(Ease curve, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (curve) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // Two half parabolas that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
            return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3);
        case Ease::OutBack: {
            constexpr double c1 = 1.70158;
            constexpr double c3 = c1 + 1;
            // Goes past 1 before the end: t = 0.5 already gives about 1.088.
            return 1 + c3 * std::pow(t - 1, 3) + c1 * std::pow(t - 1, 2);
        }
    }
    return t;
}

float lerp(float a, float b, double t) {
    return static_cast<float>(a + (b - a) * t);
}
Vec2 lerp(Vec2 a, Vec2 b, double t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
}
Color lerp(Color a, Color b, double t) {
    auto ch = [t](std::uint8_t x, std::uint8_t y) {
        // The difference is taken as int, so a falling channel works: 200 to 100 at 0.25 gives
        // 175. The clamp matters for OutBack, whose overshoot would otherwise wrap the byte.
        return static_cast<std::uint8_t>(std::clamp(std::lround(x + (y - x) * t), 0L, 255L));
    };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

Tween::Tween(std::string name) : Node(std::move(name)) {}

void Tween::add_track(std::function<void(double)> apply, double duration, Ease curve, double delay) {
    if (!apply) return;
    tracks_.push_back({std::move(apply), std::max(0.0, duration), std::max(0.0, delay), curve});
    if (tree()) tree()->request_animation_frame();
}

void Tween::animate(float* target, float from, float to, double duration, Ease curve, double delay) {
    if (!target) return;
    add_track([target, from, to](double e) { *target = lerp(from, to, e); }, duration, curve, delay);
}

void Tween::animate(Vec2* target, Vec2 from, Vec2 to, double duration, Ease curve, double delay) {
    if (!target) return;
    add_track([target, from, to](double e) { *target = lerp(from, to, e); }, duration, curve, delay);
}

void Tween::stop() {
    tracks_.clear();
    ++generation_;
}

void Tween::finish_now() {
    if (tracks_.empty()) return;
    // Taken out first, so a track added by one of these callbacks lands in the emptied member and
    // stays to run.
    auto tracks = std::move(tracks_);
    tracks_.clear();
    ++generation_;
    for (auto& t : tracks) t.apply(1.0);
    complete();
}

void Tween::process(double dt) {
    advance(dt);
}

void Tween::advance(double dt) {
    if (tracks_.empty()) return;
    // Work on our own copy: a track or the finish may add tracks, stop, or free this tween.
    auto tracks = std::move(tracks_);
    tracks_.clear();
    const int generation = generation_;
    std::vector<Track> still_running;
    for (auto& t : tracks) {
        t.elapsed += dt;
        // Time since the delay ran out; while it is negative the track is not applied, so its
        // target keeps the value it has.
        double run = t.elapsed - t.delay;
        if (run < 0) {
            still_running.push_back(std::move(t));
            continue;
        }
        // A zero duration is done at once, so the division below never sees it. With delay 0.5,
        // duration 0.4 and elapsed 0.6, run is 0.1 and progress 0.25.
        bool done = run >= t.duration;
        t.apply(done ? 1.0 : ease(t.curve, run / t.duration));
        if (!done) still_running.push_back(std::move(t));
        if (generation_ != generation) break;
    }
    // Stopped (or finished) from inside a track: what was running is dropped.
    if (generation_ != generation) {
        still_running.clear();
        if (tree() && !tracks_.empty()) tree()->request_animation_frame();
        return;
    }
    // Tracks added while running go after the ones already there.
    still_running.insert(still_running.end(), std::make_move_iterator(tracks_.begin()),
                         std::make_move_iterator(tracks_.end()));
    tracks_ = std::move(still_running);
    if (tree()) {
        tree()->mark_dirty();
        if (!tracks_.empty()) tree()->request_animation_frame();
    }
    if (tracks_.empty()) complete();
}

void Tween::complete() {
    if (on_finished) {
        auto fn = on_finished;  // the callback may replace itself
        fn();
    }
    finished.emit();
}

}  // namespace engine
