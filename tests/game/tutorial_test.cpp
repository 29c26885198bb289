// The tutorial's stages, the moves of today's hooks, what each stage shows, and its end.
#include "Managers/Tutorial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "FakeGameService.h"
#include "GlobalFixture.h"
#include "Managers/QuestManager.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/ZoneManager.h"

namespace orvik::testing {
namespace {

using S = TutorialStage;
using E = TutorialEvent;

// Each test starts with a game of its own from the base fixture. Inside a test the stage, silver,
// level and boosters live on from one case to the next, so a loop has to set the stage afresh for
// each case.
class TutorialTest : public GlobalTest {
protected:
    Tutorial& tutorial() { return g().tutorial; }
};

TEST_F(TutorialTest, EachHookMovesOnlyItsOwnStage) {
    struct Case {
        E event;
        S from, to;
        // Silver the event pays, as a difference, so the cases do not depend on the balance left
        // by the rows before.
        long long gift;
    };
    const Case cases[] = {
        {E::BuildBuildingTapped, S::OpenMenuToBuild, S::PressBuild, 0},
        {E::BuildBuildingTapped, S::OpenMenuToPlant, S::PressPlant, 0},
        {E::BuildBuildingTapped, S::OpenMenuForFactory, S::BuildFactory, 700},
        {E::BuildBuildingTapped, S::OpenMenuForBoosters, S::OpenBoosters, 0},
        {E::BuildBuildingTapped, S::OpenMenuToFinish, S::SkipToFinish, 0},
        {E::BuildButtonPressed, S::PressBuild, S::BuyPlot, 0},
        {E::BoostersButtonPressed, S::OpenBoosters, S::UseSpeedBooster, 0},
        {E::SpeedBoosterPressed, S::UseSpeedBooster, S::Harvest, 0},
        {E::LevelUp, S::WaitForClient, S::WaitForClient, 0},
        // Events at stages they do not belong to change nothing.
        {E::BuildBuildingTapped, S::TapCompost, S::TapCompost, 0},
        {E::BuildButtonPressed, S::PressPlant, S::PressPlant, 0},
        {E::SpeedBoosterPressed, S::OpenBoosters, S::OpenBoosters, 0},
        {E::GameStarted, S::FinishQuest, S::FinishQuest, 0},  // quest "3" is not handed in
    };
    // Silver is read after set_stage and before the event, so the difference holds the event's
    // payment alone.
    for (const Case& c : cases) {
        tutorial().set_stage(c.from);
        long long silver = g().player_data.silver;
        bool moved = tutorial().on(c.event);
        EXPECT_EQ(tutorial().stage(), c.to) << int(c.from);
        // The result of on() is not simply "the stage changed": a level-up at WaitForClient
        // returns true although the stage stays where it is. Callers must not take true as proof
        // of a new stage.
        EXPECT_EQ(moved, c.from != c.to || c.event == E::LevelUp) << int(c.from);
        EXPECT_EQ(g().player_data.silver - silver, c.gift) << int(c.from);
    }
}

// The first lesson waits for the game-service question only where the question is asked: a
// build without a service, or a save whose answer was given already, starts the lessons at once.
TEST(TutorialStart, TheFirstLessonWaitsOnlyForAQuestionThatIsAsked) {
    struct Case {
        bool service;
        // An empty optional means the question was not answered yet; a stored false is an answer
        // just as true is.
        std::optional<bool> answered;  // the answer the settings file holds
        int stored_stage;
        int stage_after_start;
        bool question_open;
    };
    // With a service and no answer, stage 0 stays 0 and the question is open. Take away the
    // service or store either answer, and the start moves 0 to 1 without asking. Stages 5 and 1337
    // come back untouched.
    const Case cases[] = {
        {false, std::nullopt, 0, 1, false},
        {true, std::nullopt, 0, 0, true},
        {true, false, 0, 1, false},
        {true, true, 0, 1, false},
        {false, std::nullopt, 5, 5, false},  // only the first lesson moves
        {false, std::nullopt, 1337, 1337, false},
    };
    for (const Case& c : cases) {
        // The store is declared outside both games because it carries the settings from the first
        // to the second; a store per game would lose them.
        auto files = engine::make_memory_file_store();
        FakeGameService service;
        RecordingAudio audio;
        engine::FixedCalendar calendar;
        GameServices s;
        s.files = files.get();
        s.audio = &audio;
        s.calendar = &calendar;
        if (c.service) s.game_service = &service;
        {
            // The settings file as an earlier game left it.
            Game earlier(s);
            earlier.start();
            // The values are written after start(), because a start can itself move stage 0 to 1.
            // Save_configure then puts exactly this row's answer and stage in the file, and the
            // block ends the first game before the second one reads it.
            earlier.Global->settings.connect_to_GPG = c.answered;
            earlier.Global->settings.tutorial_stage = c.stored_stage;
            earlier.SaveLoadManager->Save_configure();
            earlier.on_quit();
        }
        Game game(s);
        game.start();
        const nlohmann::json screens = game.dump()["screens"];
        // The dump lists the open screens by name, so the question counts as asked when its name
        // is among them.
        const bool asked = std::find(screens.begin(), screens.end(), "UI/GPG_question") != screens.end();
        EXPECT_EQ(game.Global->settings.tutorial_stage, c.stage_after_start)
            << c.service << " " << c.stored_stage;
        EXPECT_EQ(asked, c.question_open) << c.service << " " << c.stored_stage;
        game.on_quit();
    }
}

// The test makes no save call between the event and the restart, so the move has to reach the file
// without the caller's help. Stage 1 becomes 2, and 2 is read back.
TEST_F(TutorialTest, EveryMoveIsSavedAndBackAfterARestart) {
    tutorial().set_stage(S::OpenMenuToBuild);
    tutorial().on(E::BuildBuildingTapped);
    restart();
    EXPECT_EQ(tutorial().stage(), S::PressBuild);
    EXPECT_EQ(g().get_tutorial_stage(), 2) << "the file keeps the stage's number";
}

// The gift goes through the same doubling as other income: 700 times 2 is 1400. The token has to
// be used before the tap, since the amount is settled when the event is handled.
TEST_F(TutorialTest, TheFactoryGiftIsIncomeAndDoublesWithTheMoneyBooster) {
    g().use_token(Global::TOKEN_DOUBLE_MONEY);
    tutorial().set_stage(S::OpenMenuForFactory);
    long long silver = g().player_data.silver;
    tutorial().on(E::BuildBuildingTapped);
    EXPECT_EQ(g().player_data.silver - silver, 1400);
}

// Quest "3" is marked complete directly, so no event tells the tutorial about it. The stage can
// catch up only when the restarted game finds the saved quest while it stands at FinishQuest.
TEST_F(TutorialTest, AFinishedFirstQuestMovesTheQuestStageOnAtTheStart) {
    tutorial().set_stage(S::FinishQuest);
    game().QuestManager->quests_complete.set("3", true);
    game().SaveLoadManager->Save_player_data();
    restart();
    EXPECT_EQ(tutorial().stage(), S::ReadLastTip);
}

TEST_F(TutorialTest, SkippingEndsItForGoodAtAnyStage) {
    for (int stage = 0; stage <= int(S::SkipToFinish); ++stage) {
        // The setting is written directly because after the first skip the tutorial is over and
        // set_stage no longer moves it. Going through set_stage, the later rounds would all test
        // the ended state.
        g().settings.tutorial_stage = stage;
        EXPECT_TRUE(tutorial().skip_offered());
        tutorial().skip();
        EXPECT_TRUE(tutorial().over());
        EXPECT_FALSE(tutorial().skip_offered());
        // Both ways to move are tried on the ended tutorial, a forced stage and an event, and
        // neither may bring a lesson back.
        tutorial().set_stage(S::PressBuild);
        tutorial().on(E::BuildBuildingTapped);
        EXPECT_TRUE(tutorial().over()) << "an ended tutorial never starts again";
    }
    restart();
    EXPECT_TRUE(tutorial().over());
    // 1337 is the stored number of the ended tutorial. It lies far above the lesson numbers, so
    // code that compares stages by size has to allow for it.
    EXPECT_EQ(g().get_tutorial_stage(), 1337);
}

TEST_F(TutorialTest, MarksShowAtTheirStagesOnly) {
    // Collects the stages at which a mark is visible, so that one comparison proves both where it
    // shows and where it does not.
    auto shown_at = [&](TutorialMark m) {
        std::vector<int> at;
        // The range runs past the last lesson on purpose, to catch a mark whose upper bound is
        // left open.
        for (int s = 0; s <= 30; ++s) {
            g().settings.tutorial_stage = s;
            if (tutorial().shows(m)) at.push_back(s);
        }
        // The ended stage is tried apart from the range. None of the expected lists holds 1337, so
        // a finished tutorial shows none of these three marks.
        g().settings.tutorial_stage = 1337;
        if (tutorial().shows(m)) at.push_back(1337);
        return at;
    };
    EXPECT_EQ(shown_at(TutorialMark::BuildPointer), (std::vector<int>{2, 5, 14}));
    EXPECT_EQ(shown_at(TutorialMark::OpenBoostersPointer), (std::vector<int>{16, 17}));
    // The range is closed at both ends: 1 and 20 show the pointer, 0 and 21 do not.
    std::vector<int> gather;
    for (int s = 1; s <= 20; ++s) gather.push_back(s);
    EXPECT_EQ(shown_at(TutorialMark::GatherPointer), gather);
}

TEST_F(TutorialTest, TheLessonsMoveOnOnlyByTheirOwnActionsAndPayTheirGifts) {
    struct Case {
        E event;
        S from, to;
        long long gift;
    };
    // The tavern pays 200 on the tap that leaves VisitTavern. The same tap at HireWorker pays
    // nothing, so tapping again cannot collect the gift twice.
    const Case cases[] = {
        {E::GameServiceAnswered, S::AnswerGameService, S::OpenMenuToBuild, 0},
        {E::PlotBought, S::BuyPlot, S::OpenMenuToPlant, 0},
        {E::PlotPlantPressed, S::PressPlant, S::ChooseCrop, 0},
        {E::CropPlanted, S::ChooseCrop, S::TapCompost, 0},
        {E::PlantedPlotTapped, S::Fertilise, S::VisitTavern, 0},
        {E::TavernTapped, S::VisitTavern, S::HireWorker, 200},
        {E::WorkerHired, S::HireWorker, S::PlaceWorker, 0},
        {E::WorkerPlaceChosen, S::PlaceWorker, S::AssignWorker, 0},
        {E::WorkerAssigned, S::AssignWorker, S::OpenMenuForFactory, 0},
        {E::FarmHarvested, S::Harvest, S::SellGoods, 0},
        {E::GoodsSent, S::SellGoods, S::WaitForClient, 0},
        {E::ClientButtonPressed, S::OpenClient, S::FinishQuest, 0},
        {E::QuestRewardClosed, S::FinishQuest, S::ReadLastTip, 0},
        {E::TipButtonPressed, S::ReadLastTip, S::OpenMenuToFinish, 0},
        // Not their stage: nothing moves, nothing is paid.
        {E::TavernTapped, S::HireWorker, S::HireWorker, 0},
        {E::TipButtonPressed, S::OpenMenuToBuild, S::OpenMenuToBuild, 0},
        {E::FarmHarvested, S::SellGoods, S::SellGoods, 0},
        {E::ShopTapped, S::WaitForClient, S::WaitForClient, 0},  // no client has come yet
    };
    for (const Case& c : cases) {
        tutorial().set_stage(c.from);
        long long silver = g().player_data.silver;
        EXPECT_EQ(tutorial().on(c.event), c.from != c.to) << int(c.from);
        EXPECT_EQ(tutorial().stage(), c.to) << int(c.from);
        EXPECT_EQ(g().player_data.silver - silver, c.gift) << int(c.from);
    }
    // Once a client has come, a tap on a shop moves the quest lesson on.
    tutorial().set_stage(S::WaitForClient);
    // The same tap at the same stage was refused in the table's last row. The arrival is what
    // makes the difference, so it has to come before the tap.
    tutorial().on(E::ClientArrived);
    EXPECT_TRUE(tutorial().on(E::ShopTapped));
    EXPECT_EQ(tutorial().stage(), S::OpenClient);
}

TEST_F(TutorialTest, TheBothGiftsDoubleWhileTheMoneyBoosterRuns) {
    g().use_token(Global::TOKEN_DOUBLE_MONEY);
    // One token covers both gifts because no clock tick passes between them. The LL suffixes give
    // both tuples the same type, which the braced list of the loop needs.
    for (auto [from, event, gift] : {std::tuple{S::VisitTavern, E::TavernTapped, 400LL},
                                     std::tuple{S::OpenMenuForFactory, E::BuildBuildingTapped, 1400LL}}) {
        tutorial().set_stage(from);
        long long silver = g().player_data.silver;
        tutorial().on(event);
        EXPECT_EQ(g().player_data.silver - silver, gift);
    }
}

// The tap is judged by the heap at that moment: 2 is refused and leaves the stage alone, 3 is
// enough.
TEST_F(TutorialTest, TheCompostLessonNeedsThreeInTheHeapBeforeTheTap) {
    ZoneManager& farm = game().zone_manager(Tutorial::zone());
    tutorial().set_stage(S::TapCompost);
    farm.compost = 2;
    EXPECT_FALSE(tutorial().on(E::CompostTapped));
    farm.compost = 3;
    EXPECT_TRUE(tutorial().on(E::CompostTapped));
    EXPECT_EQ(tutorial().stage(), S::Fertilise);
}

TEST_F(TutorialTest, PlantingInTheLessonTakesOneFromAFullHeap) {
    ZoneManager& farm = game().zone_manager(Tutorial::zone());
    // Of the three amounts only 26 loses a unit. 25 stays, so the lesson takes nothing at that
    // amount or from an empty heap, and the count cannot fall below zero here.
    for (auto [before, after] : {std::pair{26, 25}, std::pair{25, 25}, std::pair{0, 0}}) {
        tutorial().set_stage(S::ChooseCrop);
        farm.compost = before;
        tutorial().on(E::CropPlanted);
        EXPECT_EQ(farm.compost, after) << before;
    }
}

TEST_F(TutorialTest, ABuiltFarmFactoryJumpsPastTheFactoryLessonWithoutItsGift) {
    // Level 0 already means a standing factory, not a missing one.
    game().zone_manager(Tutorial::zone()).factory_level = 0;
    tutorial().set_stage(S::AssignWorker);
    // Read before both events, so a gift paid by the jump itself would be noticed as well as one
    // paid by the later tap.
    const long long silver = g().player_data.silver;
    tutorial().on(E::WorkerAssigned);
    EXPECT_EQ(tutorial().stage(), S::OpenMenuForBoosters);
    tutorial().on(E::BuildBuildingTapped);
    EXPECT_EQ(g().player_data.silver, silver) << "no 700 silver";
}

TEST_F(TutorialTest, TheQuestLessonWaitsForLevelThreeAndJumpsOnceTheFirstQuestIsIn) {
    tutorial().set_stage(S::WaitForClient);
    EXPECT_EQ(tutorial().holder_element(), nullptr) << "nothing below level 3";
    g().player_data.level = 3;
    // Writing the level raises no event, so the level-up is sent by hand, as the game would after
    // a real one.
    tutorial().on(E::LevelUp);
    EXPECT_STREQ(tutorial().holder_element(), "tut_UI9");
    game().QuestManager->quests_complete.set("3", true);
    // Here set_stage itself jumps ahead: with quest "3" in, asking for WaitForClient lands on
    // ReadLastTip without any event. The stage asked for is therefore not certain to be the stage
    // reached.
    tutorial().set_stage(S::WaitForClient);
    EXPECT_EQ(tutorial().stage(), S::ReadLastTip);
}

TEST_F(TutorialTest, EachStageShowsItsHolderElement) {
    std::vector<std::pair<int, std::string>> shown;
    // Level 3 is needed for stage 20, whose element stays hidden below that level.
    g().player_data.level = 3;
    for (int s = 0; s <= 25; ++s) {
        g().settings.tutorial_stage = s;
        if (const char* e = tutorial().holder_element()) shown.emplace_back(s, e);
    }
    // Gaps count too: a stage missing here must return null. Stages 2, 5 and 14 have the build
    // pointer instead, and 16 and 17 the boosters pointer.
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "tut_UI"},
        {3, "tut_pointer_buy_plot"},
        {4, "tut_UI2"},
        {7, "tut_UI3"},
        {8, "tut_pointer_fertilize"},
        {9, "tut_UI4"},
        {13, "tut_UI6"},
        {15, "tut_UI7"},
        {19, "tut_UI5"},
        {20, "tut_UI9"},
        {23, "tut_UI11"},
        {24, "tut_UI12"},
    };
    EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace orvik::testing
