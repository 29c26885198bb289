/*
 * Fills a game with values that stand out from a fresh one and takes snapshots of its state that
 * can be compared. play_a_long_game() writes straight into the managers' fields instead of
 * playing, then saves and commits. saved_state() gathers a Saved from the running game, so one
 * taken before a reload can be held against one taken after it. The values have to be ones a load
 * accepts, so ids must exist and belong to their zone.
 */
#pragma once
#include <nlohmann/json.hpp>
#include <ostream>
#include <vector>

#include "Managers/AchievementManager.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/PlantDatabase.h"
#include "Managers/QuestManager.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/WorkersManager.h"
#include "Managers/ZoneManager.h"

namespace orvik::testing {

// Copies the pointers, not the managers, so a write through the result reaches the game itself.
inline std::vector<orvik::ZoneManager*> zones(orvik::Game& g) {
    return {g.zone_managers().begin(), g.zone_managers().end()};
}

// Moves every saved value away from its start value, as a long game would.
inline void play_a_long_game(orvik::Game& g) {
    auto& gl = *g.Global;
    gl.player_data.silver = 12345;
    gl.player_data.gold = 67;
    gl.player_data.gems = 8;
    gl.player_data.level = 14;
    gl.player_data.current_exp = 99;
    gl.player_data.exp_to_next_level = 2318;
    gl.player_data.travel_timer_max = 15;
    gl.player_data.autosell = true;
    gl.player_data.rewarded_chest_here = true;
    gl.player_data.rewarded_timer = 17;
    gl.settings.sfx = false;
    gl.settings.not_login_to_GPG = true;
    gl.settings.tutorial_stage = 1337;
    gl.settings.sound_play = false;
    gl.settings.connect_to_GPG = false;
    gl.settings.review_flag = 1;
    // One counter runs through all four records and later the achievement progress, so
    // neighbouring entries get different values and a mix-up between them would show.
    int k = 1;
    for (auto* rec :
         {&gl.tokens_quant, &gl.tokens_timers, &gl.tokens_timers_max, &gl.building_time_buildings})
        for (auto& [key, value] : rec->entries()) value = k++;
    // A building's countdown runs from the building time down.
    for (auto& [key, value] : gl.building_time_buildings.entries())
        value = 1 + value % orvik::Global::BUILDING_TIME;
    // A crop of each zone's own, a stage below its ripe one.
    const char* crops[] = {"p_carrot", "p_sheep", "c_ore_spud"};
    // Every worker hired and raised a level; the posts below name them.
    for (auto& w : g.WorkersManager->workers) {
        w.available = true;
        w.level = 2;
    }
    // z is 1 in the first zone, and most numbers are scaled by it so that the zones differ. With
    // three zones travel_timer becomes 5, 10 and 15, the last just reaching travel_timer_max, and
    // the shop levels become 1, 2 and 0. The crops table has three entries, so a fourth zone would
    // read past its end.
    int z = 0;
    for (auto* zm : zones(g)) {
        ++z;
        zm->compost = 10 + z;
        zm->set_shop_level(z % 3);
        zm->worker_assigned_to_compost = 7;
        zm->compost_level = z - 1;
        zm->factory_level = z;
        zm->worker_assigned_to_factory = 8;
        zm->travel_timer = 5 * z;
        zm->travel_m_silver = 100 * z;
        zm->travel_m_gold = 10 * z;
        zm->travel_m_gems = z;
        zm->quest_stage = 99 + z;
        // The first six plots get workers 1 to 6, because 7 and 8 already hold the compost and
        // factory posts above. The count starts again in each zone, so the same ids are posted in
        // every zone.
        int worker = 0;
        for (auto& p : zm->farm_plots) {
            p.plot_state = orvik::PLOT_STATE::FERTILIZED;
            p.plant_ID = crops[z - 1];
            p.plot_type =
                z == 2 ? orvik::PLOT_TYPE::ANIMAL : orvik::PLOT_TYPE::PLANT;  // the plane keeps animals
            p.plant_growtime = 12;
            p.inner_timer = 4.5;
            p.fence_type = 1;
            p.fertilized = true;
            p.plant_stage = 1;
            // Taken from the database so that it matches the crop. The lookup is dereferenced
            // unchecked, so each id in crops must exist there.
            p.plant_max_stage = g.PlantDatabase->get_plant_by_id(crops[z - 1])->max_stage;
            // One worker a plot, as posts go; the rest of the plots have none.
            if (++worker < 7) p.worker_assigned_id = worker;
            p.prev_state = orvik::PLOT_STATE::PLANTED;
            p.build_time = 3;
            p.upgrade_needed = true;
        }
        // A recipe of the zone's own: a slot naming another zone's is not loaded.
        const char* const recipe[][2] = {
            {"f_jam", "p_strawberry"}, {"p_butter", "p_milk"}, {"c_jelly", "c_jelly_berry"}};
        // The recipe table is indexed by the zone's enum value, while crops goes by position in
        // the list, so a reordering of either affects them differently.
        for (auto& s : zm->factory_slots) {
            s.slotID = 2;
            s.productID = recipe[static_cast<int>(zm->zone())][0];
            s.ingredient_id = recipe[static_cast<int>(zm->zone())][1];
            s.product_current_timer = 2.5;
            s.product_timer = 40;
            s.zone = orvik::zone_word(zm->zone());
            s.paused = true;
            s.no_res = true;
        }
    }
    // The loop runs over a copy of the entries, since set() writes to the same record while it
    // goes on.
    for (const auto& [id, on] : std::vector(g.PlantDatabase->availability.entries()))
        g.PlantDatabase->availability.set(id, !on);
    g.QuestManager->quests_complete.set("3", true);
    g.QuestManager->quests_complete.set("45", true);
    g.AchievementManager->achievements_unlocked.set(
        g.AchievementManager->id(orvik::Achievement::ID_achievementFirstCrop), true);
    for (auto& [key, value] : g.AchievementManager->achievements_progress.entries()) value = k++;
    auto& s = *g.SaveLoadManager;
    s.Save_player_data();
    s.Save_Data();
    s.Save_configure();
    s.Save_factory_Data();
    s.Save_Workers_Data();
    s.commit();
}

// The ordered_json parts compare key order as well as values, so a line whose fields change places
// counts as different. The settings are plain json, where key order plays no part.
struct Saved {
    std::vector<nlohmann::ordered_json> pd, plots, slots;
    nlohmann::json settings;
    bool operator==(const Saved&) const = default;
    // Readable in a failed expectation.
    friend void PrintTo(const Saved& s, std::ostream* os) {
        for (const auto* part : {&s.pd, &s.plots, &s.slots})
            for (const auto& l : *part) *os << l.dump() << "\n";
        *os << s.settings.dump();
    }
};
inline Saved saved_state(orvik::Game& g) {
    return {g.SaveLoadManager->player_data_lines(), g.SaveLoadManager->gather_save_data(),
            g.SaveLoadManager->gather_factory_data(), to_json(g.Global->settings)};
}

}  // namespace orvik::testing
