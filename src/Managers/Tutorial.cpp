#include "Managers/Tutorial.h"

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/QuestManager.h"
#include "Managers/SaveLoadManager.h"

namespace orvik {

namespace {

using S = TutorialStage;
using E = TutorialEvent;

bool first_quest_complete(const Game& game) {
    return game.QuestManager->is_quest_complete("3");
}

constexpr TutorialStep STEPS[] = {
    {E::BuildBuildingTapped, S::OpenMenuToBuild, S::PressBuild},
    {E::BuildButtonPressed, S::PressBuild, S::BuyPlot},
    {E::BuildBuildingTapped, S::OpenMenuToPlant, S::PressPlant},
    // The factory lesson starts with the money to build one.
    {E::BuildBuildingTapped, S::OpenMenuForFactory, S::BuildFactory, 700},
    // ... and ends with the build, paying the speed booster the next lesson uses.
    {E::FactoryBuildStarted, S::BuildFactory, S::OpenMenuForBoosters, 0, nullptr,
     Global::TOKEN_PRODUCTION_SPEED},
    {E::BuildBuildingTapped, S::OpenMenuForBoosters, S::OpenBoosters},
    {E::BoostersButtonPressed, S::OpenBoosters, S::UseSpeedBooster},
    {E::SpeedBoosterPressed, S::UseSpeedBooster, S::Harvest},
    // Set again, so the stage's tip shows once the new level allows it.
    {E::LevelUp, S::WaitForClient, S::WaitForClient},
    // A player who finished the first quest while its screen was open moves on at the next start.
    {E::GameStarted, S::FinishQuest, S::ReadLastTip, 0, &first_quest_complete},
    {E::BuildBuildingTapped, S::OpenMenuToFinish, S::SkipToFinish},
};

constexpr TutorialShown MARKS[] = {
    {TutorialMark::BuildPointer, S::PressBuild, S::PressBuild},
    {TutorialMark::BuildPointer, S::PressPlant, S::PressPlant},
    {TutorialMark::BuildPointer, S::BuildFactory, S::BuildFactory},
    {TutorialMark::OpenBoostersPointer, S::OpenBoosters, S::UseSpeedBooster},
    {TutorialMark::GatherPointer, S::OpenMenuToBuild, S::WaitForClient},
    {TutorialMark::FactoryPointer, S::BuildFactory, S::BuildFactory},
};

}  // namespace

std::span<const TutorialStep> Tutorial::steps() {
    return STEPS;
}

std::span<const TutorialShown> Tutorial::marks() {
    return MARKS;
}

TutorialStage Tutorial::stage() const {
    return static_cast<TutorialStage>(game_.Global->settings.tutorial_stage);
}

bool Tutorial::skip_offered() const {
    return game_.Global->settings.tutorial_stage < SKIP_OFFERED_BELOW;
}

bool Tutorial::shows(TutorialMark mark) const {
    const int now = game_.Global->settings.tutorial_stage;
    for (const TutorialShown& m : MARKS)
        if (m.mark == mark && static_cast<int>(m.first) <= now && now <= static_cast<int>(m.last))
            return true;
    return false;
}

void Tutorial::set_stage(TutorialStage stage) {
    if (over()) return;
    game_.Global->settings.tutorial_stage = static_cast<int>(stage);
    game_.SaveLoadManager->Save_configure();
}

void Tutorial::give_booster(const char* kind) {
    Global& g = *game_.Global;
    g.tokens_quant.set(std::string("q_") + kind, g.check_if_token_available(kind) + 1);
    game_.SaveLoadManager->Save_player_data();
}

bool Tutorial::on(TutorialEvent event) {
    const TutorialStage now = stage();
    for (const TutorialStep& step : STEPS) {
        if (step.event != event || step.from != now) continue;
        if (step.only_if && !step.only_if(game_)) continue;
        if (step.gift_silver > 0) game_.Global->give_money(step.gift_silver, 0, 0);
        if (step.gift_booster) give_booster(step.gift_booster);
        set_stage(step.to);
        return true;
    }
    return false;
}

}  // namespace orvik
