// The tutorial's stages, the moves of today's hooks, what each stage shows, and its end.
#include "Managers/Tutorial.h"

#include <gtest/gtest.h>

#include <vector>

#include "GlobalFixture.h"
#include "Managers/QuestManager.h"
#include "Managers/SaveLoadManager.h"

namespace orvik::testing {
namespace {

using S = TutorialStage;
using E = TutorialEvent;

class TutorialTest : public GlobalTest {
protected:
    Tutorial& tutorial() { return g().tutorial; }
};

TEST_F(TutorialTest, EachHookMovesOnlyItsOwnStage) {
    struct Case {
        E event;
        S from, to;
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
    for (const Case& c : cases) {
        tutorial().set_stage(c.from);
        long long silver = g().player_data.silver;
        bool moved = tutorial().on(c.event);
        EXPECT_EQ(tutorial().stage(), c.to) << int(c.from);
        EXPECT_EQ(moved, c.from != c.to || c.event == E::LevelUp) << int(c.from);
        EXPECT_EQ(g().player_data.silver - silver, c.gift) << int(c.from);
    }
}

TEST_F(TutorialTest, EveryMoveIsSavedAndBackAfterARestart) {
    tutorial().set_stage(S::OpenMenuToBuild);
    tutorial().on(E::BuildBuildingTapped);
    restart();
    EXPECT_EQ(tutorial().stage(), S::PressBuild);
    EXPECT_EQ(g().get_tutorial_stage(), 2) << "the file keeps the stage's number";
}

TEST_F(TutorialTest, TheFactoryGiftIsIncomeAndDoublesWithTheMoneyBooster) {
    g().use_token(Global::TOKEN_DOUBLE_MONEY);
    tutorial().set_stage(S::OpenMenuForFactory);
    long long silver = g().player_data.silver;
    tutorial().on(E::BuildBuildingTapped);
    EXPECT_EQ(g().player_data.silver - silver, 1400);
}

TEST_F(TutorialTest, AFinishedFirstQuestMovesTheQuestStageOnAtTheStart) {
    tutorial().set_stage(S::FinishQuest);
    game().QuestManager->quests_complete.set("3", true);
    game().SaveLoadManager->Save_player_data();
    restart();
    EXPECT_EQ(tutorial().stage(), S::ReadLastTip);
}

TEST_F(TutorialTest, SkippingEndsItForGoodAtAnyStage) {
    for (S from : {S::AnswerGameService, S::BuyPlot, S::WaitForClient, S::SkipToFinish}) {
        g().settings.tutorial_stage = int(from);
        EXPECT_TRUE(tutorial().skip_offered());
        tutorial().skip();
        EXPECT_TRUE(tutorial().over());
        EXPECT_FALSE(tutorial().skip_offered());
        tutorial().set_stage(S::PressBuild);
        tutorial().on(E::BuildBuildingTapped);
        EXPECT_TRUE(tutorial().over()) << "an ended tutorial never starts again";
    }
    restart();
    EXPECT_TRUE(tutorial().over());
    EXPECT_EQ(g().get_tutorial_stage(), 1337);
}

TEST_F(TutorialTest, MarksShowAtTheirStagesOnly) {
    auto shown_at = [&](TutorialMark m) {
        std::vector<int> at;
        for (int s = 0; s <= 30; ++s) {
            g().settings.tutorial_stage = s;
            if (tutorial().shows(m)) at.push_back(s);
        }
        g().settings.tutorial_stage = 1337;
        if (tutorial().shows(m)) at.push_back(1337);
        return at;
    };
    EXPECT_EQ(shown_at(TutorialMark::BuildPointer), (std::vector<int>{2, 5, 14}));
    EXPECT_EQ(shown_at(TutorialMark::OpenBoostersPointer), (std::vector<int>{16, 17}));
    std::vector<int> gather;
    for (int s = 1; s <= 20; ++s) gather.push_back(s);
    EXPECT_EQ(shown_at(TutorialMark::GatherPointer), gather);
}

}  // namespace
}  // namespace orvik::testing
