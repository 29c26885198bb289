// The compost heap of a zone: its stock, levels, experience and the heap worker's clock.
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/ZoneManager.h"
#include "engine/Log.h"

namespace orvik {

int ZoneManager::compost_yield() const {
    return compost_level < 2 ? compost_level + 1 : 4;
}

int ZoneManager::compost_exp() const {
    // Deeper zones pay more for the same heap level.
    return compost_level * facts().compost_exp_factor + 1;
}

bool ZoneManager::add_compost() {
    if (compost >= MAX_COMPOST) return false;
    compost += compost_yield();
    // Paid in full even when the heap cannot hold the whole yield.
    game_.Global->add_exp(compost_exp());
    if (compost > MAX_COMPOST) compost = MAX_COMPOST;
    compost_changed.emit();
    return true;
}

bool ZoneManager::take_compost(int amount) {
    if (amount < 0 || compost < amount) return false;
    compost -= amount;
    compost_changed.emit();
    return true;
}

void ZoneManager::compost_timer() {
    int bonus = production_speed_active() ? 2 : 0;
    if (worker_assigned_to_compost == 0) return;
    if (compost_timer_worker < compost_current_worker_timer) {
        compost_timer_worker += 1 + bonus;
        return;
    }
    compost_timer_worker = 0;
    add_compost_by_worker.emit();
    compost_worker_action.emit();
}

void ZoneManager::upgrade_compost() {
    compost_upgrade_completed();
}

void ZoneManager::compost_upgrade_completed() {
    if (compost_level >= 2) return;
    compost_level += 1;
    game_.SaveLoadManager->Save_player_data();
    upgr_compost_sprite.emit();
}

}  // namespace orvik
