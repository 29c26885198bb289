#pragma once
#include <string>
#include <string_view>

#include "engine/Node.h"
#include "engine/Platform.h"

namespace UI {

// One effect's player object under the World. Asking it again while its sound plays
// starts the sound over: the sink replaces a playing effect of the same name.
class SoundPlayer : public engine::Node {
public:
    SoundPlayer(std::string name, std::string effect) : Node(std::move(name)), effect_(std::move(effect)) {}
    const std::string& effect() const { return effect_; }
    void play(engine::AudioSink& audio) { audio.play_effect(effect_); }

private:
    std::string effect_;
};

// The music's player object.
class MusicPlayer : public engine::Node {
public:
    MusicPlayer() : Node("bg_Music") {}
    void play(engine::AudioSink& audio) {
        audio.stop_music();  // playing always starts the loop from its beginning
        audio.play_music();
    }
    void stop(engine::AudioSink& audio) { audio.stop_music(); }
};

struct SoundPlayerName {
    const char* player;  // the player object under World
    const char* effect;  // the synthesised effect the platform plays
};

// Every effect player of the world and the effect it plays.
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

// Adds the music player and every effect player to the World.
void add_sound_players(engine::Node& world);

}  // namespace UI
