/*
 * Walks a started game from the player's money and timers through each zone's plots and factory
 * slots to the inventory and the workers, and compares what it finds with limits, many of them
 * declared by the game's own classes. Crops, recipes and goods are first looked up by id, and the
 * finer checks are skipped when that fails, because they need the object found. The walk only
 * reads, and a broken fact does not end it, so one call can report several.
 */
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "Client_Worker_nodes/c_worker.h"
#include "Items/Factory_Item_class.h"
#include "Managers/FactoryManager.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/InventoryManager.h"
#include "Managers/ItemsDatabase.h"
#include "Managers/PlantDatabase.h"
#include "Managers/WorkersManager.h"
#include "Managers/ZoneManager.h"
#include "plants/plant_resource.h"

namespace orvik::testing {

// What every started game holds, whatever its files held: a reader lets in only what the world
// can hold. One text per broken fact; empty when all hold. Shared by the hostile-file table, the
// fuzz targets' round trips and any test that loads files it did not write.
inline std::vector<std::string> world_invariants(const Game& g) {
    std::vector<std::string> broken;
    // A failed check only adds its text and the code after it still runs, which is why crop,
    // recipe and item are tested again before they are dereferenced.
    auto expect = [&](bool holds, const std::string& what) {
        if (!holds) broken.push_back(what);
    };
    // Both ends count as inside, so a countdown standing exactly at its full length passes.
    auto within = [](auto v, auto lo, auto hi) { return v >= lo && v <= hi; };

    const PlayerData& pd = g.Global->player_data;
    expect(pd.silver >= 0 && pd.gold >= 0 && pd.gems >= 0, "money below zero");
    expect(pd.level >= 1 && pd.current_exp >= 0 && pd.exp_to_next_level >= 1,
           "level or experience out of range");
    expect(within(pd.travel_timer_max, 0, Global::TRAVEL_TIME), "travel_timer_max past the travel time");
    expect(within(pd.rewarded_timer, 0, Global::REWARDED_CHEST_TIMER), "chest countdown past its table");
    for (const auto& [key, seconds] : g.Global->tokens_timers.entries())
        expect(within(seconds, 0LL, static_cast<long long>(Global::token_duration(key))),
               "booster " + key + " runs past its duration");
    for (const auto& [key, seconds] : g.Global->building_time_buildings.entries())
        expect(within(seconds, 0LL, static_cast<long long>(Global::BUILDING_TIME)),
               "building countdown " + key + " past the building time");
    for (const auto& [key, count] : g.Global->tokens_quant.entries())
        expect(count >= 0, "booster count " + key);

    for (const ZoneManager* zm : g.zone_managers()) {
        const std::string zone(zone_word(zm->zone()));
        expect(within(zm->compost, 0, ZoneManager::MAX_COMPOST), zone + " compost out of range");
        expect(within(zm->shop_level, 0, 2), zone + " shop level out of range");
        expect(within(zm->travel_timer, 0, Global::TRAVEL_TIME), zone + " cart timer past the travel time");
        expect(zm->travel_m_silver >= 0 && zm->travel_m_gold >= 0 && zm->travel_m_gems >= 0,
               zone + " cart money below zero");
        expect(within(zm->worker_assigned_to_compost, 0, c_worker::MAX_ID) &&
                   within(zm->worker_assigned_to_factory, 0, c_worker::MAX_ID),
               zone + " post names no worker");
        // Starts empty for each zone, so two zones may use the same plot ID but one zone may not
        // use it twice.
        std::vector<int> ids;
        for (const plotData& p : zm->farm_plots) {
            const std::string at = zone + " plot " + std::to_string(p.ID) + ": ";
            expect(std::find(ids.begin(), ids.end(), p.ID) == ids.end(), at + "twice");
            ids.push_back(p.ID);
            expect(within(static_cast<int>(p.plot_state), 0, 6) && within(p.fence_type, 0, 2),
                   at + "state or fence out of range");
            // The rule goes one way only. These three states need a crop, but a plot in another
            // state may hold one too, and its crop is then checked just the same.
            const bool bears = p.plot_state == PLOT_STATE::PLANTED ||
                               p.plot_state == PLOT_STATE::FERTILIZED ||
                               p.plot_state == PLOT_STATE::HARVESTABLE;
            expect(!bears || p.has_crop(), at + "a crop state without a crop");
            if (p.has_crop()) {
                const plant_resource* crop = g.PlantDatabase->get_plant_by_id(p.plant_ID);
                expect(crop && crop->zone_ID == zm->zone(), at + p.plant_ID + " is no crop of the zone");
                if (crop) {
                    // The stage below is measured against the plot's own maximum, so that maximum
                    // must first be shown to equal the crop's.
                    expect(p.plant_max_stage == crop->max_stage, at + "stages are not the crop's");
                    expect(within(p.plant_stage, 1, p.plant_max_stage), at + "stage outside the crop's");
                    expect(within(p.plant_growtime, 1.0, static_cast<double>(crop->stage_growtime)),
                           at + "growth time outside the crop's");
                    // The timer may run up to 4 past the growth time, so a plot with a growth time
                    // of 12 passes with 16.0 and breaks the rule above that.
                    expect(within(p.inner_timer, 0.0, p.plant_growtime + 4), at + "growth past its stage");
                }
            }
            expect(p.build_time <= Global::BUILDING_TIME, at + "countdown past the building time");
            // Only a building site needs a countdown of at least 1. Together with the check before
            // it, that leaves 1 to BUILDING_TIME for a site, while other plots have no lower bound
            // here.
            expect(p.plot_state != PLOT_STATE::BUILDED || p.build_time >= 1,
                   at + "a building site that never ends");
            expect(!p.worker_assigned_id || within(*p.worker_assigned_id, 0, c_worker::MAX_ID),
                   at + "names no worker");
        }
        for (const factorySlot& s : zm->factory_slots) {
            const std::string at = zone + " slot " + std::to_string(s.ID) + ": ";
            // An empty productID marks a slot without a recipe, and its remaining fields are not
            // looked at.
            if (s.productID.empty()) continue;
            const Factory_Item_class* recipe = g.FactoryManager->get_recipe_by_id(s.productID);
            expect(recipe && recipe->zone == zm->zone(), at + s.productID + " is no recipe of the zone");
            if (!recipe) continue;
            expect(s.ingredient_id == recipe->ingredient_ID, at + "ingredient is not the recipe's");
            expect(within(s.product_timer, 1, recipe->production_time), at + "time outside the recipe's");
            // The count may pass the product time by up to 16, so a slot with a product_timer of
            // 40 is accepted up to 56.0.
            expect(within(s.product_current_timer, 0.0, s.product_timer + 16.0),
                   at + "count past the product");
        }
    }

    int stacks[3] = {0, 0, 0};
    for (const StackRef& s : g.InventoryManager->get_items()) {
        const Item_class* item = s ? s->item_reference : nullptr;
        // Compares addresses, so the stack must point at the database's own object. A copy with
        // the same ID would be reported.
        expect(item && g.ItemsDatabase->get_item_by_id(item->ID) == item, "a stack of no catalogue good");
        if (!item) continue;
        expect(within(s->quantity, 1, item->stack_limit()), "a stack of " + item->ID + " past its limit");
        // Counts the stack even when its quantity was just reported. The zone's enum value is the
        // index, so it must lie between 0 and 2.
        ++stacks[static_cast<int>(item->zone)];
    }
    // Needs a pass of its own, since a zone's total is known only after the last stack.
    for (int n : stacks) expect(n <= InventoryManager::MAX_STACKS_PER_ZONE, "more stacks than a zone holds");

    for (const c_worker& w : g.WorkersManager->workers)
        expect(within(w.level, 1, c_worker::MAX_LEVEL), "worker level out of range");
    return broken;
}

}  // namespace orvik::testing
