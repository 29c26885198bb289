// The quest client at the zone's shop: it walks in when the current quest's level is reached
// and walks away when the quest is handed in, at any shop.
#include "Managers/Game.h"
#include "Managers/ZoneLinks.h"
#include "Managers/ZoneManager.h"

namespace orvik {

namespace {
// A zone whose quest stage is this or more gets no client.
constexpr int NO_CLIENT_STAGE = 99;
}  // namespace

void ZoneManager::check_for_quest_arrival() {
    if (zone_links::all_quests_complete(game_) || quest_stage >= NO_CLIENT_STAGE) return;
    if (zone_links::quest_level_reached(game_) && !quest_here) {
        shop_client_call.emit();
        quest_here = true;
    }
}

void ZoneManager::check_for_quest_summon() {
    if (zone_links::all_quests_complete(game_) || quest_stage >= NO_CLIENT_STAGE) return;
    if (zone_links::quest_level_reached(game_)) {
        shop_client_summon.emit();
        quest_here = true;
    }
}

void ZoneManager::quest_complete() {
    shop_client_depart.emit();
    quest_here = false;
}

}  // namespace orvik
