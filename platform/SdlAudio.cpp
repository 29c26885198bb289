/*
 * Turns sound recipes into SDL_mixer chunks once, at construction, and afterwards only starts and
 * stops channels. open_ guards the mixer calls: without a device nothing is loaded, and the music
 * calls do no more than keep music_on_ up to date. Effects get the channels from 0 up and the
 * music the one after them.
 */
#include "platform/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/Log.h"
#include "platform/Synth.h"

namespace platform {

namespace {

constexpr int MUSIC_VOLUME = MIX_MAX_VOLUME / 3;

// The WAV image only has to live until Mix_LoadWAV_RW returns, since the chunk gets its own
// samples; the 1 makes that call close the stream. The caller owns the chunk.
Mix_Chunk* chunk_of(const SoundRecipe& recipe, int rate) {
    auto wav = wav_image(synthesise(recipe, rate), rate);
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), int(wav.size()));
    return rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
}

}  // namespace

std::vector<std::string> effect_names() {
    std::vector<std::string> names;
    for (const auto& r : effect_recipes()) names.push_back(r.name);
    return names;
}

SdlAudio::SdlAudio() {
    subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!subsystem_) {
        engine::log_line(std::string("audio: no sound system, playing silently: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        engine::log_line(std::string("audio: no audio device, playing silently: ") + Mix_GetError());
        return;
    }
    open_ = true;
    load_sounds();
}

SdlAudio::~SdlAudio() {
    if (open_) {
        // Channels are halted before their chunks are freed, so the mixer is not left reading
        // freed samples.
        Mix_HaltChannel(-1);
        for (auto& [name, effect] : effects_) Mix_FreeChunk(effect.second);
        if (music_) Mix_FreeChunk(music_);
        Mix_CloseAudio();
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::load_sounds() {
    int rate = 44100;
    Uint16 format = 0;
    int channels = 0;
    // The device may have opened at another rate than the one asked for, so the sounds are made at
    // the real one.
    Mix_QuerySpec(&rate, &format, &channels);
    const auto& recipes = effect_recipes();
    Mix_AllocateChannels(int(recipes.size()) + 1);
    int channel = 0;
    for (const auto& recipe : recipes) {
        Mix_Chunk* chunk = chunk_of(recipe, rate);
        if (!chunk) {
            engine::log_line("audio: cannot make the sound " + recipe.name + ": " + Mix_GetError());
            continue;
        }
        // The number moves on only for a chunk that was made, so a failed recipe leaves no gap.
        effects_[recipe.name] = {channel++, chunk};
    }
    music_channel_ = channel;
    music_ = chunk_of(music_recipe(), rate);
    if (!music_) engine::log_line(std::string("audio: cannot make the music: ") + Mix_GetError());
    Mix_Volume(music_channel_, MUSIC_VOLUME);
}

void SdlAudio::play_effect(std::string_view name) {
    if (!open_) return;
    auto it = effects_.find(name);
    if (it == effects_.end()) {
        if (unknown_logged_.emplace(name).second)
            engine::log_line("audio: no sound named " + std::string(name));
        return;
    }
    Mix_PlayChannel(it->second.first, it->second.second, 0);
}

void SdlAudio::play_music() {
    music_on_ = true;
    if (open_ && music_) Mix_PlayChannel(music_channel_, music_, -1);
}

void SdlAudio::stop_music() {
    music_on_ = false;
    if (open_) Mix_HaltChannel(music_channel_);
}

}  // namespace platform
