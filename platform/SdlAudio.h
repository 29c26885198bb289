#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Platform.h"

struct Mix_Chunk;

namespace platform {

// The names of every effect the platform can play.
std::vector<std::string> effect_names();

// Sound through SDL_mixer. The effects and the music are synthesised when it opens.
// Without an audio device it stays silent and says so once; the game never notices.
// Each effect has a channel of its own, so asking again restarts it instead of
// piling copies on top of each other.
class SdlAudio : public engine::AudioSink {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Whether sound really comes out.
    bool has_device() const { return open_; }

    void play_effect(std::string_view name) override;
    void play_music() override;
    void stop_music() override;
    bool music_playing() const override { return music_on_; }

private:
    void load_sounds();

    bool subsystem_ = false;
    bool open_ = false;
    bool music_on_ = false;
    int music_channel_ = 0;
    // Effect name -> its channel and chunk.
    std::map<std::string, std::pair<int, Mix_Chunk*>, std::less<>> effects_;
    Mix_Chunk* music_ = nullptr;
    std::set<std::string, std::less<>> unknown_logged_;
};

}  // namespace platform
