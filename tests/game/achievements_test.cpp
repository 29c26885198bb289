// Achievement counting and unlocking, the pop-up, and the reports to the game service.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeGameService.h"
#include "Managers/AchievementManager.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/GpgManager.h"
#include "Managers/PlantDatabase.h"
#include "Managers/ZoneManager.h"
#include "ScreensFixture.h"
#include "UI/Achievement_unlocked.h"
#include "UI/ScreenOpeners.h"
#include "engine/controls/Label.h"

namespace orvik::testing {
namespace {

using A = Achievement;

// Starts a Game over fakes that belong to the fixture. The services get raw pointers to the store,
// audio, calendar and game service, so `game` stays the last member: it is destroyed first, while
// the objects it points to still exist.
class Achievements : public ::testing::Test {
protected:
    // Also serves as a restart inside a test: a second call builds a new Game over the same file
    // store, so what the previous one saved is there to be read.
    void SetUp() override {
        GameServices s;
        s.files = files_.get();
        s.audio = &audio;
        s.calendar = &calendar_;
        s.game_service = &service;
        s.seed = 1;
        game = std::make_unique<Game>(s);
        game->start();
    }

    AchievementManager& ach() { return *game->AchievementManager; }
    bool unlocked(A a) { return ach().is_unlocked(a); }
    // A key without a counter reads as -1, which keeps it apart from a counter standing at 0.
    long long count(const char* key) { return ach().achievements_progress.get(key).value_or(-1); }

    // The pop-ups standing in the screen layer, by the title they show.
    std::vector<std::string> popups() {
        std::vector<std::string> titles;
        // Pop-ups already queued for deletion are passed over, since a closed node can still hang
        // in the layer. The titles come in child order, which the tests compare as well.
        for (const auto& child : UI::screen_layer(*game)->children())
            if (auto* p = dynamic_cast<UI::Achievement_unlocked*>(child.get()))
                if (!p->is_queued_for_deletion()) titles.push_back(p->Ach_Name()->text());
        return titles;
    }
    long sounds() { return std::count(audio.effects.begin(), audio.effects.end(), "achievement"); }

    // A ripe crop of the zone on the plot, harvested with the multiplier.
    void harvest(int multiplier, Zone z = Zone::FARM, int plot = 1) {
        ZoneManager& zone = game->zone_manager(z);
        // The plot is made ripe by writing its record directly, so no planting or growing events
        // run and the counters move through the harvest alone.
        plotData& p = *zone.get_plot_data_by_ID(plot);
        p.plant_ID = game->PlantDatabase->get_plants_by_zone(z).front()->plant_ID;
        p.plot_state = PLOT_STATE::HARVESTABLE;
        ASSERT_TRUE(zone.harvest_crop(plot, multiplier));
    }

    // Every achievement unlocked but the master and the one given.
    void unlock_all_but(A left) {
        // Sets the flags directly instead of calling unlock(), so preparing the state brings no
        // pop-up, sound or master check that a test would then count.
        for (const AchievementRule& rule : achievement_rules())
            if (rule.ach != left && rule.ach != A::ID_achievementMasterFarmer)
                ach().achievements_unlocked.set(ach().id(rule.ach), true);
    }

    std::unique_ptr<engine::FileStore> files_ = engine::make_memory_file_store();
    RecordingAudio audio;
    engine::FixedCalendar calendar_;
    FakeGameService service;
    std::unique_ptr<Game> game;
};

TEST_F(Achievements, TheFirstHarvestUnlocksFirstCropWithItsPopupAndSound) {
    harvest(1);
    EXPECT_TRUE(unlocked(A::ID_achievementFirstCrop));
    EXPECT_EQ(count(AchievementManager::ACH_CROPS), 1);
    EXPECT_EQ(popups(), std::vector<std::string>{"First crop"});
    EXPECT_EQ(sounds(), 1);
    // Kept with the player data at once.
    game->on_quit();
    // The second SetUp() must follow on_quit(): it replaces the Game, and the checks below then
    // read what came back from the store.
    SetUp();
    EXPECT_TRUE(unlocked(A::ID_achievementFirstCrop));
    EXPECT_EQ(count(AchievementManager::ACH_CROPS), 1);
}

TEST_F(Achievements, FortyEightAndAHarvestOfFourUnlocksFiftyCrops) {
    // First crop is marked beforehand because one step unlocks a single achievement; otherwise
    // this harvest would bring First crop and leave 50 crops for the next one.
    ach().achievements_unlocked.set(ach().id(A::ID_achievementFirstCrop), true);
    ach().achievements_progress.set(AchievementManager::ACH_CROPS, 48);
    harvest(4);
    // The harvest counts by its multiplier, 48 + 4 = 52. The counter jumps over 50 without ever
    // equalling it, so the rule has to accept any value at or past the threshold.
    EXPECT_EQ(count(AchievementManager::ACH_CROPS), 52);
    EXPECT_TRUE(unlocked(A::ID_achievement50Crops));
    EXPECT_EQ(popups(), std::vector<std::string>{"50 crops"});
}

TEST_F(Achievements, ACounterPastSeveralThresholdsUnlocksOnePerStep) {
    // At 60 the counter is past two thresholds with neither unlocked. The harvest to 61 brings
    // First crop, the one to 62 brings 50 crops, and 200 is still out of reach.
    ach().achievements_progress.set(AchievementManager::ACH_CROPS, 60);
    harvest(1);
    EXPECT_TRUE(unlocked(A::ID_achievementFirstCrop));
    EXPECT_FALSE(unlocked(A::ID_achievement50Crops));
    harvest(1);
    EXPECT_TRUE(unlocked(A::ID_achievement50Crops));
    EXPECT_FALSE(unlocked(A::ID_achievement200Crops));
    EXPECT_EQ(popups(), (std::vector<std::string>{"First crop", "50 crops"}));
    // The other counters count through their own events.
    ach().achievements_progress.set(AchievementManager::ACH_PRODUCTS, 1499);
    // 1499 + 2 = 1501, yet this call unlocks just the first achievement of the counter and leaves
    // 50 products for a later step.
    ach().increment_achievement(AchievementManager::ACH_PRODUCTS, 2);
    EXPECT_TRUE(unlocked(A::ID_achievementFirstDollar));
    EXPECT_FALSE(unlocked(A::ID_achievement50Products));
    ach().increment_achievement("ach_nothing", 5);
    // A negative amount leaves the counter at 0, so a counter cannot be driven down. The unknown
    // key above has to be tolerated too.
    ach().increment_achievement(AchievementManager::ACH_SEEDS, -3);
    EXPECT_EQ(count(AchievementManager::ACH_SEEDS), 0);
}

TEST_F(Achievements, LevelsUnlockTheirAchievementsOnTheWayUp) {
    struct Case {
        int level;
        A ach;
    };
    for (const Case c : {Case{5, A::ID_achievementKnowledgeIsPower}, Case{13, A::ID_achievementCanIPetThem},
                         Case{28, A::ID_achievementInTooDeep}, Case{55, A::ID_achievement60Level}}) {
        // Each pass adds exactly the experience the next level needs, so levels are gained one at
        // a time. The level carries over between cases, which is why they are listed in rising
        // order.
        while (game->Global->player_data.level < c.level)
            game->Global->add_exp(game->Global->get_exp_to_next_level());
        EXPECT_TRUE(unlocked(c.ach)) << "level " << c.level;
    }
    EXPECT_TRUE(unlocked(A::ID_achievement15Levels));
    EXPECT_TRUE(unlocked(A::ID_achievement30Levels));
    // The counter holds levels gained, not the level reached: arriving at 55 from level 1 makes
    // 54.
    EXPECT_EQ(count(AchievementManager::ACH_LEVEL), 54);
}

TEST_F(Achievements, TheLastPaidPlotOfTheFarmUnlocksSeasonedFarmer) {
    ZoneManager& farm = *game->FarmManager;
    game->Global->player_data.silver = 1'000'000'000;
    // Every plot owned but one, which is for sale.
    for (plotData& p : farm.farm_plots) p.plot_state = PLOT_STATE::CAN_PLANT;
    plotData& last = farm.farm_plots.back();
    last.plot_state = PLOT_STATE::CAN_BUY;
    ASSERT_TRUE(farm.buy_plot_with_ID(last.ID, 0, 0, 0));
    EXPECT_FALSE(unlocked(A::ID_achievementSeasonedFarmer)) << "a free plot runs no zone check";
    // The free purchase took the plot off sale, so it is put back before the paid one.
    last.plot_state = PLOT_STATE::CAN_BUY;
    ASSERT_TRUE(farm.buy_plot_with_ID(last.ID, 10, 0, 0));
    EXPECT_TRUE(unlocked(A::ID_achievementSeasonedFarmer));
    EXPECT_FALSE(unlocked(A::ID_achievementThisIsYourKingdom));
    // The other two zones' achievements bring the kingdom.
    ach().unlock(A::ID_achievementAllTheSunTouches);
    ach().unlock(A::ID_achievementKingUnderTheHill);
    ach().try_to_unlock_all_farms_all_plots_achievement();
    EXPECT_TRUE(unlocked(A::ID_achievementThisIsYourKingdom));
}

TEST_F(Achievements, TheTwentySeventhUnlockBringsTheMasterWithASecondPopup) {
    unlock_all_but(A::ID_achievementFirstCrop);
    // With First crop still missing the check must refuse. The harvest then supplies the last
    // unlock, and the master follows in the same step, behind First crop in the pop-up order.
    ach().check_for_master_achievement();
    EXPECT_FALSE(unlocked(A::ID_achievementMasterFarmer));
    harvest(1);
    EXPECT_TRUE(unlocked(A::ID_achievementMasterFarmer));
    EXPECT_EQ(popups(), (std::vector<std::string>{"First crop", "Master Farmer"}));
    EXPECT_EQ(sounds(), 2);
    // Once unlocked, an achievement is silent.
    EXPECT_FALSE(ach().unlock(A::ID_achievementFirstCrop));
    EXPECT_EQ(sounds(), 2);
}

TEST_F(Achievements, UnlocksMadeSignedOutReachTheServiceAtTheNextSignIn) {
    harvest(1);
    EXPECT_EQ(popups().size(), 1u);
    EXPECT_TRUE(service.unlocks.empty()) << "nothing is sent while signed out";

    game->GpgManager->GPG_sign_in();
    EXPECT_EQ(service.sign_ins, 1);
    service.answer(FakeGameService::Kind::signed_in);
    // One frame runs between the answer and the checks, so the game has had a turn to take it up.
    game->frame(1.0 / 60);
    EXPECT_TRUE(game->GpgManager->logged_in);
    // Signing in sends the unlock stored earlier, under the identifier that id() gives for it.
    EXPECT_EQ(service.unlocks, std::vector<std::string>{ach().id(A::ID_achievementFirstCrop)});
    // A later report brings no second pop-up; a new unlock is sent at once.
    EXPECT_EQ(sounds(), 1);
    ach().unlock(A::ID_achievementCanIPetThem);
    // No frame runs after this unlock, so the report has to leave within the call itself.
    EXPECT_EQ(service.unlocks.back(), ach().id(A::ID_achievementCanIPetThem));
}

TEST_F(Achievements, AFailedSignInIsRememberedInTheSettings) {
    game->GpgManager->GPG_sign_in();
    service.answer(FakeGameService::Kind::sign_in_failed);
    game->frame(1.0 / 60);
    EXPECT_FALSE(game->GpgManager->logged_in);
    EXPECT_TRUE(game->Global->settings.not_login_to_GPG);
}

TEST_F(Achievements, ThePopupShowsAnyTitleAndNothingForAnUnknownIdentifier) {
    ach().show_ach_popup("no_such_achievement");
    const auto titles = popups();
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0], "");
    // It goes by itself.
    for (int i = 0; i < 60 * 4; ++i) game->frame(1.0 / 60);
    // 240 frames of 1/60 s make four seconds, by which time the pop-up must have gone without a
    // tap.
    EXPECT_TRUE(popups().empty());
}

}  // namespace
}  // namespace orvik::testing
