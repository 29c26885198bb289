#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Signal.h"

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutBack };
// Maps progress 0..1 to eased progress (OutBack overshoots a little past 1 before settling).
double ease(Ease curve, double t);

float lerp(float a, float b, double t);
Vec2 lerp(Vec2 a, Vec2 b, double t);
Color lerp(Color a, Color b, double t);

// Moves values from a start to an end over a time, all tracks side by side; when the
// last track ends it calls `on_finished` and emits `finished`. Runs while in a tree.
class Tween : public Node {
public:
    explicit Tween(std::string name = "Tween");

    // The general track: `apply` receives the eased progress each frame, ending at exactly 1.
    void add_track(std::function<void(double eased)> apply, double duration, Ease curve = Ease::Linear,
                   double delay = 0);
    // Tracks that write a value the caller owns; it must outlive the tween (a tween is
    // usually a child of the node it animates, which makes that so).
    void animate(float* target, float from, float to, double duration, Ease curve = Ease::Linear,
                 double delay = 0);
    void animate(Vec2* target, Vec2 from, Vec2 to, double duration, Ease curve = Ease::Linear,
                 double delay = 0);

    bool is_active() const { return !tracks_.empty(); }
    // Drops every track where it stands; nothing is called.
    void stop();
    // Jumps every track to its end and finishes as if the time had passed.
    void finish_now();

    Signal<> finished;
    std::function<void()> on_finished;

    void process(double dt) override;

private:
    struct Track {
        std::function<void(double)> apply;
        double duration;
        double delay;
        Ease curve;
        double elapsed = 0;
    };
    void advance(double dt);
    void complete();

    std::vector<Track> tracks_;
    int generation_ = 0;  // bumped by stop and finish_now, so a running advance notices
};

}  // namespace engine
