#pragma once
#include <span>

#include "Zones/Zone.h"
#include "engine/Signal.h"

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
    GameStarted,          // the managers have loaded the saves
    GameServiceAnswered,  // the game-service question, yes or no
    PlotBought,           // a buy menu's buy control, with the money to pay
    PlotPlantPressed,     // a plot menu's plant control
    CropPlanted,          // a crop chosen and paid for in the planting menu, before it is planted
    CompostTapped,        // a compost heap, before the tap adds compost
    PlantedPlotTapped,    // a planted farm plot, before the tap fertilises it
    TavernTapped,         // a tavern, before the hire screen opens
    FarmHarvested,        // a harvest on the farm, by a tap or a worker
    TipButtonPressed,     // the button of one of the holder's text panels
    // The trade lessons.
    ClientArrived,        // a quest client has come to a shop
    ShopTapped,           // a shop object, before it hands a quest in
    GoodsSent,            // the shop screen has sent marked goods off
    ClientButtonPressed,  // the shop screen's client button
    QuestRewardClosed,    // the reward screen, closed by a tap
    // The worker lessons.
    WorkerHired,        // a hire box's hire control, paid
    WorkerPlaceChosen,  // a hire box's assign control
    WorkerAssigned,     // an assign button over a post
};

// The pointers and tips that screens and world objects show at some stages.
enum class TutorialMark {
    BuildPointer,         // at the build menu's build control
    OpenBoostersPointer,  // at the build menu's booster panel control
    GatherPointer,        // at a ripe farm plot
    FactoryPointer,       // at the farm factory to build
    PlotPlantPointer,     // at a plot menu's plant control
    CropPointer,          // at each row of the planting menu
    HirePointer,          // at the first hire box's hire control
    PlacePointer,         // at the first hire box's assign control
    AssignPointer,        // at the assign buttons over the posts
    SellTip,              // the shop screen's tip for marking and sending goods
    QuestPointer,         // at the shop screen's client button
    QuestTip,             // the quest screen's tip
};

// One move of the tutorial: the event at a stage leads to the next one, paying a gift first.
struct TutorialStep {
    TutorialEvent event;
    TutorialStage from;
    TutorialStage to;
    long long gift_silver = 0;
    bool (*only_if)(const Game&) = nullptr;
    const char* gift_booster = nullptr;  // one more booster of this kind in reserve
    void (*also)(Game&) = nullptr;       // a change to the game that comes with the move
};

// Where a mark shows: every stage from `first` to `last`.
struct TutorialShown {
    TutorialMark mark;
    TutorialStage first;
    TutorialStage last;
};

// What the tutorial holder in the world shows at a stage: one text panel or world pointer.
struct TutorialHolderShown {
    TutorialStage stage;
    const char* element;  // the holder's node of that name
    bool (*only_if)(const Game&) = nullptr;
};

// The tutorial's one home: its stages, the moves between them and what each shows. The
// stage itself lives in the settings record; every change is saved at once.
class Tutorial {
public:
    // Stages up to here are the tutorial's own; the skip control is offered below it.
    static constexpr int SKIP_OFFERED_BELOW = 1000;
    // The heap's compost that the first fertilising needs, and the most the planting lesson leaves.
    static constexpr int COMPOST_FOR_LESSON = 3;
    static constexpr int COMPOST_KEPT_BY_PLANTING = 25;

    explicit Tutorial(Game& game) : game_(game) {}

    TutorialStage stage() const;
    bool at(TutorialStage stage) const { return this->stage() == stage; }
    bool over() const { return at(TutorialStage::Over); }
    bool skip_offered() const;
    bool shows(TutorialMark mark) const;
    // The holder's element shown now, or nullptr.
    const char* holder_element() const;

    // Moves to `stage`, saves it and shows it. An ended tutorial never starts again.
    void set_stage(TutorialStage stage);
    // Makes the step that `event` takes at the current stage; false when there is none.
    bool on(TutorialEvent event);
    void skip() { set_stage(TutorialStage::Over); }
    // Hides every panel and world pointer of the holder until the stage is shown again.
    void set_all_tut_invisible() { hide_all.emit(); }

    // The holder and the open screens show the stage again.
    engine::Signal<> stage_shown;
    engine::Signal<> hide_all;

    static std::span<const TutorialStep> steps();
    static std::span<const TutorialShown> marks();
    static std::span<const TutorialHolderShown> holder();
    // The zone the tutorial's lessons are played in.
    static Zone zone();
    // Whether a quest client has come to a shop since the game started.
    bool client_came() const { return client_came_; }

private:
    void give_booster(const char* kind);

    Game& game_;
    bool client_came_ = false;  // a quest client has come to a shop since the start
};

}  // namespace orvik
