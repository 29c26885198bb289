#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"
#include "engine/Signal.h"
#include "engine/Tween.h"

namespace engine {

// Named animations of fixed length, one playing at a time. Each frame the playing one
// gets its progress t in 0..1; when it reaches its end (and does not loop) its end
// callback runs, then `animation_finished` is emitted with its name. Runs while in a tree.
class AnimationPlayer : public Node {
public:
    using FrameFn = std::function<void(double t)>;
    using EndFn = std::function<void()>;

    explicit AnimationPlayer(std::string name = "AnimationPlayer");

    // Adding a name again replaces that animation.
    void add(std::string name, double length, FrameFn frame, EndFn on_end = {}, bool loop = false);
    bool has(std::string_view name) const;
    // Starts the animation from its beginning (again, if it was already playing).
    // Unknown names are logged and refused.
    bool play(std::string_view name);
    // Stops where it is; the end callback does not run.
    void stop();
    bool is_playing() const { return playing_; }
    // The animation playing, or the last one played; empty before any.
    const std::string& current() const { return current_; }
    double position() const { return position_; }

    Signal<std::string> animation_finished;

    void process(double dt) override;
    // Moves the playing animation on by dt seconds (what process does each frame).
    void advance(double dt);

private:
    struct Entry {
        std::string name;
        double length;
        FrameFn frame;
        EndFn on_end;
        bool loop;
    };
    Entry* find(std::string_view name);
    const Entry* find(std::string_view name) const;
    void request_frames();

    std::vector<Entry> entries_;
    std::string current_;
    double position_ = 0;
    bool playing_ = false;
    unsigned plays_ = 0;  // counts play() calls, so a callback that starts another is noticed
};

}  // namespace engine
