// The quest client at the zone's shop: it walks in when the current quest's level is reached
// and walks away when the quest is handed in, at any shop.
#include "Managers/Game.h"
#include "Managers/QuestManager.h"
#include "Managers/ZoneManager.h"

namespace orvik {

namespace {
// A zone whose quest stage is this or more gets no client.
constexpr int NO_CLIENT_STAGE = 99;
}  // namespace

void ZoneManager::check_for_quest_arrival() {
    if (game_.QuestManager->check_for_all_quests_completed() || quest_stage >= NO_CLIENT_STAGE) return;
    if (game_.QuestManager->quest_level_reached() && !quest_here) {
        shop_client_call.emit();
        quest_here = true;
    }
}

void ZoneManager::check_for_quest_summon() {
    if (game_.QuestManager->check_for_all_quests_completed() || quest_stage >= NO_CLIENT_STAGE) return;
    if (game_.QuestManager->quest_level_reached()) {
        shop_client_summon.emit();
        quest_here = true;
    }
}

void ZoneManager::quest_complete() {
    shop_client_depart.emit();
    quest_here = false;
}

}  // namespace orvik
