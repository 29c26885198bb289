#include "UI/SoundPlayers.h"

namespace UI {

std::string_view effect_of_player(std::string_view player) {
    for (const auto& p : SOUND_PLAYERS)
        if (player == p.player) return p.effect;
    return {};
}

void add_sound_players(engine::Node& world) {
    if (!world.find_child("bg_Music")) world.make_child<MusicPlayer>();
    for (const auto& p : SOUND_PLAYERS)
        if (!world.find_child(p.player)) world.make_child<SoundPlayer>(p.player, p.effect);
}

}  // namespace UI
