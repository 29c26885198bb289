/*
 * Plays one named animation at a time by turning elapsed seconds into a progress value for its
 * frame callback. play() resets the shared position and shows progress 0, then each advance() adds
 * time and asks the tree for another frame while playback continues. Callbacks may call back into
 * the player, so they run from copies and the play count is compared afterwards.
 */
#include "engine/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {

AnimationPlayer::AnimationPlayer(std::string name) : Node(std::move(name)) {}

void AnimationPlayer::add(std::string name, double length, FrameFn frame, EndFn on_end, bool loop) {
    // A NaN, infinite or negative length becomes 0, so a non-looping animation ends on its first
    // advance.
    if (!std::isfinite(length) || length < 0) length = 0;
    Entry e{std::move(name), length, std::move(frame), std::move(on_end), loop};
    // Replacing the playing animation keeps position_, so playback carries on from there with the
    // new length.
    if (Entry* old = find(e.name))
        *old = std::move(e);
    else
        entries_.push_back(std::move(e));
}

bool AnimationPlayer::has(std::string_view name) const {
    return find(name) != nullptr;
}

bool AnimationPlayer::play(std::string_view name) {
    const Entry* e = find(name);
    if (!e) {
        log_line("play: no animation \"" + std::string(name) + "\" in " + path());
        return false;
    }
    current_ = e->name;
    position_ = 0;
    playing_ = true;
    ++plays_;
    if (e->frame) {
        FrameFn frame = e->frame;  // the call may add animations and move the entries
        frame(0.0);
    }
    request_frames();
    return true;
}

void AnimationPlayer::stop() {
    playing_ = false;
}

void AnimationPlayer::process(double dt) {
    advance(dt);
}

void AnimationPlayer::advance(double dt) {
    if (!playing_) return;
    const Entry* e = find(current_);
    if (!e) {
        playing_ = false;
        return;
    }
    position_ += std::max(0.0, dt);
    const unsigned play_id = plays_;
    if (e->loop) {
        // Keeps the overshoot: length 2 at position 2.2 wraps to 0.2, progress 0.1.
        if (e->length > 0) position_ = std::fmod(position_, e->length);
        if (e->frame) {
            FrameFn frame = e->frame;
            frame(e->length > 0 ? position_ / e->length : 1.0);
        }
        if (play_id == plays_ && playing_) request_frames();
        return;
    }
    if (position_ < e->length) {
        if (e->frame) {
            FrameFn frame = e->frame;
            frame(position_ / e->length);
        }
        if (play_id == plays_ && playing_) request_frames();
        return;
    }
    // The end: the last frame exactly at 1, then the callback, which may start the next animation.
    position_ = e->length;
    // Cleared before the callbacks, so a play() made inside one stays in force.
    playing_ = false;
    std::string name = e->name;
    FrameFn frame = e->frame;
    EndFn on_end = e->on_end;
    if (frame) frame(1.0);
    if (tree()) tree()->mark_dirty();
    // Skipped when the last frame's callback called play(); the signal below is still emitted,
    // with the finished animation's name.
    if (on_end && play_id == plays_) on_end();
    animation_finished.emit(name);
}

AnimationPlayer::Entry* AnimationPlayer::find(std::string_view name) {
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [name](const Entry& e) { return e.name == name; });
    return it == entries_.end() ? nullptr : &*it;
}

const AnimationPlayer::Entry* AnimationPlayer::find(std::string_view name) const {
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [name](const Entry& e) { return e.name == name; });
    return it == entries_.end() ? nullptr : &*it;
}

void AnimationPlayer::request_frames() {
    if (!tree()) return;
    tree()->mark_dirty();
    tree()->request_animation_frame();
}

}  // namespace engine
