// Synthesised sound: every effect the game names exists, and no sound device is no failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "UI/SoundPlayers.h"
#include "engine/Log.h"
#include "platform/EnvGuard.h"
#include "platform/SdlAudio.h"
#include "platform/Synth.h"

namespace {

// The music is added to the effects and held to the same limits: a peak above 0.05 and at most
// 0.9, with 1e-4 allowed for rounding. At 22050 samples a second, the length must stay under ten
// seconds.
TEST(Synth, EveryEffectIsAudibleAndNeverClips) {
    auto recipes = platform::effect_recipes();
    recipes.push_back(platform::music_recipe());
    for (const auto& r : recipes) {
        auto samples = platform::synthesise(r, 22050);
        ASSERT_FALSE(samples.empty()) << r.name;
        float peak = 0;
        for (float s : samples) peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.05f) << r.name << " is silent";
        EXPECT_LE(peak, 0.9f + 1e-4f) << r.name << " clips";
        EXPECT_LT(samples.size(), std::size_t(22050 * 10)) << r.name << " is too long for an effect";
    }
}

TEST(Synth, TheMusicLoopsWithoutAClick) {
    auto samples = platform::synthesise(platform::music_recipe(), 22050);
    ASSERT_GT(samples.size(), std::size_t(22050 * 3)) << "a loop of a few seconds";
    // Every voice has faded out before the loop starts over.
    EXPECT_LT(std::fabs(samples.back()), 0.01f);
    // Both ends are within 0.01 of zero, so the jump from the last sample back to the first is
    // below 0.02.
    EXPECT_LT(std::fabs(samples.front()), 0.01f);
}

// The image is a 44-byte header followed by two bytes per sample, so these four samples make 52
// bytes.
TEST(Synth, WavImageHasTheRightHeaderAndSize) {
    std::vector<float> samples = {0.0f, 1.0f, -1.0f, 2.0f};
    auto wav = platform::wav_image(samples, 8000);
    ASSERT_EQ(wav.size(), 44u + samples.size() * 2);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
    // Samples are stored low byte first: sample 1 is byte 46 plus byte 47 shifted up by eight
    // bits. The cast to 16 bits brings back the sign.
    auto sample = [&](int i) { return std::int16_t(wav[44 + 2 * i] | (wav[45 + 2 * i] << 8)); };
    EXPECT_EQ(sample(1), 32767);
    // Full scale is 32767 in both directions, so -1.0 does not reach -32768.
    EXPECT_EQ(sample(2), -32767);
    EXPECT_EQ(sample(3), 32767) << "out-of-range samples are clamped, not wrapped";
}

// An effect without a recipe would only show up as a log line while playing, so the game's table
// is compared with the synthesiser's names here.
TEST(SdlAudio, HasASoundForEveryEffectTheGamePlays) {
    auto names = platform::effect_names();
    for (const auto& player : orvik::SOUND_PLAYERS)
        EXPECT_NE(std::find(names.begin(), names.end(), player.effect), names.end()) << player.effect;
}

TEST(SdlAudio, PlaysOnTheDummyDevice) {
    // The guard is declared before the audio object, so the driver is chosen when the device opens
    // and is restored only after the device is closed.
    testenv::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    engine::LogCapture log;
    platform::SdlAudio audio;
    ASSERT_TRUE(audio.has_device());
    EXPECT_TRUE(log.lines.empty());
    for (const auto& name : platform::effect_names()) audio.play_effect(name);
    audio.play_effect("shovel_1");
    audio.play_effect("shovel_1");  // asking again restarts it
    // Neither opening the device nor playing known effects may log a line, which leaves the log
    // empty for the count of the unknown name below.
    EXPECT_TRUE(log.lines.empty());
    audio.play_effect("no_such_sound");
    audio.play_effect("no_such_sound");
    EXPECT_EQ(log.count("no sound named no_such_sound"), 1) << "an unknown name is reported once";
    audio.play_music();
    EXPECT_TRUE(audio.music_playing());
    audio.stop_music();
    EXPECT_FALSE(audio.music_playing());
}

TEST(SdlAudio, WithoutADeviceStaysSilentAndKeepsGoing) {
    // SDL knows no driver of this name, so opening the sound system fails on any machine.
    testenv::ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
    engine::LogCapture log;
    platform::SdlAudio audio;
    EXPECT_FALSE(audio.has_device());
    EXPECT_EQ(log.count("no sound system, playing silently"), 1);
    audio.play_effect("coin");
    audio.play_music();
    // The game still sees the music switched on, as its setting says.
    EXPECT_TRUE(audio.music_playing());
    audio.stop_music();
    EXPECT_FALSE(audio.music_playing());
    // The one line allowed is the notice from the start; the effect and the music asked for
    // afterwards must not add another.
    EXPECT_EQ(log.count("audio:"), 1) << "playing without a device says nothing more";
}

}  // namespace
