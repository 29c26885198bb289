#pragma once
#include <string>

#include "Zones/Zone.h"

namespace orvik {
class Game;
class Tutorial;
}  // namespace orvik

// The screens' calls into the managers, in one place so each outside API is named once.
namespace UI::links {

int player_level(const orvik::Game& game);
long long silver(const orvik::Game& game);
long long gold(const orvik::Game& game);
long long gems(const orvik::Game& game);
long long current_exp(const orvik::Game& game);
long long exp_to_next_level(const orvik::Game& game);
bool rewarded_chest_here(const orvik::Game& game);
orvik::Zone current_zone(const orvik::Game& game);

int token_count(const orvik::Game& game, const std::string& kind);
int token_timer(const orvik::Game& game, const std::string& kind);
int token_timer_max(const orvik::Game& game, const std::string& kind);
void use_token(orvik::Game& game, const std::string& kind);
std::string form_timer_string(const orvik::Game& game, double seconds);

orvik::Tutorial& tutorial(orvik::Game& game);

// A boolean or integer key of the settings record, and its saving.
bool setting_bool(const orvik::Game& game, const char* key, bool fallback);
void set_setting_bool(orvik::Game& game, const char* key, bool value);
void set_review_flag(orvik::Game& game, int value);
void save_configure(orvik::Game& game);

}  // namespace UI::links
