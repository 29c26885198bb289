#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "Managers/Manager.h"
#include "Zones/Zone.h"

namespace orvik {

class Game;
struct Settings;
class Operations;

struct SoundPlayerName {
    const char* player;  // the player object under World
    const char* effect;  // the synthesised effect the platform plays
};

// Every effect player of the world (its player objects are named so) and the effect it plays.
inline constexpr SoundPlayerName SOUND_PLAYERS[] = {
    {"sfx_player_click", "click"},
    {"sfx_player_coins", "coin"},
    {"sfx_player_NAH", "deny"},
    {"sfx_player_levelup", "levelup"},
    {"sfx_player_ach", "achievement"},
    {"sfx_player_build_sfx", "build"},
    {"sfx_player_travel", "travel"},
    {"sfx_player_gather", "gather"},
    {"sfx_player_anvil", "anvil"},
    {"sfx_player_chest_tap", "chest_tap"},
    {"sfx_player_chest_open", "chest_open"},
    {"sfx_player_zepp_away", "zeppelin"},
    {"sfx_player_horse", "horse"},
    {"sfx_player_minecart", "minecart"},
    {"sfx_player_wrench", "wrench"},
    {"sfx_player_shov_1", "shovel_1"},
    {"sfx_player_shov_2", "shovel_2"},
    {"sfx_player_shov_3", "shovel_3"},
};

// The effect a player object plays; empty for an unknown one.
std::string_view effect_of_player(std::string_view player);

// Plays the music and the short effects, and keeps the two switches of the settings:
// `sfx` (music on) and `sound_play` (effects on). Every other part asks for an effect
// by name and never plays a sound itself.
class SoundManager : public Manager {
public:
    explicit SoundManager(Game& game) : game_(game) {}

    // Wave two, after Global has loaded the settings: the music plays if they say so.
    void start() override;
    void register_operations(Operations& ops) override;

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
    // The departure of the zone's cart: the airship, the horse or the mine cart.
    void play_cart_departure(Zone zone);
    // The three shovel sounds in turn.
    void play_shov_sound();

    int shov_variety = 0;

private:
    // Plays the effect of the world's player object of that name when effects are on.
    void play(std::string_view player_name);
    void set_setting(bool Settings::*key, bool value);

    Game& game_;
};

}  // namespace orvik
