// The upgrades of a zone's shop and factory that the upgrade menus pay for. The heap's
// is with the compost rules.
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/ZoneLinks.h"
#include "Managers/ZoneManager.h"

namespace orvik {

namespace {
constexpr int SHOP_TOP_LEVEL = 2;
constexpr int FACTORY_TOP_LEVEL = 3;
}  // namespace

void ZoneManager::upgrade_shop() {
    shop_upgrade_completed();
}

void ZoneManager::shop_upgrade_completed() {
    if (shop_level >= SHOP_TOP_LEVEL) return;
    shop_level += 1;
    zone_links::save_player_data(game_);
    upgr_shop_sprite.emit();
}

bool ZoneManager::upgrade_factory() {
    // The farm's factory lesson of the tutorial hooks in here.
    if (factory_level >= FACTORY_TOP_LEVEL) return false;
    start_factory_upgrade.emit();
    game_.Global->start_building_upgrade(Global::BUILDING_FACTORY, zone_);
    update_factory_upgrade_label.emit();
    zone_links::save_player_data(game_);
    return true;
}

void ZoneManager::factory_upgrade_completed() {
    if (factory_level >= FACTORY_TOP_LEVEL) return;
    factory_level += 1;
    stop_factory_upgrade.emit();
    zone_links::save_player_data(game_);
    upgr_factory_sprite.emit();
}

bool ZoneManager::factory_construction_on_timer() {
    auto left = game_.Global->get_building_upgrade_timers(Global::BUILDING_FACTORY, zone_);
    if (!left || *left <= 0) return false;
    // The label shows the time before this second passes, so a 10-second build ends on the tenth tick.
    update_factory_upgrade_label.emit();
    auto now = game_.Global->decrease_building_upgrade_timers(Global::BUILDING_FACTORY, zone_);
    if (now && *now <= 0) factory_upgrade_completed();
    return true;
}

}  // namespace orvik
