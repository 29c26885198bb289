// The compost heap of a zone: its stock, levels, experience and the heap worker's clock.
#include "Buildings/compost.h"
#include "Managers/Game.h"
#include "Managers/ZoneLinks.h"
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
    zone_links::add_exp(game_, compost_exp());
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
    for (engine::Node* n : game_.tree().get_nodes_in_group("compost")) {
        auto* heap = dynamic_cast<Buildings::compost*>(n);
        if (heap && heap->zone_ID == zone_) heap->emit_signal_for_worker();
    }
}

void ZoneManager::upgrade_compost() {
    compost_upgrade_completed();
}

void ZoneManager::compost_upgrade_completed() {
    if (compost_level >= 2) return;
    compost_level += 1;
    zone_links::save_player_data(game_);
    upgr_compost_sprite.emit();
}

void ZoneManager::connect_compost_signal(Buildings::compost& node) {
    upgr_compost_sprite.connect(node, "update_sprite", [&node] { node.update_sprite(); });
    compost_changed.connect(node, "_change_compost_label", [&node] { node._change_compost_label(); });
    add_compost_by_worker.connect(node, "add_compost_by_worker", [&node] { node.add_compost_by_worker(); });
}

void ZoneManager::connect_compost_menu_signal(Buildings::compost& node) {
    open_compost_menu.connect(node, "open_plot_menu", [&node] { node.open_plot_menu(); });
    open_compost_assign_worker.connect(node, "open_assign_menu",
                                       [&node](int id) { node.open_assign_menu(id); });
}

}  // namespace orvik
