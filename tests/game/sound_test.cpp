/*
 * Runs payments and direct sound calls, then compares the exact, ordered list of effect names that
 * the fixture's audio recorded, along with its music flag. The list carries over from step to
 * step, so a test clears it just before the part it measures. The switches are checked both at
 * once and, for the music and effects turned off, after a restart.
 */
#include "Managers/SoundManager.h"
#include "ScreensFixture.h"

namespace orvik::testing {
namespace {

class SoundTest : public ScreensTest {
protected:
    // Looked up through the game on each call, so a call after restart() reaches the manager the
    // game holds then.
    SoundManager& sound() { return *game->SoundManager; }
};

TEST_F(SoundTest, CoinAndDenyFollowPayments) {
    audio.effects.clear();
    global().give_money(10, 0, 0);
    // A cost of zero counts as paid and sounds a coin too, so the list is one coin for the gift,
    // one for this, then the refusal's deny.
    EXPECT_TRUE(global().take_money(0, 0, 0));
    EXPECT_FALSE(global().take_money(0, 1, 0));
    EXPECT_EQ(audio.effects, (std::vector<std::string>{"coin", "coin", "deny"}));
}

TEST_F(SoundTest, ShovelSoundsTakeTurns) {
    audio.effects.clear();
    for (int i = 0; i < 4; ++i) sound().play_shov_sound();
    EXPECT_EQ(audio.effects, (std::vector<std::string>{"shovel_1", "shovel_2", "shovel_3", "shovel_1"}));
    sound().shov_variety = 7;  // anything unexpected starts the round again
    sound().play_shov_sound();
    EXPECT_EQ(audio.effects.back(), "shovel_1");
    // The last effect was shovel_1 before this play as well, so the counter going from 7 to 1 is
    // what shows the round began again.
    EXPECT_EQ(sound().shov_variety, 1);
}

TEST_F(SoundTest, EveryEffectHasItsOwnSound) {
    const std::pair<void (SoundManager::*)(), const char*> table[] = {
        {&SoundManager::play_click_sound, "click"},
        {&SoundManager::play_coin_sound, "coin"},
        {&SoundManager::play_deny_sound, "deny"},
        {&SoundManager::play_levelup_sound, "levelup"},
        {&SoundManager::play_ach_sound, "achievement"},
        {&SoundManager::play_build_sound, "build"},
        {&SoundManager::play_travel_sound, "travel"},
        {&SoundManager::play_gather_sound, "gather"},
        {&SoundManager::play_anvil_sound, "anvil"},
        {&SoundManager::play_chest_tap_sound, "chest_tap"},
        {&SoundManager::play_chest_open_sound, "chest_open"},
        {&SoundManager::play_zeppeline_sound, "zeppelin"},
        {&SoundManager::play_horse_sound, "horse"},
        {&SoundManager::play_minecart_sound, "minecart"},
        {&SoundManager::play_wrench_sound, "wrench"},
    };
    for (const auto& [fn, effect] : table) {
        audio.effects.clear();
        (sound().*fn)();
        EXPECT_EQ(audio.effects, std::vector<std::string>{effect});
    }
    EXPECT_NE(node("/root/World/bg_Music"), nullptr);
    EXPECT_NE(node("/root/World/sfx_player_shov_3"), nullptr);
}

TEST_F(SoundTest, EffectsOffSilencesEveryEffectButNotTheMusic) {
    ASSERT_TRUE(audio.music);
    sound().turn_sound_effects_on();  // the "on" control's operation: effects fall silent
    EXPECT_FALSE(global().settings.sound_play);
    audio.effects.clear();
    global().give_money(1, 0, 0);
    global().take_money(0, 5, 0);
    sound().play_click_sound();
    sound().play_shov_sound();
    EXPECT_TRUE(audio.effects.empty());
    // A silenced shovel must not use up its turn: the counter stays 0, so the first one heard
    // later is shovel_1.
    EXPECT_EQ(sound().shov_variety, 0);
    EXPECT_TRUE(audio.music);

    sound().turn_sound_effects_off();  // and back on
    EXPECT_TRUE(global().settings.sound_play);
    sound().play_shov_sound();
    EXPECT_EQ(audio.effects, std::vector<std::string>{"shovel_1"});
}

TEST_F(SoundTest, MusicSwitchRestartsFromTheBeginningAndIsSaved) {
    int starts = audio.music_starts;
    sound().turn_sound_off();
    EXPECT_FALSE(audio.music);
    EXPECT_FALSE(sound().is_sound_on());
    sound().turn_sound_on();
    EXPECT_TRUE(audio.music);
    EXPECT_EQ(audio.music_starts, starts + 1);

    sound().turn_sound_off();
    sound().turn_sound_effects_on();
    audio.music = true;  // as if the device were still playing
    restart();
    EXPECT_FALSE(audio.music);  // a game saved with the music off starts silent
    EXPECT_FALSE(sound().should_i_play_sounds());
}

}  // namespace
}  // namespace orvik::testing
