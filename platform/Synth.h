#pragma once
#include <string>
#include <vector>

namespace platform {

// The game ships no sound files: every effect and the music are made at start-up from
// a few enveloped waves.
enum class Wave { Sine, Triangle, Square, Noise };

// One enveloped tone: a quick rise, then a fall to silence at its end. The frequency
// glides from `from_hz` to `to_hz`; for noise, `from_hz` is the brightness (a low-pass).
struct Voice {
    Wave wave = Wave::Sine;
    float from_hz = 440;
    float to_hz = 440;
    float start = 0;  // seconds into the sound
    float duration = 0.1f;
    float gain = 0.3f;
};

struct SoundRecipe {
    std::string name;
    std::vector<Voice> voices;
    // Length of the sound in seconds; 0 means until the last voice ends.
    float length = 0;
};

// Every effect the game asks for by name.
const std::vector<SoundRecipe>& effect_recipes();
// The gentle music loop; its length is one bar line so it repeats seamlessly.
const SoundRecipe& music_recipe();

// Mono samples in [-1, 1] at `rate` samples a second. Peaks are brought under 0.9 so
// voices that overlap never clip.
std::vector<float> synthesise(const SoundRecipe& recipe, int rate);

// The samples as a 16-bit mono WAV file image, which the mixer converts to the device format.
std::vector<unsigned char> wav_image(const std::vector<float>& samples, int rate);

}  // namespace platform
