#pragma once
#include <string>
#include <string_view>

#include "Managers/SoundManager.h"
#include "engine/Node.h"
#include "engine/Platform.h"

namespace UI {

// One effect's player object under the World. Asking it again while its sound plays
// starts the sound over: the sink replaces a playing effect of the same name.
class SoundPlayer : public engine::Node {
public:
    SoundPlayer(std::string name, std::string effect) : Node(std::move(name)), effect_(std::move(effect)) {}
    const std::string& effect() const { return effect_; }
    void play(engine::AudioSink& audio) { audio.play_effect(effect_); }

private:
    std::string effect_;
};

// The music's player object.
class MusicPlayer : public engine::Node {
public:
    MusicPlayer() : Node("bg_Music") {}
    void play(engine::AudioSink& audio) {
        audio.stop_music();  // playing always starts the loop from its beginning
        audio.play_music();
    }
    void stop(engine::AudioSink& audio) { audio.stop_music(); }
};

// Adds the music player and every effect player to the World.
void add_sound_players(engine::Node& world);

}  // namespace UI
