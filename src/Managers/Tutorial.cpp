/*
 * Drives the tutorial from constant tables, with the current stage kept as a number in the
 * settings. Game code reports events to on, which looks for a row of STEPS matching the event and
 * the stage, pays its gifts and calls set_stage. That saves the stage, hides the old pointers,
 * follows any jump past a lesson already done and finally emits stage_shown. Listeners can then
 * ask shows and holder_element what belongs to the new stage.
 */
#include "Managers/Tutorial.h"

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/QuestManager.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/ZoneManager.h"

namespace orvik {

namespace {

using S = TutorialStage;
using E = TutorialEvent;

ZoneManager& lesson_zone(const Game& game) {
    return game.zone_manager(Tutorial::zone());
}

bool first_quest_complete(const Game& game) {
    return game.QuestManager->is_quest_complete("3");
}

// With 2 compost in the heap a tap leaves the stage at TapCompost; with 3 it moves on to
// Fertilise.
bool heap_holds_lesson_compost(const Game& game) {
    return lesson_zone(game).compost >= Tutorial::COMPOST_FOR_LESSON;
}

bool client_has_come(const Game& game) {
    return game.Global->tutorial.client_came();
}

bool level_for_first_quest(const Game& game) {
    return game.Global->player_data.level >= 3;
}

// A factory_level of -1 stands for no factory; any other level counts as built.
bool factory_built(const Game& game) {
    return lesson_zone(game).factory_level != -1;
}

// A heap kept full by the planting lesson would never show the next lesson's taps.
void trim_full_heap(Game& game) {
    // Takes off one unit at most: 26 becomes 25, while 25 stays as it is.
    ZoneManager& zone = lesson_zone(game);
    if (zone.compost > Tutorial::COMPOST_KEPT_BY_PLANTING) zone.compost -= 1;
}

// Each row gives event, stage left, stage entered, silver, condition, booster and extra action.
// The same event may serve several stages, as BuildBuildingTapped does, because the stage must
// match too. No row leaves SkipToFinish or Over, so from SkipToFinish the tutorial ends through
// skip().
constexpr TutorialStep STEPS[] = {
    {E::GameServiceAnswered, S::AnswerGameService, S::OpenMenuToBuild},
    {E::BuildBuildingTapped, S::OpenMenuToBuild, S::PressBuild},
    {E::BuildButtonPressed, S::PressBuild, S::BuyPlot},
    {E::PlotBought, S::BuyPlot, S::OpenMenuToPlant},
    {E::BuildBuildingTapped, S::OpenMenuToPlant, S::PressPlant},
    {E::PlotPlantPressed, S::PressPlant, S::ChooseCrop},
    {E::CropPlanted, S::ChooseCrop, S::TapCompost, 0, nullptr, nullptr, &trim_full_heap},
    // Judged before the tap adds its own compost.
    {E::CompostTapped, S::TapCompost, S::Fertilise, 0, &heap_holds_lesson_compost},
    // Moves on whether or not the heap had compost for the plot.
    {E::PlantedPlotTapped, S::Fertilise, S::VisitTavern},
    // The money for the first worker, before the hire screen opens.
    {E::TavernTapped, S::VisitTavern, S::HireWorker, 200},
    {E::WorkerHired, S::HireWorker, S::PlaceWorker},
    {E::WorkerPlaceChosen, S::PlaceWorker, S::AssignWorker},
    {E::WorkerAssigned, S::AssignWorker, S::OpenMenuForFactory},
    // The factory lesson starts with the money to build one.
    {E::BuildBuildingTapped, S::OpenMenuForFactory, S::BuildFactory, 700},
    // ... and ends with the build, paying the speed booster the next lesson uses.
    {E::FactoryBuildStarted, S::BuildFactory, S::OpenMenuForBoosters, 0, nullptr,
     Global::TOKEN_PRODUCTION_SPEED},
    {E::BuildBuildingTapped, S::OpenMenuForBoosters, S::OpenBoosters},
    {E::BoostersButtonPressed, S::OpenBoosters, S::UseSpeedBooster},
    {E::SpeedBoosterPressed, S::UseSpeedBooster, S::Harvest},
    {E::FarmHarvested, S::Harvest, S::SellGoods},
    {E::GoodsSent, S::SellGoods, S::WaitForClient},
    // Set again, so the stage's tip shows once the new level allows it.
    {E::LevelUp, S::WaitForClient, S::WaitForClient},
    {E::ShopTapped, S::WaitForClient, S::OpenClient, 0, &client_has_come},
    {E::ClientButtonPressed, S::OpenClient, S::FinishQuest},
    {E::QuestRewardClosed, S::FinishQuest, S::ReadLastTip},
    // A player who finished the first quest while its screen was open moves on at the next start.
    {E::GameStarted, S::FinishQuest, S::ReadLastTip, 0, &first_quest_complete},
    {E::TipButtonPressed, S::ReadLastTip, S::OpenMenuToFinish},
    {E::BuildBuildingTapped, S::OpenMenuToFinish, S::SkipToFinish},
};

// Both ends of a range count, compared by stage number, so GatherPointer shows from 1 to 20. A
// mark may have several rows: BuildPointer shows at 2, 5 and 14 but not between them.
constexpr TutorialShown MARKS[] = {
    {TutorialMark::BuildPointer, S::PressBuild, S::PressBuild},
    {TutorialMark::BuildPointer, S::PressPlant, S::PressPlant},
    {TutorialMark::BuildPointer, S::BuildFactory, S::BuildFactory},
    {TutorialMark::OpenBoostersPointer, S::OpenBoosters, S::UseSpeedBooster},
    {TutorialMark::GatherPointer, S::OpenMenuToBuild, S::WaitForClient},
    {TutorialMark::FactoryPointer, S::BuildFactory, S::BuildFactory},
    {TutorialMark::PlotPlantPointer, S::PressPlant, S::PressPlant},
    {TutorialMark::CropPointer, S::ChooseCrop, S::ChooseCrop},
    {TutorialMark::HirePointer, S::HireWorker, S::HireWorker},
    {TutorialMark::PlacePointer, S::PlaceWorker, S::PlaceWorker},
    {TutorialMark::AssignPointer, S::AssignWorker, S::AssignWorker},
    {TutorialMark::SellTip, S::SellGoods, S::SellGoods},
    {TutorialMark::QuestPointer, S::OpenClient, S::OpenClient},
    {TutorialMark::QuestTip, S::FinishQuest, S::FinishQuest},
};

// A stage without a row here, such as PressBuild, shows nothing in the holder.
constexpr TutorialHolderShown HOLDER[] = {
    {S::OpenMenuToBuild, "tut_UI"},
    {S::BuyPlot, "tut_pointer_buy_plot"},
    {S::OpenMenuToPlant, "tut_UI2"},
    {S::TapCompost, "tut_UI3"},
    {S::Fertilise, "tut_pointer_fertilize"},
    {S::VisitTavern, "tut_UI4"},
    {S::OpenMenuForFactory, "tut_UI6"},
    {S::OpenMenuForBoosters, "tut_UI7"},
    {S::SellGoods, "tut_UI5"},
    // Nothing below the level of the first quest's client.
    {S::WaitForClient, "tut_UI9", &level_for_first_quest},
    {S::ReadLastTip, "tut_UI11"},
    {S::OpenMenuToFinish, "tut_UI12"},
};

// The stages that are passed by at once when what they teach is already done.
struct Jump {
    TutorialStage from;
    TutorialStage to;
    bool (*when)(const Game&);
};
// Tested only when set_stage enters `from`, not while the player stays there. Jumping over the
// factory lesson also passes by its 700 silver and its speed booster, since both are paid by the
// steps jumped over. A new row must not lead back to its own start, or set_stage would call itself
// without end.
constexpr Jump JUMPS[] = {
    {S::OpenMenuForFactory, S::OpenMenuForBoosters, &factory_built},
    {S::WaitForClient, S::ReadLastTip, &first_quest_complete},
};

}  // namespace

std::span<const TutorialStep> Tutorial::steps() {
    return STEPS;
}

std::span<const TutorialShown> Tutorial::marks() {
    return MARKS;
}

std::span<const TutorialHolderShown> Tutorial::holder() {
    return HOLDER;
}

// Takes the first zone flagged for the tutorial, or the first zone of all when none is flagged, so
// zones() must not be empty.
Zone Tutorial::zone() {
    for (const ZoneFacts& z : zones())
        if (z.tutorial) return z.zone;
    return zones().front().zone;
}

TutorialStage Tutorial::stage() const {
    return static_cast<TutorialStage>(game_.Global->settings.tutorial_stage);
}

// Stages 0 to 25 lie below the limit of 1000, and Over, at 1337, lies above it.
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

// A row whose condition fails gives nullptr: at WaitForClient a level 2 player sees nothing, and a
// level 3 player sees "tut_UI9".
const char* Tutorial::holder_element() const {
    const TutorialStage now = stage();
    for (const TutorialHolderShown& h : HOLDER)
        if (h.stage == now && (!h.only_if || h.only_if(game_))) return h.element;
    return nullptr;
}

// Once the stage is Over this does nothing, which keeps late events or calls from reviving the
// tutorial.
void Tutorial::set_stage(TutorialStage stage) {
    if (over()) return;
    game_.Global->settings.tutorial_stage = static_cast<int>(stage);
    game_.SaveLoadManager->Save_configure();
    // Hiding comes before stage_shown, so the previous stage's panels are gone when the new ones
    // appear.
    set_all_tut_invisible();
    for (const Jump& j : JUMPS)
        if (j.from == stage && j.when(game_)) {
            // The nested call saves, hides and checks for jumps again. Returning here means
            // stage_shown is emitted once, for the stage finally reached, and the stage jumped
            // over is never shown.
            set_stage(j.to);
            return;
        }
    stage_shown.emit();
}

// Adds one to the reserve under the key "q_" plus the kind. Boosters belong to the player data,
// which set_stage doesn't save, hence the save here.
void Tutorial::give_booster(const char* kind) {
    Global& g = *game_.Global;
    g.tokens_quant.set(std::string("q_") + kind, g.check_if_token_available(kind) + 1);
    game_.SaveLoadManager->Save_player_data();
}

// Notes a client's arrival at any stage, even though no step takes that event; a later ShopTapped
// at WaitForClient depends on it.
bool Tutorial::on(TutorialEvent event) {
    if (event == E::ClientArrived) client_came_ = true;
    const TutorialStage now = stage();
    for (const TutorialStep& step : STEPS) {
        if (step.event != event || step.from != now) continue;
        // A failed condition only passes over this row, so a later row for the same event and
        // stage could still match.
        if (step.only_if && !step.only_if(game_)) continue;
        // Gifts and the extra action come before set_stage, so that listeners to stage_shown
        // already see their effect. For example, BuildBuildingTapped at OpenMenuForFactory pays
        // 700 silver and then enters BuildFactory.
        if (step.gift_silver > 0) game_.Global->give_money(step.gift_silver, 0, 0);
        if (step.gift_booster) give_booster(step.gift_booster);
        if (step.also) step.also(game_);
        set_stage(step.to);
        // Leaving after the first match keeps one event from taking two steps, though set_stage
        // may still jump further.
        return true;
    }
    return false;
}

}  // namespace orvik
