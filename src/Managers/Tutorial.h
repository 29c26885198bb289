#pragma once
#include <span>

namespace orvik {

class Game;

// The steps a new player is led through, named by what the player is to do next. The
// numbers are what the settings file keeps.
enum class TutorialStage : int {
    AnswerGameService = 0,
    OpenMenuToBuild = 1,
    PressBuild = 2,
    BuyPlot = 3,
    OpenMenuToPlant = 4,
    PressPlant = 5,
    ChooseCrop = 6,
    TapCompost = 7,
    Fertilise = 8,
    VisitTavern = 9,
    HireWorker = 10,
    PlaceWorker = 11,
    AssignWorker = 12,
    OpenMenuForFactory = 13,
    BuildFactory = 14,
    OpenMenuForBoosters = 15,
    OpenBoosters = 16,
    UseSpeedBooster = 17,
    Harvest = 18,
    SellGoods = 19,
    WaitForClient = 20,
    OpenClient = 21,
    FinishQuest = 22,
    ReadLastTip = 23,
    OpenMenuToFinish = 24,
    SkipToFinish = 25,
    Over = 1337,
};

// What the player does that may move the tutorial on.
enum class TutorialEvent {
    BuildBuildingTapped,    // a build-menu building, before its menu opens
    BuildButtonPressed,     // the build menu's build control
    BoostersButtonPressed,  // the build menu's booster panel control
    SpeedBoosterPressed,    // the build menu's production-speed booster
    FactoryBuildStarted,    // the farm factory's build or upgrade has started
    LevelUp,
    GameStarted,  // the managers have loaded the saves
    // The trade lessons' events; their steps come with those lessons.
    ClientArrived,        // a quest client has come to a shop (WaitForClient)
    ShopTapped,           // a shop object, before it hands a quest in (WaitForClient)
    GoodsSent,            // the shop screen has sent marked goods off (SellGoods)
    ClientButtonPressed,  // the shop screen's client button (OpenClient)
    QuestRewardClosed,    // the reward screen, closed by a tap (FinishQuest)
    // The worker lessons' events; their steps come with those lessons.
    WorkerHired,        // a hire box's hire control, paid (HireWorker)
    WorkerPlaceChosen,  // a hire box's assign control (PlaceWorker)
    WorkerAssigned,     // an assign button over a post (AssignWorker)
};

// The pointers and tips that screens and world objects show at some stages.
enum class TutorialMark {
    BuildPointer,         // at the build menu's build control
    OpenBoostersPointer,  // at the build menu's booster panel control
    GatherPointer,        // at a ripe farm plot
    FactoryPointer,       // at the farm factory to build
    HirePointer,          // at the first hire box's hire control
    PlacePointer,         // at the first hire box's assign control
    AssignPointer,        // at the assign buttons over the posts
};

// One move of the tutorial: the event at a stage leads to the next one, paying a gift first.
struct TutorialStep {
    TutorialEvent event;
    TutorialStage from;
    TutorialStage to;
    long long gift_silver = 0;
    bool (*only_if)(const Game&) = nullptr;
    const char* gift_booster = nullptr;  // one more booster of this kind in reserve
};

// Where a mark shows: every stage from `first` to `last`.
struct TutorialShown {
    TutorialMark mark;
    TutorialStage first;
    TutorialStage last;
};

// The tutorial's one home: its stages, the moves between them and what each shows. The
// stage itself lives in the settings record; every change is saved at once.
class Tutorial {
public:
    // Stages up to here are the tutorial's own; the skip control is offered below it.
    static constexpr int SKIP_OFFERED_BELOW = 1000;

    explicit Tutorial(Game& game) : game_(game) {}

    TutorialStage stage() const;
    bool at(TutorialStage stage) const { return this->stage() == stage; }
    bool over() const { return at(TutorialStage::Over); }
    bool skip_offered() const;
    bool shows(TutorialMark mark) const;

    // Moves to `stage` and saves it. An ended tutorial never starts again.
    void set_stage(TutorialStage stage);
    // Makes the step that `event` takes at the current stage; false when there is none.
    bool on(TutorialEvent event);
    void skip() { set_stage(TutorialStage::Over); }

    static std::span<const TutorialStep> steps();
    static std::span<const TutorialShown> marks();

private:
    void give_booster(const char* kind);

    Game& game_;
};

}  // namespace orvik
