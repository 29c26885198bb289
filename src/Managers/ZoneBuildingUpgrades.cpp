// The shop upgrade that the upgrade menu pays for. The heap's is with the compost rules,
// the factory's timed build with the factory rules.
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/ZoneManager.h"

namespace orvik {

namespace {
constexpr int SHOP_TOP_LEVEL = 2;
}  // namespace

void ZoneManager::upgrade_shop() {
    shop_upgrade_completed();
}

void ZoneManager::shop_upgrade_completed() {
    if (shop_level >= SHOP_TOP_LEVEL) return;
    shop_level += 1;
    game_.SaveLoadManager->Save_player_data();
    upgr_shop_sprite.emit();
}

}  // namespace orvik
