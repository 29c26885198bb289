#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Platform.h"

namespace sim {

// The driver's sound output: nothing is heard, every effect is remembered in order
// so a script can check what the player would have heard.
class RecordingAudio : public engine::AudioSink {
public:
    void play_effect(std::string_view name) override { effects_.emplace_back(name); }
    void play_music() override { music_ = true; }
    void stop_music() override { music_ = false; }
    bool music_playing() const override { return music_; }

    const std::vector<std::string>& effects() const { return effects_; }
    void clear() { effects_.clear(); }

private:
    std::vector<std::string> effects_;
    bool music_ = false;
};

}  // namespace sim
