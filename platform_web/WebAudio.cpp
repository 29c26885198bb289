/*
 * Builds the sounds once a sample rate is known and hands them to the page by name. Until then
 * play_music and stop_music only record the wish in music_on_, which ready() acts on.
 */
#include "platform_web/WebAudio.h"

#include "engine/Log.h"
#include "platform/Synth.h"
#include "platform_web/JsBridge.h"

namespace platform_web {

namespace {

// The music's own name on the page's side; no effect is called so.
constexpr std::string_view MUSIC = "music";

void add_sound(std::string_view name, const platform::SoundRecipe& recipe, int rate) {
    auto samples = platform::synthesise(recipe, rate);
    orvik_js_audio_add(name.data(), int(name.size()), samples.data(), int(samples.size()), rate);
}

}  // namespace

void WebAudio::ready(int rate) {
    // Later calls do nothing, so the sounds are added once; a rate of zero or less leaves the way
    // open for another call.
    if (ready_ || rate <= 0) return;
    ready_ = true;
    for (const auto& recipe : platform::effect_recipes()) {
        add_sound(recipe.name, recipe, rate);
        effects_.insert(recipe.name);
    }
    add_sound(MUSIC, platform::music_recipe(), rate);
    if (music_on_) orvik_js_audio_music(1);
}

void WebAudio::play_effect(std::string_view name) {
    if (!ready_) return;
    if (!effects_.contains(name)) {
        // emplace reports true only for a name new to the set, so each missing sound is logged
        // once.
        if (unknown_logged_.emplace(name).second)
            engine::log_line("audio: no sound named " + std::string(name));
        return;
    }
    orvik_js_audio_play(name.data(), int(name.size()));
}

void WebAudio::play_music() {
    music_on_ = true;
    if (ready_) orvik_js_audio_music(1);
}

void WebAudio::stop_music() {
    music_on_ = false;
    if (ready_) orvik_js_audio_music(0);
}

}  // namespace platform_web
