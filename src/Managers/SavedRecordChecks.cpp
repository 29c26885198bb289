/*
 * Holds a loaded plot or factory slot to what the game's own data allows, repairing values in
 * place instead of rejecting the record. A check that fails logs the refusal through a Refusals
 * object and then puts in a value that fits, and the caller gets the number of refusals. The order
 * of the checks matters, because later ones measure against fields that earlier ones have just
 * corrected.
 */
#include "Managers/SavedRecordChecks.h"

#include <string>

#include "Client_Worker_nodes/c_worker.h"
#include "Items/Factory_Item_class.h"
#include "Managers/Global.h"
#include "Managers/PlantDatabase.h"
#include "engine/Log.h"
#include "plants/plant_resource.h"

namespace orvik {

namespace {

// The most growth points one second gives: the best fence and the speed booster.
constexpr double MAX_GROWTH_POINTS = 4;
// The most a factory slot counts in one second: a top worker and the speed booster.
constexpr double MAX_FACTORY_STEP = 16;

bool bears_crop(PLOT_STATE s) {
    return s == PLOT_STATE::PLANTED || s == PLOT_STATE::FERTILIZED || s == PLOT_STATE::HARVESTABLE;
}

// One object serves a whole check and is passed on by reference, so count includes the refusals of
// hold_crop. It has to be called before the value is replaced where the message quotes the old
// one. where is only a view, so its text must outlive the object.
struct Refusals {
    std::string_view where;
    int count = 0;
    void operator()(std::string_view key, const std::string& why) {
        engine::log_line(std::string(where) + ": \"" + std::string(key) + "\" " + why + ", refused");
        ++count;
    }
};

// Resets the crop fields together, so that no stage or timer of the refused crop stays behind on
// the plot.
void clear_crop(plotData& p) {
    p.plant_ID.clear();
    p.plant_stage = 0;
    p.plant_max_stage = 1;
    p.plant_growtime = 0;
    p.inner_timer = 0;
    p.fertilized = false;
    // An owned plot whose crop is refused stays owned: it comes back empty, not unbought.
    if (bears_crop(p.plot_state)) p.plot_state = PLOT_STATE::CAN_PLANT;
    // A building site remains one; only the state kept in prev_state is corrected.
    if (p.plot_state == PLOT_STATE::BUILDED && bears_crop(p.prev_state)) p.prev_state = PLOT_STATE::CAN_PLANT;
}

// For a crop of 4 stages of 60 points, a planted plot saved with max stage 9, stage 7 and growtime
// 500 becomes 4, 1 and 60, with three refusals. Stage 7 is caught only because the maximum was
// corrected first.
void hold_crop(plotData& p, const plant_resource& crop, Refusals& refuse) {
    if (p.plant_max_stage != crop.max_stage) {
        refuse("plant_max_stage", std::to_string(p.plant_max_stage) + " is not the " +
                                      std::to_string(crop.max_stage) + " stages of " + crop.plant_ID);
        p.plant_max_stage = crop.max_stage;
    }
    if (p.plant_stage < 1 || p.plant_stage > p.plant_max_stage) {
        refuse("plant_stage", std::to_string(p.plant_stage) + " is not a stage of " + crop.plant_ID);
        // A harvestable plot gets the last stage, so the player keeps the ripe crop; any other
        // starts again at the first.
        p.plant_stage = p.plot_state == PLOT_STATE::HARVESTABLE ? p.plant_max_stage : 1;
    }
    if (p.plant_growtime < 1 || p.plant_growtime > crop.stage_growtime) {
        refuse("plant_growtime", "is not within the " + std::to_string(crop.stage_growtime) +
                                     " points a stage of " + crop.plant_ID + " takes");
        p.plant_growtime = crop.stage_growtime;
    }
    // One second's points may carry the timer past the end, so with a growtime of 60 a timer of 64
    // passes and 65 goes back to 0.
    if (p.inner_timer > p.plant_growtime + MAX_GROWTH_POINTS) {
        refuse("inner_timer", "is past the end of the stage");
        p.inner_timer = 0;
    }
}

}  // namespace

int hold_plot_to_world(plotData& p, Zone zone, const PlantDatabase& crops, std::string_view where) {
    Refusals refuse{where};
    if (p.has_crop()) {
        const plant_resource* crop = crops.get_plant_by_id(p.plant_ID);
        // A crop the database knows is still refused when it belongs to another zone. This counts
        // as one refusal, since clear_crop resets the rest without further checks.
        if (!crop || crop->zone_ID != zone) {
            refuse("plant_ID",
                   p.plant_ID.substr(0, 64) + " is no crop of the " + std::string(zone_word(zone)) + " zone");
            clear_crop(p);
        } else {
            hold_crop(p, *crop, refuse);
        }
    } else if (bears_crop(p.plot_state) ||
               (p.plot_state == PLOT_STATE::BUILDED && bears_crop(p.prev_state))) {
        refuse("plot_state", std::string(plot_state_name(p.plot_state)) + " without a crop");
        clear_crop(p);
    }
    // A building site counts down from the building time: a longer countdown is none the game
    // sets, and a site without one would never be finished.
    if (p.build_time > Global::BUILDING_TIME || (p.plot_state == PLOT_STATE::BUILDED && p.build_time < 1)) {
        refuse("build_time", std::to_string(p.build_time) + " is not from 1 to " +
                                 std::to_string(Global::BUILDING_TIME) + " seconds");
        p.build_time = Global::BUILDING_TIME;
    }
    // An assignment that names no possible worker is dropped, which leaves the plot without one.
    if (p.worker_assigned_id && *p.worker_assigned_id > c_worker::MAX_ID) {
        refuse("worker_assigned_id", std::to_string(*p.worker_assigned_id) + " names no worker");
        p.worker_assigned_id.reset();
    }
    return refuse.count;
}

int hold_slot_to_world(factorySlot& s, const Factory_Item_class* recipe, std::string_view where) {
    Refusals refuse{where};
    // Without a recipe there is nothing to measure against, so the slot stays as it is and counts
    // no refusal.
    if (!recipe) return 0;
    if (s.ingredient_id != recipe->ingredient_ID) {
        refuse("ingredient_id", "is not what " + recipe->ID + " is made of");
        s.ingredient_id = recipe->ingredient_ID;
    }
    if (s.product_timer < 1 || s.product_timer > recipe->production_time) {
        refuse("product_timer", "is not within the " + std::to_string(recipe->production_time) + " seconds " +
                                    recipe->ID + " takes");
        s.product_timer = recipe->production_time;
    }
    // Measured against the product_timer corrected above: for a recipe of 30 seconds, a saved
    // timer of 90 becomes 30, and a current timer of 50 is then over 30 + 16 and restarts at 0.
    if (s.product_current_timer > s.product_timer + MAX_FACTORY_STEP) {
        refuse("product_current_timer", "is past the end of the product");
        s.product_current_timer = 0;
    }
    return refuse.count;
}

}  // namespace orvik
