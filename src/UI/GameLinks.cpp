/*
 * Forwards small reads and writes from the screens to Global, LevelChanger and SaveLoadManager. It
 * holds no state, so each read gives the manager's present value. Changing a setting and saving it
 * are separate calls: a caller that wants the change kept has to call save_configure afterwards.
 */
#include "UI/GameLinks.h"

#include <cstring>

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/LevelChanger.h"
#include "Managers/SaveLoadManager.h"

namespace UI::links {

int player_level(const orvik::Game& g) {
    return g.Global->player_data.level;
}
long long silver(const orvik::Game& g) {
    return g.Global->player_data.silver;
}
long long gold(const orvik::Game& g) {
    return g.Global->player_data.gold;
}
long long gems(const orvik::Game& g) {
    return g.Global->player_data.gems;
}
long long current_exp(const orvik::Game& g) {
    return g.Global->player_data.current_exp;
}
long long exp_to_next_level(const orvik::Game& g) {
    return g.Global->get_exp_to_next_level();
}
bool rewarded_chest_here(const orvik::Game& g) {
    return g.Global->player_data.rewarded_chest_here;
}
orvik::Zone current_zone(const orvik::Game& g) {
    return g.LevelChanger->current_zone;
}

int token_count(const orvik::Game& g, const std::string& kind) {
    return static_cast<int>(g.Global->check_if_token_available(kind));
}
int token_timer(const orvik::Game& g, const std::string& kind) {
    return static_cast<int>(g.Global->get_token_timer(kind));
}
// The maximum is stored under the kind with "_max" added, so a kind "abc" is looked up as
// "abc_max". A key that is not there gives 0, which a caller must allow for before dividing by it.
int token_timer_max(const orvik::Game& g, const std::string& kind) {
    return static_cast<int>(g.Global->tokens_timers_max.get(kind + "_max").value_or(0));
}
void use_token(orvik::Game& g, const std::string& kind) {
    g.Global->use_token(kind);
}
std::string form_timer_string(const orvik::Game&, double seconds) {
    return orvik::Global::form_timer_string(seconds);
}

orvik::Tutorial& tutorial(orvik::Game& g) {
    return g.Global->tutorial;
}

// Knows two keys, compared by their text and not by pointer; any other key returns the fallback. A
// new key has to be added both here and in set_setting_bool.
bool setting_bool(const orvik::Game& g, const char* key, bool fallback) {
    const auto& s = g.Global->settings;
    if (std::strcmp(key, "sfx") == 0) return s.sfx;
    if (std::strcmp(key, "sound_play") == 0) return s.sound_play;
    return fallback;
}

// Changes the record in memory only. An unknown key is ignored without a sign to the caller.
void set_setting_bool(orvik::Game& g, const char* key, bool value) {
    auto& s = g.Global->settings;
    if (std::strcmp(key, "sfx") == 0) s.sfx = value;
    if (std::strcmp(key, "sound_play") == 0) s.sound_play = value;
}

void set_review_flag(orvik::Game& g, int value) {
    g.Global->settings.review_flag = value;
}
void save_configure(orvik::Game& g) {
    g.SaveLoadManager->Save_configure();
}

}  // namespace UI::links
