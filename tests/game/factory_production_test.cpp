// The production step of a zone's factory, second by second.
#include <gtest/gtest.h>

#include "CaseNames.h"
#include "FactoryFixture.h"
#include "Managers/AchievementManager.h"
#include "Managers/QuestManager.h"
#include "Plot_nodes/flying_item.h"

namespace orvik::testing {
namespace {

// Follows a factory slot one second at a time, from taking an ingredient through counting to
// delivery. A test builds the factory, stocks goods, chooses a recipe for a slot and runs whole
// seconds, then reads the slot's timer and the goods held. The order matters throughout: the
// second that takes an ingredient also counts one step, while delivery needs a second of its own
// once the timer has reached the recipe's time. The cases then disturb this rhythm with bonuses,
// pauses, empty stock, a full shop and upgrades.
class Production : public FactoryFixture {};

// Second 1 takes a tomato and counts 1, second 10 brings the timer to 10, second 11 delivers,
// second 12 takes again. One product therefore costs 11 seconds, not 10, and the second one
// arrives at 22.
TEST_F(Production, TenSecondRecipeTakesAtOneDeliversAtElevenTakesAgainAtTwelve) {
    build();
    stock("p_tomato", 5);
    choose(1, "f_ketchup", 10);
    struct At {
        int second, tomatoes, ketchup;
    };
    const At timeline[] = {{1, 4, 0}, {10, 4, 0}, {11, 4, 1}, {12, 3, 1}, {22, 3, 2}, {23, 2, 2}};
    int now = 0;
    for (const At& at : timeline) {
        // The table holds absolute seconds but ticks() advances by a difference: from 1 to 10 it
        // runs 9.
        ticks(at.second - now);
        now = at.second;
        EXPECT_EQ(held("p_tomato"), at.tomatoes) << "second " << at.second;
        EXPECT_EQ(held("f_ketchup"), at.ketchup) << "second " << at.second;
    }
}

struct StepCase {
    int worker_bonus;
    bool speed_booster;
    // One, plus the worker's bonus, plus 1.5 with the booster. The parts are added, not
    // multiplied: bonus 6 with the booster gives 1 + 6 + 1.5 = 8.5.
    double step;
    // The steps needed to reach 10, plus one second to deliver. A step of 3 counts 3, 6, 9, 12, so
    // 4 + 1 = 5; a step of 7 counts 7, 14, so 2 + 1 = 3.
    int seconds_per_product;  // of a 10-second recipe, once running
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// StepCase.
void PrintTo(const StepCase& c, std::ostream* os) {
    *os << "worker bonus " << c.worker_bonus << (c.speed_booster ? " with" : " without") << " speed booster";
}

class ProductionStep : public Production, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ProductionStep, WorkerBonusAndSpeedBoosterSetTheStepAndTheRhythm) {
    const StepCase c = GetParam();
    build();
    stock("p_tomato", 10);
    zone().worker_timer_bonus_to_factory = c.worker_bonus;
    if (c.speed_booster) run_booster(Global::TOKEN_PRODUCTION_SPEED);
    choose(1, "f_ketchup", 10);
    ticks(1);
    // The second that takes the ingredient already counts one step.
    EXPECT_DOUBLE_EQ(slot(1).product_current_timer, c.step);
    // Zero means "not seen yet", which works because the loop starts at second 2.
    int first = 0, second = 0;
    // Forty seconds is enough for the slowest case, whose second product comes at 22.
    for (int t = 2; t <= 40 && !second; ++t) {
        ticks(1);
        // The count stays at 1 for several seconds, so only the first of them is kept.
        if (held("f_ketchup") == 1 && !first) first = t;
        if (held("f_ketchup") == 2) second = t;
    }
    EXPECT_EQ(second - first, c.seconds_per_product);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProductionStep,
    ::testing::Values(StepCase{0, false, 1, 11}, StepCase{2, false, 3, 5}, StepCase{0, true, 2.5, 5},
                      StepCase{6, false, 7, 3},
                      // A level-4 worker with the booster: take (8.5), count (17), deliver.
                      StepCase{6, true, 8.5, 3}),
    case_names::Printed{});

TEST_F(Production, DoubleProductionCountsTwoEverywhere) {
    build(0, Zone::PLANE);
    build(0, Zone::FARM);
    stock("p_egg", 3, Zone::PLANE);
    stock("p_tomato", 3);
    choose(1, "p_mayo", 2, Zone::PLANE);
    choose(1, "f_ketchup", 2);
    run_booster(Global::TOKEN_DOUBLE_PRODUCTION);
    // A current quest that wants both products.
    quest_res quest;
    quest.level_needed = 1;
    quest.items_needed = {{"p_mayo", 10}, {"f_ketchup", 10}};
    g->QuestManager->current_quest_resource = quest;
    std::vector<std::pair<std::string, int>> counted;
    engine::Receiver watcher;
    for (Zone z : {Zone::FARM, Zone::PLANE})
        zone(z).ach_factory_production_for_achievement.connect(
            watcher, "count", [&](std::string key, int n) { counted.emplace_back(key, n); });
    // With a recipe time of 2, second 1 takes and counts 1, second 2 reaches 2 and second 3
    // delivers, in both zones at once.
    ticks(3);
    EXPECT_EQ(held("p_mayo"), 2);
    EXPECT_EQ(held("f_ketchup"), 2);
    // Each zone reports a single delivery of two, not two deliveries of one.
    EXPECT_EQ(counted, (std::vector<std::pair<std::string, int>>{{AchievementManager::ACH_PRODUCTS, 2},
                                                                 {AchievementManager::ACH_PRODUCTS, 2}}));
    // The plane's products count toward the quest, the farm's never do.
    EXPECT_EQ(g->QuestManager->current_quest_resource->wanted("p_mayo"), 8);
    EXPECT_EQ(g->QuestManager->current_quest_resource->wanted("f_ketchup"), 10);
    // The farm is on screen: its double product flies as two items, one to each side.
    auto flying = [&](Zone z) {
        int n = 0;
        for (const auto& child : zone(z).factory_node->children())
            n += dynamic_cast<Items::flying_item*>(child.get()) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(flying(Zone::FARM), 2);
    EXPECT_EQ(flying(Zone::PLANE), 0) << "a zone off screen shows nothing flying";
}

TEST_F(Production, PausingAFinishedProductStillDeliversItThenWaits) {
    build();
    stock("p_tomato", 5);
    choose(1, "f_ketchup", 10);
    ticks(10);
    // The timer has reached the recipe's time but delivery is still a second away, which is the
    // moment this test pauses.
    ASSERT_DOUBLE_EQ(slot(1).product_current_timer, 10);
    slot(1).paused = true;
    ticks(1);
    EXPECT_EQ(held("f_ketchup"), 1);
    EXPECT_DOUBLE_EQ(slot(1).product_current_timer, 0);
    ticks(5);
    EXPECT_EQ(held("p_tomato"), 4) << "a paused slot takes no next ingredient";
}

TEST_F(Production, PauseFreezesAProductUnderWay) {
    build();
    stock("p_tomato", 5);
    choose(1, "f_ketchup", 10);
    ticks(4);
    slot(1).paused = true;
    ticks(20);
    EXPECT_DOUBLE_EQ(slot(1).product_current_timer, 4);
    slot(1).paused = false;
    // Six seconds take the timer from 4 to 10 and the seventh delivers.
    ticks(7);
    EXPECT_EQ(held("f_ketchup"), 1);
}

TEST_F(Production, MissingIngredientIsRetriedEverySecondAndStopsTheFactory) {
    build();
    choose(1, "f_ketchup", 10);
    ticks(3);
    EXPECT_TRUE(slot(1).no_res);
    // A second that finds no ingredient does not count a step either.
    EXPECT_DOUBLE_EQ(slot(1).product_current_timer, 0);
    EXPECT_FALSE(g->FactoryManager->check_if_factory_is_running(Zone::FARM));
    stock("p_tomato", 1);
    ticks(1);
    EXPECT_FALSE(slot(1).no_res);
    EXPECT_EQ(held("p_tomato"), 0);
    EXPECT_TRUE(g->FactoryManager->check_if_factory_is_running(Zone::FARM));
}

TEST_F(Production, FinishedProductWaitsWhileTheShopHasNoRoom) {
    build();
    // Just one tomato, so the slot can make one ketchup and the timer read below belongs to that
    // product.
    stock("p_tomato", 1);
    choose(1, "f_ketchup", 2);
    // Stops with the product finished but not yet delivered; a third second would put it in the
    // shop before the shop is filled.
    ticks(2);
    // Fill every place of the farm's level-0 shop with full stacks of other goods.
    for (int i = 0; i < g->InventoryManager->shop_places(Zone::FARM); ++i) stock("p_carrot", 10);
    ticks(5);
    EXPECT_EQ(held("f_ketchup"), 0);
    // The timer neither runs on nor resets while the product waits.
    EXPECT_DOUBLE_EQ(slot(1).product_current_timer, 2);
    // Takes away one full stack, which frees one place.
    g->InventoryManager->take_item_from_inventory("p_carrot", 10);
    ticks(1);
    EXPECT_EQ(held("f_ketchup"), 1);
}

TEST_F(Production, NothingIsMadeWhileTheFactoryIsBuildingOrUpgrading) {
    build();
    stock("p_tomato", 5);
    choose(1, "f_ketchup", 10);
    ticks(2);
    ASSERT_TRUE(zone().upgrade_factory());
    ticks(9);
    EXPECT_EQ(zone().factory_level, 0);
    EXPECT_DOUBLE_EQ(slot(1).product_current_timer, 2);
    // The tenth second of the countdown raises the level and still makes nothing.
    ticks(1);
    EXPECT_EQ(zone().factory_level, 1);
    EXPECT_DOUBLE_EQ(slot(1).product_current_timer, 2);
    // Production goes on from the 2 it had before the upgrade; the product under way is not lost.
    ticks(1);
    EXPECT_DOUBLE_EQ(slot(1).product_current_timer, 3);
}

TEST_F(Production, UpgradeStopsAtLevelThreeAndNeverRestartsARunningCountdown) {
    build(3);
    EXPECT_FALSE(zone().upgrade_factory());
    // The fallback of -1 tells "no timer at all" from the 0 expected here.
    EXPECT_EQ(g->Global->get_building_upgrade_timers(Global::BUILDING_FACTORY, Zone::FARM).value_or(-1), 0);
    build(1);
    ASSERT_TRUE(zone().upgrade_factory());
    ticks(4);
    EXPECT_FALSE(zone().upgrade_factory());
    // 4 + 6 makes the ten seconds of the first countdown. Had the refused call started it afresh,
    // the level would still be 1.
    ticks(6);
    EXPECT_EQ(zone().factory_level, 2);
}

TEST_F(Production, AnotherRecipeRestartsTheSlotAndKeepsItsPause) {
    build();
    stock("p_tomato", 5);
    choose(1, "f_ketchup", 10);
    ticks(4);
    slot(1).paused = true;
    // Choosing the recipe the slot already has is a fresh start as well: the timer drops from 4 to
    // 0.
    zone().add_recipe_to_factory("f_ketchup", 1);
    EXPECT_DOUBLE_EQ(slot(1).product_current_timer, 0);
    EXPECT_TRUE(slot(1).paused);
    EXPECT_EQ(held("p_tomato"), 4) << "the dropped product's ingredient is not given back";
}

// In order: a recipe of another zone, an unknown one, and a slot past the eighth. A refusal must
// leave the slot without a product.
TEST_F(Production, ChoosingRefusesWhatTheSlotCannotMake) {
    EXPECT_FALSE(g->FactoryManager->choose_recipe(Zone::FARM, 1, "p_mayo"));
    EXPECT_FALSE(g->FactoryManager->choose_recipe(Zone::FARM, 1, "no_such_recipe"));
    EXPECT_FALSE(g->FactoryManager->choose_recipe(Zone::FARM, 9, "f_ketchup"));
    EXPECT_TRUE(slot(1).productID.empty());
}

}  // namespace
}  // namespace orvik::testing
