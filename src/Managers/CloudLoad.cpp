// The cloud snapshot's way in and out of the save files: forming it for the game service, and a
// loaded one taken apart, checked whole, written to the save files and the world rebuilt.
#include <algorithm>
#include <string>
#include <vector>

#include "Managers/AchievementManager.h"
#include "Managers/CloudSnapshot.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/GpgManager.h"
#include "Managers/InventoryManager.h"
#include "Managers/PlantDatabase.h"
#include "Managers/QuestManager.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/WorkersManager.h"
#include "Managers/ZoneManager.h"
#include "engine/FileStore.h"
#include "engine/Log.h"

namespace orvik {

namespace {

// The staged records of one zone, in position order.
std::vector<nlohmann::json> of_zone(const auto& staged, const char* zone_key, Zone zone) {
    std::vector<nlohmann::json> out;
    for (const nlohmann::json& rec : staged)
        if (rec.is_object() && rec.contains(zone_key) && rec[zone_key] == zone_word(zone)) out.push_back(rec);
    return out;
}

}  // namespace

nlohmann::ordered_json SaveLoadManager::form_save_game_dictionary() const {
    return cloud::form_dictionary(game_);
}

void SaveLoadManager::save_to_cloud_GPG() {
    game_.GpgManager->GPG_save_to_cloud(form_save_game_dictionary());
}

std::vector<std::string> SaveLoadManager::save_set_files() {
    return {file_name(PLAYER_DATA_SAVEFILE_NAME), file_name(SAVE_FILE_NAME),
            file_name(WORKERS_SAVEFILE_NAME),     file_name(FACTORY_SAVEFILE_NAME),
            file_name(CONFIGURE_SAVEFILE_NAME),   file_name(DATE_SAVEFILE_NAME),
            InventoryManager::INVENTORY_FILE,     QuestManager::CURRENT_QUEST_FILE};
}

bool SaveLoadManager::back_up_before_cloud_load() {
    engine::FileStore& store = *game_.services().files;
    std::string listing;
    for (const std::string& name : save_set_files()) {
        const auto content = store.read(name);
        if (!content) continue;
        if (!store.write(std::string(CLOUD_BACKUP_PREFIX) + name, *content, true)) return false;
        listing += name + "\n";
    }
    // Written last: a backup without it was cut short and is not one.
    return store.write(std::string(CLOUD_BACKUP_PREFIX) + "set", listing, true);
}

bool SaveLoadManager::load_from_cloud(const nlohmann::json& dict) {
    std::string why;
    auto snapshot = cloud::check(game_, dict, why);
    if (!snapshot) {
        engine::log_line("the cloud snapshot is refused, nothing changed: " + why);
        game_.Global->open_Cloud_load_failed();
        return false;
    }
    // The load replaces the player's progress: without a way back it is not made.
    if (!back_up_before_cloud_load()) {
        engine::log_line("no backup of the save files could be made; the cloud snapshot is not loaded");
        game_.Global->open_Cloud_load_failed();
        return false;
    }
    cloud::Checked& c = *snapshot;
    Global& g = *game_.Global;
    g.settings = c.settings;
    g.player_data = c.player_data;
    g.building_time_buildings = c.building_time_buildings;
    g.tokens_quant = c.tokens_quant;
    g.tokens_timers = c.tokens_timers;
    g.tokens_timers_max = c.tokens_timers_max;
    game_.PlantDatabase->availability = c.availability;
    game_.QuestManager->quests_complete = c.quests_complete;
    game_.AchievementManager->achievements_unlocked = c.achievements_unlocked;
    game_.AchievementManager->achievements_progress = c.achievements_progress;
    for (const auto& [key, value] : c.zone_keys) take_zone_key(key, value);
    // The plots, slots and workers are the snapshot's, those it does not hold starting afresh;
    // a snapshot that holds none of a kind leaves the device's as they are.
    const auto holds_any = [](const auto& staged) {
        return std::any_of(staged.begin(), staged.end(),
                           [](const nlohmann::json& r) { return r.is_object(); });
    };
    for (ZoneManager* zone : game_.zone_managers()) {
        if (holds_any(c.plot_data_arr)) {
            zone->reset_records();
            zone->load_plots_from(of_zone(c.plot_data_arr, "zone_ID", zone->zone()));
        }
        if (holds_any(c.factory_data_arr)) {
            zone->reset_slots();
            zone->load_factory_from(of_zone(c.factory_data_arr, "zone", zone->zone()));
        }
    }
    if (holds_any(c.workers_data_arr)) {
        std::vector<nlohmann::json> workers;
        for (const nlohmann::json& w : c.workers_data_arr)
            if (w.is_object()) workers.push_back(w);
        game_.WorkersManager->load_save_data(workers);
    }

    Save_Data();
    Save_Workers_Data();
    Save_factory_Data();
    Save_player_data();
    Save_configure();
    // The snapshot's files reach the disk as one set, before the world is rebuilt from them.
    if (!game_.save_set().commit())
        engine::log_line("the cloud snapshot could not be written whole; saving goes on at every tick");
    g.cloud_reload();
    return true;
}

// The zone's part of a cloud load: fresh records for its plot objects, or eight empty slots,
// for the snapshot's records to be put in place of.
void ZoneManager::reset_records() {
    build_records();
}
void ZoneManager::reset_slots() {
    init_factory_on_ready();
}

}  // namespace orvik
