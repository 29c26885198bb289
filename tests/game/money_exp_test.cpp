/*
 * Drives Global's experience and money calls on a fresh game and checks balances, signals, sounds,
 * log lines and what survives restart(). Experience goes in through add_exp, which fills the bar
 * and at the threshold moves the player to the next level with an empty bar and a larger need.
 * Money goes out through take_money, which judges the whole price before touching a balance, and
 * comes in through give_money, which the booster can double. Balance changes also reach listeners,
 * through currency_changed and through the menus in the "plots_UI" group. The last tests cover
 * calls made by name with JSON arguments, and planting, which pays experience only on success.
 */
#include <gtest/gtest.h>

#include "CaseNames.h"
#include "Farm_nodes/World.h"
#include "GlobalFixture.h"
#include "Managers/Global.h"
#include "Managers/PlantDatabase.h"
#include "Managers/WorldObjects.h"
#include "Managers/ZoneManager.h"
#include "UI/Screen.h"
#include "engine/Log.h"
#include "plants/plant_resource.h"

namespace orvik::testing {
namespace {

TEST_F(GlobalTest, FreshGameStartsWith300SilverAtLevelOne) {
    const PlayerData& pd = g().get_player_data();
    EXPECT_EQ(pd.silver, 300);
    EXPECT_EQ(pd.gold, 0);
    EXPECT_EQ(pd.gems, 0);
    EXPECT_EQ(pd.level, 1);
    EXPECT_EQ(pd.current_exp, 0);
    EXPECT_EQ(pd.exp_to_next_level, 30);
}

// The need of every level, following the rule from 30 at level 1.
TEST(LevelThresholds, FollowTheFactorOfEachLevelBand) {
    // The needs show a factor of 1.4 up to level 14, 1.3 for levels 15 to 29 and 1.4 again from
    // 30, with the fraction cut off at each step. So 42 * 1.4 = 58.8 gives 58, and 2318 * 1.3 =
    // 3013.4 gives 3013. Rows next to a change of factor catch a band that starts one level early
    // or late.
    const std::pair<int, long long> table[] = {
        {1, 30},     {2, 42},     {3, 58},     {4, 81},     {5, 113},     {6, 158},     {10, 604},
        {11, 845},   {12, 1183},  {13, 1656},  {14, 2318},  {15, 3013},   {16, 3916},   {20, 11182},
        {21, 14536}, {22, 18896}, {25, 41512}, {28, 91200}, {29, 118560}, {30, 165984}, {31, 232377},
    };
    long long need = 30;
    int level = 1;
    for (const auto& [want_level, want_need] : table) {
        // The need is carried from level to level because each cut fraction affects the later
        // values; the gaps between rows are walked too. The level passed in is the one being
        // entered, so the step from 14 to 15 already uses 1.3.
        while (level < want_level) {
            ++level;
            need = Global::next_exp_need(need, level);
        }
        EXPECT_EQ(need, want_need) << "level " << want_level;
    }
}

// Each pass adds exactly the current need to an empty bar, so it gains one level. This ties the
// table to the real path through add_exp, not just to next_exp_need.
TEST_F(GlobalTest, LevelingUpThroughAddExpReachesTheTableNeeds) {
    while (g().player_data.level < 15) g().add_exp(g().get_exp_to_next_level());
    EXPECT_EQ(g().get_exp_to_next_level(), 3013);
    while (g().player_data.level < 30) g().add_exp(g().get_exp_to_next_level());
    EXPECT_EQ(g().get_exp_to_next_level(), 165984);
}

TEST_F(GlobalTest, OneCallRaisesAtMostOneLevelAndDropsTheRest) {
    // The amounts are an exact fit, a moderate excess and one large enough for many levels. With
    // 100, the 70 left after the need of 30 would cover level 2's 42 as well, yet the player stops
    // at level 2 with 0.
    for (long long amount : {30LL, 100LL, 1000000LL}) {
        SCOPED_TRACE(amount);
        // Resets the player, since the level gained in one pass would change the need in the next.
        g().player_data = PlayerData{};
        g().add_exp(amount);
        EXPECT_EQ(g().player_data.level, 2);
        EXPECT_EQ(g().player_data.current_exp, 0);
        EXPECT_EQ(g().get_exp_to_next_level(), 42);
    }
}

TEST_F(GlobalTest, AddExpSignalsTheFullBarBeforeTheLevelChange) {
    struct Hud : engine::Receiver {
        std::vector<std::string> seen;
    } hud;
    // Both handlers write to one list, so the test can compare the order across two different
    // signals.
    g().exp_changed.connect(hud, "exp", [&](long long e) { hud.seen.push_back("exp " + std::to_string(e)); });
    g().level_changed.connect(hud, "level", [&](int l, long long n) {
        hud.seen.push_back("level " + std::to_string(l) + " " + std::to_string(n));
    });
    g().add_exp(29);
    g().add_exp(100);
    // The second call reports 29 + 100 = 129, above the need of 30, before the level signal. No
    // "exp 0" follows, so a listener has to empty its bar on level_changed.
    EXPECT_EQ(hud.seen, (std::vector<std::string>{"exp 29", "exp 129", "level 2 42"}));
    EXPECT_EQ(audio_.count("levelup"), 1);
}

TEST_F(GlobalTest, LevelUpAndExperienceAreSavedAtOnce) {
    g().add_exp(30);
    // The first 30 completes level 1 and these 5 land in level 2, so the restart has to bring back
    // the level, the bar and the new need together.
    g().add_exp(5);
    restart();
    EXPECT_EQ(g().player_data.level, 2);
    EXPECT_EQ(g().player_data.current_exp, 5);
    EXPECT_EQ(g().get_exp_to_next_level(), 42);
}

TEST_F(GlobalTest, NegativeExperienceIsRefused) {
    engine::LogCapture log;
    g().add_exp(-50);
    EXPECT_EQ(g().player_data.current_exp, 0);
    EXPECT_TRUE(log.contains("refused negative experience"));
}

struct TakeCase {
    const char* what;
    Price price;
    bool paid;
};

// Googletest finds this overload through the argument's namespace, so it must stay in the same
// namespace as TakeCase.
void PrintTo(const TakeCase& c, std::ostream* os) {
    *os << c.what;
}

class TakeMoney : public GlobalTest, public ::testing::WithParamInterface<TakeCase> {};

TEST_P(TakeMoney, PaysInFullOrChangesNothing) {
    g().player_data.silver = 500;
    g().player_data.gold = 10;
    g().player_data.gems = 2;
    const TakeCase& c = GetParam();
    const PlayerData before = g().player_data;
    // -1 means no signal came. Zero would not do, because paying exactly everything signals a
    // silver balance of 0.
    long long signalled = -1;
    engine::Receiver hud;
    g().currency_changed.connect(hud, "c", [&](long long s, long long, long long) { signalled = s; });

    EXPECT_EQ(g().take_money(c.price.silver, c.price.gold, c.price.gems), c.paid);
    // A price of nothing counts as paid: it returns true, signals and plays the coin sound like a
    // real payment.
    if (c.paid) {
        EXPECT_EQ(g().player_data.silver, before.silver - c.price.silver);
        EXPECT_EQ(g().player_data.gold, before.gold - c.price.gold);
        EXPECT_EQ(g().player_data.gems, before.gems - c.price.gems);
        EXPECT_EQ(signalled, g().player_data.silver);
        EXPECT_EQ(audio_.count("coin"), 1);
        EXPECT_EQ(audio_.count("deny"), 0);
    } else {
        // Compares the whole record, so a price short in one currency must not have taken the
        // others. With "one gold short" the 100 silver was affordable and still stays.
        EXPECT_EQ(g().player_data, before);
        EXPECT_EQ(signalled, -1);
        EXPECT_EQ(audio_.count("deny"), 1);
        EXPECT_EQ(audio_.count("coin"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TakeMoney,
                         ::testing::Values(TakeCase{"nothing", {0, 0, 0}, true},
                                           TakeCase{"exactly all", {500, 10, 2}, true},
                                           TakeCase{"one gold short", {100, 11, 0}, false},
                                           TakeCase{"one gem short", {0, 0, 3}, false},
                                           TakeCase{"silver short", {501, 0, 0}, false},
                                           // A negative price would pay the player.
                                           TakeCase{"negative silver", {-100, 0, 0}, false},
                                           TakeCase{"negative gems", {10, 0, -1}, false}),
                         case_names::Printed{});

TEST_F(GlobalTest, TakeMoneyIsSavedAtOnce) {
    ASSERT_TRUE(g().take_money(120, 0, 0));
    restart();
    EXPECT_EQ(g().player_data.silver, 180);
}

TEST_F(GlobalTest, GiveMoneyDoublesWhileTheDoubleMoneyBoosterRuns) {
    g().give_money(10, 0, 1);
    EXPECT_EQ(g().player_data.silver, 310);
    EXPECT_EQ(g().player_data.gems, 1);
    // The outer optional and the inner bool are both checked: the call must give an answer, and
    // that answer must be true.
    ASSERT_EQ(g().use_token(Global::TOKEN_DOUBLE_MONEY), std::optional<bool>(true));
    g().give_money(10, 0, 1);
    // With the booster on, 10 silver counts as 20, so 310 becomes 330, and 1 gem counts as 2, so 1
    // becomes 3.
    EXPECT_EQ(g().player_data.silver, 330);
    EXPECT_EQ(g().player_data.gems, 3);
    // Prices are never boosted.
    ASSERT_TRUE(g().take_money(30, 0, 1));
    EXPECT_EQ(g().player_data.silver, 300);
    EXPECT_EQ(g().player_data.gems, 2);
}

TEST_F(GlobalTest, GiveMoneyRefusesNegativeAmountsAndNeverOverflows) {
    engine::LogCapture log;
    g().give_money(-300, 0, 0);
    EXPECT_EQ(g().player_data.silver, 300);
    EXPECT_TRUE(log.contains("refused a negative payment"));
    // Two payments of this size add up to the type's maximum less 1. On top of the starting 300
    // silver that passes the maximum by 299, which a plain signed addition cannot hold.
    const long long huge = std::numeric_limits<long long>::max() / 2;
    g().give_money(huge, huge, huge);
    g().give_money(huge, huge, huge);
    // The bound asks only for a large positive balance, so a wrapped negative value fails while
    // the exact cap stays open.
    EXPECT_GT(g().player_data.silver, huge / 4);
    EXPECT_GT(g().player_data.gems, huge / 4);
}

// Stands in for a real menu: it joins the group by which open menus are found and counts how often
// it is told to look at the balances again.
struct BuyMenu : engine::Node, FollowsMoney {
    explicit BuyMenu(std::string n) : Node(std::move(n)) { add_to_group("plots_UI"); }
    void check_for_availability() override { ++checks; }
    int checks = 0;
};

TEST_F(GlobalTest, OpenPlotMenusFollowTheBalances) {
    auto* open = game().world()->ui()->make_child<BuyMenu>("open_menu");
    auto* closing = game().world()->ui()->make_child<BuyMenu>("closing_menu");
    // A menu queued for deletion must already be left out, before any frame has removed it.
    closing->queue_free();
    g().give_money(5, 0, 0);
    g().take_money(5, 0, 0);
    g().take_money(5000, 0, 0);  // refused: the balances did not move
    EXPECT_EQ(open->checks, 2);
    EXPECT_EQ(closing->checks, 0);
}

TEST_F(GlobalTest, DrivenOperationsRejectBadArguments) {
    std::string error;
    EXPECT_FALSE(game().operations().call("Global.add_exp", {nlohmann::json("lots")}, error));
    EXPECT_FALSE(error.empty());
    // take_money needs three amounts, so one alone is refused instead of the others being taken as
    // 0.
    EXPECT_FALSE(game().operations().call("Global.take_money", {nlohmann::json(1)}, error));
    auto paid = game().operations().call("Global.take_money", {0, 0, 0}, error);
    ASSERT_TRUE(paid);
    // The call's own true comes back as JSON, apart from the outer result that tells whether the
    // call ran.
    EXPECT_EQ(*paid, true);
    EXPECT_FALSE(game().operations().call("Global.set_tutorial_stage", {nlohmann::json(1e12)}, error));
}

TEST_F(GlobalTest, UnknownZoneOrCropPlantsNothingButStillSaves) {
    engine::LogCapture log;
    g().sell_crop(Zone::FARM, 1);
    g().plant_crop(Zone::FARM, 1, "no_such_crop");
    EXPECT_TRUE(log.contains("no crop on plot 1 of farm"));
    EXPECT_TRUE(log.contains("no crop named no_such_crop"));
    std::string error;
    // The typed calls above only log their refusal. Here the word "moon" cannot become a Zone, so
    // the named call itself fails with an error.
    EXPECT_FALSE(game().operations().call("Global.plant_crop", {"moon", 1, "p_carrot"}, error));
    EXPECT_EQ(g().player_data.current_exp, 0);
}

// Experience pays for a crop in the ground: a refused planting (the plot is taken) pays none.
TEST_F(GlobalTest, PlantingPaysItsExperienceOnlyForAPlantedCrop) {
    ZoneManager& farm = *game().FarmManager;
    // Sets the state directly to skip buying and building, which keeps silver and construction
    // time out of this test.
    farm.get_plot_data_by_ID(1)->plot_state = PLOT_STATE::CAN_PLANT;
    const auto crops = game().PlantDatabase->get_plants_by_zone(Zone::FARM);
    ASSERT_FALSE(crops.empty());
    const plant_resource& crop = *crops.front();
    // Were the reward to reach the need, the level-up would empty the bar and the comparison with
    // exp_for_planting below would fail for the wrong reason.
    ASSERT_LT(crop.exp_for_planting, g().get_exp_to_next_level());

    g().plant_crop(Zone::FARM, 1, crop.plant_ID);
    EXPECT_EQ(farm.get_plot_data_by_ID(1)->plot_state, PLOT_STATE::PLANTED);
    EXPECT_EQ(g().player_data.current_exp, crop.exp_for_planting);

    // Capturing starts after the successful planting, so the message can only come from the second
    // attempt.
    engine::LogCapture log;
    g().plant_crop(Zone::FARM, 1, crop.plant_ID);
    EXPECT_EQ(g().player_data.current_exp, crop.exp_for_planting);
    EXPECT_TRUE(log.contains("plot 1 is not free for planting"));
}

}  // namespace
}  // namespace orvik::testing
