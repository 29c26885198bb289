// A zone's factory: eight slots, each turning one unit of its recipe's ingredient into one
// product after the recipe's time, over and over; the timed build and upgrades, during which
// nothing is made.
#include <algorithm>

#include "Items/Factory_Item_class.h"
#include "Managers/AchievementManager.h"
#include "Managers/FactoryManager.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/InventoryManager.h"
#include "Managers/Operations.h"
#include "Managers/QuestManager.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/SavedRecordChecks.h"
#include "Managers/SoundManager.h"
#include "Managers/Tutorial.h"
#include "Managers/ZoneManager.h"
#include "engine/Log.h"

namespace orvik {

namespace {

constexpr int FACTORY_TOP_LEVEL = 3;
constexpr double PRODUCTION_SPEED_BONUS = 1.5;

}  // namespace

void ZoneManager::init_factory_on_ready() {
    factory_slots.clear();
    for (int i = 1; i <= FACTORY_SLOT_COUNT; ++i) {
        factorySlot s;
        s.ID = i;
        factory_slots.push_back(s);
    }
}

factorySlot* ZoneManager::get_slot_data(int slot_number) {
    if (slot_number < 1 || slot_number > static_cast<int>(factory_slots.size())) return nullptr;
    return &factory_slots[static_cast<std::size_t>(slot_number - 1)];
}

void ZoneManager::load_factory() {
    game_.SaveLoadManager->note_refused(SaveLoadManager::FACTORY_SAVEFILE_NAME,
                                        load_factory_from(game_.Global->factory_of(zone_)));
}

int ZoneManager::load_factory_from(const std::vector<nlohmann::json>& saved) {
    int refused = 0;
    std::vector<int> taken;
    for (const auto& rec : saved) {
        if (!rec.is_object()) continue;
        auto zone = rec.find("zone");
        auto id = rec.find("ID");
        if (zone == rec.end() || !zone->is_string() || zone->get<std::string>() != facts().word) continue;
        factorySlot* slot =
            id != rec.end() && id->is_number_integer() ? get_slot_data(id->get<int>()) : nullptr;
        if (!slot || std::find(taken.begin(), taken.end(), slot->ID) != taken.end()) {
            engine::log_line(manager_name() + ": saved slot " + (id != rec.end() ? id->dump() : "?") +
                             " is no slot of this factory or is saved twice; skipped");
            ++refused;
            continue;
        }
        taken.push_back(slot->ID);
        factorySlot loaded = *slot;
        if (!loaded.apply_saved(rec)) ++refused;
        // A slot naming a recipe this zone does not make would take goods and deliver
        // nothing, so it starts empty.
        const Factory_Item_class* recipe = nullptr;
        if (!loaded.productID.empty()) {
            recipe = game_.FactoryManager->get_recipe_by_id(loaded.productID);
            if (!recipe || recipe->zone != zone_) {
                engine::log_line(manager_name() + ": saved slot " + std::to_string(slot->ID) +
                                 " names no recipe " + loaded.productID + " of this zone; left empty");
                ++refused;
                continue;
            }
        }
        refused +=
            hold_slot_to_world(loaded, recipe, manager_name() + ": saved slot " + std::to_string(slot->ID));
        *slot = loaded;
    }
    return refused;
}

void ZoneManager::add_recipe_to_factory(const std::string& rec_id, int slot_id) {
    factorySlot* slot = get_slot_data(slot_id);
    const Factory_Item_class* recipe = game_.FactoryManager->get_recipe_by_id(rec_id);
    if (!slot || !recipe) {
        engine::log_line(manager_name() + ": no slot " + std::to_string(slot_id) + " or no recipe " + rec_id);
        return;
    }
    // A product under way is dropped with its ingredient: choosing again is the player's call.
    slot->productID = recipe->ID;
    slot->ingredient_id = recipe->ingredient_ID;
    slot->product_current_timer = 0;
    slot->product_timer = recipe->production_time;
    slot->zone = facts().word;
}

double ZoneManager::factory_step() const {
    const double speed_bonus = production_speed_active() ? PRODUCTION_SPEED_BONUS : 0;
    return 1 + worker_timer_bonus_to_factory + speed_bonus;
}

void ZoneManager::factory_on_timer() {
    if (factory_construction_on_timer()) return;
    const double step = factory_step();
    const bool doubled = double_production_active();
    for (factorySlot& s : factory_slots) factory_slot_step(s, step, doubled);
}

// One second of one slot. The second that takes the ingredient already counts; the product
// is delivered on the second after the count reaches the recipe's time, even when paused.
void ZoneManager::factory_slot_step(factorySlot& s, double step, bool doubled) {
    if (s.productID.empty()) return;
    if (s.product_current_timer == 0) {
        if (s.paused) return;
        const bool took = game_.InventoryManager->take_item_from_inventory(s.ingredient_id, 1).has_value();
        if (took) s.product_current_timer += step;
        s.no_res = !took;
        game_.Global->update_factory_sprites();
    } else if (s.product_current_timer >= s.product_timer) {
        // No room in the shop: the product waits in its slot and tries again next second.
        if (game_.InventoryManager->check_if_shop_and_item_filled(zone_, s.productID)) return;
        const int n = doubled ? 2 : 1;
        game_.InventoryManager->add_item_to_inventory(s.productID, n, zone_);
        set_factory_item_to_fly(s.productID, n);
        ach_factory_production_for_achievement.emit(AchievementManager::ACH_PRODUCTS, n);
        if (facts().products_count_for_quests) game_.QuestManager->submit_to_quest(s.productID, n);
        s.product_current_timer = 0;
    } else if (!s.paused) {
        s.product_current_timer += step;
    }
}

void ZoneManager::set_factory_item_to_fly(const std::string& product_id, int quant) {
    if (!is_shown_zone()) return;
    const Factory_Item_class* recipe = game_.FactoryManager->get_recipe_by_id(product_id);
    game_.SoundManager->play_gather_sound();
    launch_factory_products.emit(recipe ? recipe->product_sprite : std::string(), quant);
}

bool ZoneManager::upgrade_factory() {
    // The tutorial's factory lesson (the farm's) ends with the build it asked for.
    if (facts().tutorial) game_.Global->tutorial.on(TutorialEvent::FactoryBuildStarted);
    if (factory_level >= FACTORY_TOP_LEVEL) return false;
    // A second start would restart the countdown and pay for one level twice.
    if (game_.Global->get_building_upgrade_timers(Global::BUILDING_FACTORY, zone_).value_or(0) > 0) {
        engine::log_line(manager_name() + ": the factory is already being built");
        return false;
    }
    start_factory_upgrade.emit();
    game_.Global->start_building_upgrade(Global::BUILDING_FACTORY, zone_);
    update_factory_upgrade_label.emit();
    game_.SaveLoadManager->Save_player_data();
    return true;
}

void ZoneManager::factory_upgrade_completed() {
    if (factory_level >= FACTORY_TOP_LEVEL) return;
    factory_level += 1;
    stop_factory_upgrade.emit();
    game_.SaveLoadManager->Save_player_data();
    upgr_factory_sprite.emit();
}

bool ZoneManager::factory_construction_on_timer() {
    if (game_.Global->get_building_upgrade_timers(Global::BUILDING_FACTORY, zone_).value_or(0) <= 0)
        return false;
    // The label shows the time before this second passes, so a 10-second build ends on the tenth tick.
    update_factory_upgrade_label.emit();
    if (game_.Global->decrease_building_upgrade_timers(Global::BUILDING_FACTORY, zone_).value_or(0) <= 0)
        factory_upgrade_completed();
    return true;
}

void ZoneManager::register_factory_operations(Operations& ops) {
    const std::string me = manager_name() + ".";
    ops.bind(me + "upgrade_factory", &ZoneManager::upgrade_factory, *this);
    ops.bind(me + "factory_on_timer", &ZoneManager::factory_on_timer, *this);
    ops.bind(me + "add_recipe_to_factory", &ZoneManager::add_recipe_to_factory, *this);
    ops.bind(me + "get_slot_data", [this](int slot_ID) {
        const factorySlot* s = get_slot_data(slot_ID);
        return s ? nlohmann::json::parse(s->getData().dump()) : nlohmann::json(nullptr);
    });
}

}  // namespace orvik
