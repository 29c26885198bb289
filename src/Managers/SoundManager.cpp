/*
 * Turns requests for named sounds into calls on the platform's audio service, subject to two
 * switches kept in the shared settings. Effect requests go through play, which checks the effects
 * switch, maps the player name to an effect and hands that to the audio sink. Music is handled
 * apart: check_if_music_should_play brings the loop into line with the music switch. The switches
 * are read from Global at every request, so Global must have its settings before start runs.
 */
#include "Managers/SoundManager.h"

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/Operations.h"
#include "Managers/SaveLoadManager.h"

namespace orvik {

void SoundManager::start() {
    check_if_music_should_play();
}

// An unknown name gives an empty view, which play takes as nothing to play.
std::string_view effect_of_player(std::string_view player) {
    for (const auto& p : SOUND_PLAYERS)
        if (player == p.player) return p.effect;
    return {};
}

bool SoundManager::is_sound_on() const {
    return game_.Global->settings.sfx;
}
bool SoundManager::should_i_play_sounds() const {
    return game_.Global->settings.sound_play;
}

// Stops the music whatever the switch says and starts it only when `sfx` is true, so the same call
// serves to turn it on, to turn it off and to start the game.
void SoundManager::check_if_music_should_play() {
    auto& audio = *game_.services().audio;
    audio.stop_music();  // playing always starts the loop from its beginning
    if (is_sound_on()) audio.play_music();
}

// Takes a pointer to the member so both switches share one path: the new value goes into the live
// settings first, and Save_configure then writes the settings out.
void SoundManager::set_setting(bool Settings::*key, bool value) {
    game_.Global->settings.*key = value;
    game_.SaveLoadManager->Save_configure();
}

// The switch must change before the check, which reads it to decide whether to play; in the other
// order the music would stay silent.
void SoundManager::turn_sound_on() {
    set_setting(&Settings::sfx, true);
    check_if_music_should_play();
}

// With `sfx` already false, the check stops the loop and does not start it again.
void SoundManager::turn_sound_off() {
    set_setting(&Settings::sfx, false);
    check_if_music_should_play();
}

// Stores false, so play returns early from the next request on. Music follows `sfx` and is not
// touched.
void SoundManager::turn_sound_effects_on() {
    set_setting(&Settings::sound_play, false);
}
void SoundManager::turn_sound_effects_off() {
    set_setting(&Settings::sound_play, true);
}

// What the player object of that name plays: the sink starts a playing effect of the same name
// over, as the player object does.
void SoundManager::play(std::string_view player_name) {
    // This one gate covers the effects; callers need not test the switch themselves.
    if (!should_i_play_sounds()) return;
    if (auto effect = effect_of_player(player_name); !effect.empty())
        game_.services().audio->play_effect(effect);
}

// This name and those in the methods below must match an entry of SOUND_PLAYERS exactly, since a
// name not found there is dropped without a log line.
void SoundManager::play_click_sound() {
    play("sfx_player_click");
}
void SoundManager::play_coin_sound() {
    play("sfx_player_coins");
}
void SoundManager::play_deny_sound() {
    play("sfx_player_NAH");
}
void SoundManager::play_levelup_sound() {
    play("sfx_player_levelup");
}
void SoundManager::play_ach_sound() {
    play("sfx_player_ach");
}
void SoundManager::play_build_sound() {
    play("sfx_player_build_sfx");
}
void SoundManager::play_travel_sound() {
    play("sfx_player_travel");
}
void SoundManager::play_gather_sound() {
    play("sfx_player_gather");
}
void SoundManager::play_anvil_sound() {
    play("sfx_player_anvil");
}
void SoundManager::play_chest_tap_sound() {
    play("sfx_player_chest_tap");
}
void SoundManager::play_chest_open_sound() {
    play("sfx_player_chest_open");
}
void SoundManager::play_zeppeline_sound() {
    play("sfx_player_zepp_away");
}
void SoundManager::play_horse_sound() {
    play("sfx_player_horse");
}
void SoundManager::play_minecart_sound() {
    play("sfx_player_minecart");
}
void SoundManager::play_wrench_sound() {
    play("sfx_player_wrench");
}

// The zone's departure_sound has to be a player name from SOUND_PLAYERS, not the name of an
// effect, because play looks it up in the player column.
void SoundManager::play_cart_departure(Zone zone) {
    play(zone_facts(zone).departure_sound);
}

// Tests the switch before play does so that the turn stands still while effects are off. From 0
// the calls play shov_1, shov_2, shov_3 and then shov_1 again, with shov_variety going 0, 1, 2, 0;
// a value other than 1 or 2 starts the round afresh.
void SoundManager::play_shov_sound() {
    if (!should_i_play_sounds()) return;
    switch (shov_variety) {
        case 1:
            play("sfx_player_shov_2");
            shov_variety = 2;
            break;
        case 2:
            play("sfx_player_shov_3");
            shov_variety = 0;
            break;
        default:
            play("sfx_player_shov_1");
            shov_variety = 1;
            break;
    }
}

// Binds public methods to this object under names with the "SoundManager." prefix. The generic
// lambda lets the void methods and the two const bool queries go through the same helper.
void SoundManager::register_operations(Operations& ops) {
    auto op = [&](const char* name, auto method) {
        ops.bind(std::string("SoundManager.") + name, method, *this);
    };
    op("check_if_music_should_play", &SoundManager::check_if_music_should_play);
    op("turn_sound_on", &SoundManager::turn_sound_on);
    op("turn_sound_off", &SoundManager::turn_sound_off);
    op("turn_sound_effects_on", &SoundManager::turn_sound_effects_on);
    op("turn_sound_effects_off", &SoundManager::turn_sound_effects_off);
    op("play_click_sound", &SoundManager::play_click_sound);
    op("play_coin_sound", &SoundManager::play_coin_sound);
    op("play_deny_sound", &SoundManager::play_deny_sound);
    op("play_levelup_sound", &SoundManager::play_levelup_sound);
    op("play_ach_sound", &SoundManager::play_ach_sound);
    op("play_build_sound", &SoundManager::play_build_sound);
    op("play_travel_sound", &SoundManager::play_travel_sound);
    op("play_gather_sound", &SoundManager::play_gather_sound);
    op("play_anvil_sound", &SoundManager::play_anvil_sound);
    op("play_chest_tap_sound", &SoundManager::play_chest_tap_sound);
    op("play_chest_open_sound", &SoundManager::play_chest_open_sound);
    op("play_zeppeline_sound", &SoundManager::play_zeppeline_sound);
    op("play_horse_sound", &SoundManager::play_horse_sound);
    op("play_minecart_sound", &SoundManager::play_minecart_sound);
    op("play_wrench_sound", &SoundManager::play_wrench_sound);
    op("play_shov_sound", &SoundManager::play_shov_sound);
    op("is_sound_on", &SoundManager::is_sound_on);
    op("should_i_play_sounds", &SoundManager::should_i_play_sounds);
}

}  // namespace orvik
