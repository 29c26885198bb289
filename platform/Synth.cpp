/*
 * Makes sound effects and a short tune from arithmetic alone, without sample files. Recipes list
 * voices, each a wave with a start and end frequency, a start time, a duration and a gain.
 * synthesise mixes a recipe's voices into one float buffer and tames its peak, and wav_image packs
 * such a buffer as a 16-bit mono WAV in memory. Both must be given the same rate, or the sound
 * plays at the wrong pitch and speed.
 */
#include "platform/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace platform {

namespace {

constexpr float TWO_PI = 2 * std::numbers::pi_v<float>;
// Seconds of linear fade-in. Triangle and square waves begin at full height, so without it each
// voice would start with a click.
constexpr float ATTACK = 0.004f;

// Equal temperament: twelve semitones double the frequency, so 12 gives 880 Hz and 3 gives about
// 523 Hz.
float note(int semitones_from_a4) {
    return 440.0f * std::pow(2.0f, float(semitones_from_a4) / 12.0f);
}

// Note numbers relative to A4 for the music.
constexpr int C3 = -21, F2 = -28, G2 = -26, A2 = -24, C5 = 3, D5 = 5, E5 = 7, G5 = 10, A5 = 12, C6 = 15;

Voice tone(Wave w, float from, float to, float start, float dur, float gain) {
    return {w, from, to, start, dur, gain};
}
Voice sine(float hz, float start, float dur, float gain) {
    return tone(Wave::Sine, hz, hz, start, dur, gain);
}
Voice tri(float hz, float start, float dur, float gain) {
    return tone(Wave::Triangle, hz, hz, start, dur, gain);
}
// Noise has no pitch: the brightness travels in the frequency fields, and add_voice reads from_hz
// as a low-pass cutoff.
Voice noise(float brightness, float start, float dur, float gain) {
    return tone(Wave::Noise, brightness, brightness, start, dur, gain);
}

// A burst of noise over a falling thud, then a duller, quieter burst 50 ms later. With 1200 and
// 140 the thud sinks to 84 Hz and the second burst is cut off at 840 Hz.
std::vector<Voice> shovel(float brightness, float thud_hz) {
    return {noise(brightness, 0, 0.14f, 0.55f), tone(Wave::Sine, thud_hz, thud_hz * 0.6f, 0, 0.12f, 0.4f),
            noise(brightness * 0.7f, 0.05f, 0.1f, 0.25f)};
}

std::vector<SoundRecipe> make_effects() {
    return {
        {"click", {tone(Wave::Sine, 1800, 1200, 0, 0.035f, 0.5f)}},
        {"coin", {tri(988, 0, 0.08f, 0.4f), tri(1319, 0.07f, 0.28f, 0.4f)}},
        {"deny",
         {tone(Wave::Square, 220, 190, 0, 0.12f, 0.18f), tone(Wave::Square, 185, 150, 0.13f, 0.18f, 0.18f)}},
        {"levelup",
         {tri(note(C5), 0, 0.12f, 0.35f), tri(note(E5), 0.09f, 0.12f, 0.35f),
          tri(note(G5), 0.18f, 0.12f, 0.35f), tri(note(C6), 0.27f, 0.45f, 0.4f),
          sine(note(C6) * 2, 0.27f, 0.4f, 0.1f)}},
        {"achievement",
         {sine(note(G5), 0, 0.6f, 0.3f), sine(note(G5 + 4), 0.06f, 0.6f, 0.25f),
          sine(note(G5 + 7), 0.12f, 0.7f, 0.25f)}},
        {"build",
         {noise(500, 0, 0.07f, 0.6f), tone(Wave::Square, 120, 90, 0, 0.06f, 0.15f),
          noise(500, 0.16f, 0.07f, 0.6f), tone(Wave::Square, 130, 95, 0.16f, 0.06f, 0.15f)}},
        {"travel",
         {tone(Wave::Sine, 300, 700, 0, 0.5f, 0.35f), tone(Wave::Triangle, 450, 1050, 0.05f, 0.45f, 0.15f)}},
        {"gather",
         {tone(Wave::Triangle, 660, 990, 0, 0.12f, 0.35f),
          tone(Wave::Triangle, 880, 1320, 0.08f, 0.14f, 0.3f)}},
        {"anvil",
         {sine(1200, 0, 0.5f, 0.3f), sine(1810, 0, 0.4f, 0.2f), sine(2650, 0, 0.3f, 0.15f),
          noise(4000, 0, 0.02f, 0.3f)}},
        {"chest_tap", {noise(1500, 0, 0.05f, 0.5f), tone(Wave::Sine, 320, 260, 0, 0.09f, 0.35f)}},
        {"chest_open",
         {noise(1200, 0, 0.08f, 0.4f), tri(note(E5), 0.05f, 0.15f, 0.3f), tri(note(A5), 0.12f, 0.18f, 0.3f),
          sine(note(C6) * 2, 0.2f, 0.4f, 0.12f), sine(note(E5) * 4, 0.26f, 0.35f, 0.08f)}},
        {"zeppelin",
         {tone(Wave::Sine, 95, 70, 0, 1.1f, 0.45f), tone(Wave::Triangle, 190, 150, 0, 1.0f, 0.15f)}},
        {"horse",
         {noise(2500, 0, 0.04f, 0.5f), sine(520, 0, 0.04f, 0.2f), noise(2000, 0.12f, 0.04f, 0.45f),
          sine(460, 0.12f, 0.04f, 0.2f), noise(2500, 0.32f, 0.04f, 0.5f), sine(520, 0.32f, 0.04f, 0.2f),
          noise(2000, 0.44f, 0.04f, 0.45f), sine(460, 0.44f, 0.04f, 0.2f)}},
        {"minecart",
         {noise(700, 0, 0.7f, 0.5f), tone(Wave::Square, 70, 60, 0, 0.7f, 0.08f),
          sine(1500, 0.1f, 0.3f, 0.06f)}},
        {"wrench",
         {noise(3000, 0, 0.04f, 0.45f), sine(2200, 0, 0.05f, 0.15f), noise(3000, 0.09f, 0.04f, 0.45f),
          sine(2300, 0.09f, 0.05f, 0.15f), noise(3000, 0.18f, 0.04f, 0.45f),
          sine(2400, 0.18f, 0.05f, 0.15f)}},
        {"shovel_1", shovel(1200, 140)},
        {"shovel_2", shovel(950, 120)},
        {"shovel_3", shovel(1500, 160)},
    };
}

SoundRecipe make_music() {
    // Sixteen beats at 120 beats a minute, a pentatonic tune over a slow bass.
    constexpr float BEAT = 0.5f;
    const int tune[16] = {C5, E5, G5, E5, D5, G5, A5, G5, E5, D5, C5, D5, E5, G5, D5, C5};
    const int bass[4] = {C3, A2, F2, G2};
    // The length is fixed at eight seconds because the last note fades out 25 ms earlier; a length
    // taken from the voices would cut the final beat short.
    SoundRecipe music{"music", {}, 16 * BEAT};
    for (int i = 0; i < 16; ++i)
        music.voices.push_back(tri(note(tune[i]), float(i) * BEAT, BEAT * 0.95f, 0.16f));
    // Each bass note holds four beats, with a faint octave above it for the first two.
    for (int i = 0; i < 4; ++i) {
        music.voices.push_back(sine(note(bass[i]), float(i) * 4 * BEAT, 4 * BEAT * 0.98f, 0.22f));
        music.voices.push_back(sine(note(bass[i] + 12), float(i) * 4 * BEAT, 2 * BEAT, 0.06f));
    }
    return music;
}

// Deterministic noise, so every start of the game sounds the same.
struct NoiseSource {
    std::uint32_t state = 0x1234567u;
    float next() {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits, divided by 2^23, span 0 to just under 2; subtracting 1 centres them on
        // zero.
        return float(state >> 8) / float(1u << 23) - 1.0f;
    }
};

// Adds one voice to what is already in the buffer, so voices may overlap. A negative start counts
// as zero, and whatever runs past the end of the buffer is dropped.
void add_voice(const Voice& v, int rate, std::vector<float>& out) {
    if (v.duration <= 0 || rate <= 0) return;
    auto first = std::size_t(std::max(0.0f, v.start) * float(rate));
    auto count = std::size_t(v.duration * float(rate));
    // Seeded anew for each voice, so a voice sounds the same whatever was mixed before it.
    NoiseSource random;
    float phase = 0;
    float filtered = 0;
    // Coefficient of a one-pole low-pass filter: the higher the cutoff, the closer it gets to 1
    // and the more treble passes. At 44100 samples a second, 500 Hz gives about 0.07.
    float lowpass = 1.0f - std::exp(-TWO_PI * std::max(1.0f, v.from_hz) / float(rate));
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        float t = float(i) / float(rate);
        float along = t / v.duration;
        // The squared fade reaches zero at the voice's end, so it stops without a click. Halfway
        // through a 0.1 s voice the ramp is long done and the level is 0.25.
        float env = std::min(1.0f, t / ATTACK) * (1.0f - along) * (1.0f - along);
        float hz = v.from_hz + (v.to_hz - v.from_hz) * along;
        float s = 0;
        switch (v.wave) {
            case Wave::Sine:
                s = std::sin(phase);
                break;
            case Wave::Triangle:
                s = 2.0f * std::fabs(2.0f * (phase / TWO_PI) - 1.0f) - 1.0f;
                break;
            case Wave::Square:
                s = phase < TWO_PI / 2 ? 1.0f : -1.0f;
                break;
            case Wave::Noise:
                filtered += lowpass * (random.next() - filtered);
                // Filtering takes much of the noise's level away; the factor brings some back.
                s = filtered * 2.5f;
                break;
        }
        out[first + i] += s * env * v.gain;
        // The phase is accumulated rather than computed from the time, so a gliding frequency
        // bends the wave without jumps.
        phase += TWO_PI * hz / float(rate);
        if (phase >= TWO_PI) phase -= TWO_PI;
    }
}

}  // namespace

const std::vector<SoundRecipe>& effect_recipes() {
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<SoundRecipe> effects = make_effects();
    return effects;
}

const SoundRecipe& music_recipe() {
    static const SoundRecipe music = make_music();
    return music;
}

std::vector<float> synthesise(const SoundRecipe& recipe, int rate) {
    float length = recipe.length;
    // Without a length of its own a recipe lasts until its latest voice ends: "coin" runs 0.07 +
    // 0.28 = 0.35 s.
    if (length <= 0)
        for (const auto& v : recipe.voices) length = std::max(length, v.start + v.duration);
    if (rate <= 0 || length <= 0) return {};
    std::vector<float> out(std::size_t(length * float(rate)), 0.0f);
    for (const auto& v : recipe.voices) add_voice(v, rate, out);
    float peak = 0;
    for (float s : out) peak = std::max(peak, std::fabs(s));
    // Only loud mixes are scaled, as a whole, which keeps the balance between voices; a peak of
    // 1.2 multiplies every sample by 0.75. Quieter ones keep their level.
    if (peak > 0.9f)
        for (float& s : out) s *= 0.9f / peak;
    return out;
}

std::vector<unsigned char> wav_image(const std::vector<float>& samples, int rate) {
    constexpr std::size_t HEADER = 44;
    const auto data_size = std::uint32_t(samples.size() * 2);
    std::vector<unsigned char> wav(HEADER + data_size);
    std::size_t at = 0;
    // Writes the low bytes first, as WAV wants, whatever the machine's byte order.
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) wav[at++] = (unsigned char)(v >> (8 * i));
    };
    auto tag = [&](const char(&s)[5]) {
        for (int i = 0; i < 4; ++i) wav[at++] = (unsigned char)s[i];
    };
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 header bytes plus the
    // samples.
    put(36 + data_size, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(std::uint32_t(rate), 4);
    put(std::uint32_t(rate) * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(data_size, 4);
    // Clamping comes before the conversion, since a value beyond 1 would wrap round in sixteen
    // bits. Full scale becomes 32767 or -32767.
    for (float s : samples)
        put(std::uint16_t(std::int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))), 2);
    return wav;
}

}  // namespace platform
