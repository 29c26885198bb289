#pragma once
#include <set>
#include <string>

#include "engine/Platform.h"

namespace platform_web {

// Sound through Web Audio: the same synthesised effects and music as the desktop. Browsers
// allow sound only after the first tap, so the sounds are made then (at the browser's rate)
// and effects asked for before that are not heard. The music plays from then on if it is on.
class WebAudio : public engine::AudioSink {
public:
    // The browser allows sound now; `rate` is its sample rate.
    void ready(int rate);

    void play_effect(std::string_view name) override;
    void play_music() override;
    void stop_music() override;
    bool music_playing() const override { return music_on_; }

private:
    bool ready_ = false;
    bool music_on_ = false;
    std::set<std::string, std::less<>> effects_;
    std::set<std::string, std::less<>> unknown_logged_;
};

}  // namespace platform_web
