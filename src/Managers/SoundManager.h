#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace orvik {

class Game;
class Operations;

// Plays the music and the short effects, and keeps the two switches of the settings:
// `sfx` (music on) and `sound_play` (effects on). Every other part asks for an effect
// by name and never plays a sound itself.
class SoundManager {
public:
    explicit SoundManager(Game& game) : game_(game) {}

    // Wave two, after Global has loaded the settings: the music plays if they say so.
    void start();
    void dump(nlohmann::json& /*out*/) const {}
    void register_operations(Operations& ops);

    bool is_sound_on() const;           // music
    bool should_i_play_sounds() const;  // effects
    void check_if_music_should_play();
    void turn_sound_on();
    void turn_sound_off();
    // The names are the other way round from what they do; the build menu's effects
    // switch calls turn_sound_effects_on from its "on" control to silence the effects.
    void turn_sound_effects_on();
    void turn_sound_effects_off();

    void play_click_sound();
    void play_coin_sound();
    void play_deny_sound();
    void play_levelup_sound();
    void play_ach_sound();
    void play_build_sound();
    void play_travel_sound();
    void play_gather_sound();
    void play_anvil_sound();
    void play_chest_tap_sound();
    void play_chest_open_sound();
    void play_zeppeline_sound();
    void play_horse_sound();
    void play_minecart_sound();
    void play_wrench_sound();
    // The three shovel sounds in turn.
    void play_shov_sound();

    int shov_variety = 0;

private:
    // Plays on the world's player object of that name when effects are on.
    void play(std::string_view player_name);
    void set_setting(const char* key, bool value);

    Game& game_;
};

}  // namespace orvik
