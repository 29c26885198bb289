/*
 * Gives the World its music and effect players, skipping names already there, so repeated calls
 * add no duplicates.
 */
#include "UI/SoundPlayers.h"

namespace UI {

void add_sound_players(engine::Node& world) {
    if (!world.find_child("bg_Music")) world.make_child<MusicPlayer>();
    for (const auto& p : orvik::SOUND_PLAYERS)
        if (!world.find_child(p.player)) world.make_child<SoundPlayer>(p.player, p.effect);
}

}  // namespace UI
