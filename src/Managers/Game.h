#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Managers/DataDir.h"
#include "Managers/Manager.h"
#include "Managers/NoGameService.h"
#include "Managers/Operations.h"
#include "Managers/WorldSide.h"
#include "Zones/Zone.h"
#include "engine/App.h"
#include "engine/FileStore.h"
#include "engine/Node.h"
#include "engine/Platform.h"
#include "engine/StagedFileStore.h"

namespace orvik {

class World;
class Global;
class LevelChanger;
class SaveLoadManager;
class InventoryManager;
class ItemsDatabase;
class PlantDatabase;
class FactoryManager;
class WorkersManager;
class QuestManager;
class AchievementManager;
class GpgManager;
class ReviewManager;
class SoundManager;
class UiPrefabs;
class CharPrefabs;
class ZoneManager;
class GameBackups;

// What the game needs from the outside world. The platform (or a test, or the driver)
// provides it; the Game never owns these.
struct GameServices {
    engine::FileStore* files = nullptr;  // rooted at the per-user directory
    engine::AudioSink* audio = nullptr;  // never null: NullAudio when silent
    engine::Calendar* calendar = nullptr;
    engine::UrlOpener* urls = nullptr;
    engine::GameService* game_service = nullptr;  // null: no game service, the game runs offline
    std::string data_dir = built_in_data_dir();   // the game's data folders
    std::uint64_t seed = 0;                       // 0: seed from the clock
    // Where the player picks up an exported save and leaves one to import (the documents
    // folder on the desktop), and that place as the screen names it; none where there is no
    // such folder (the browser).
    engine::FileStore* transfer = nullptr;
    std::string transfer_place;
    // False for a trial start on copied files (an import's check, a backup's): it keeps no
    // backups and brings none back.
    bool keeps_backups = true;
};

// The one context that owns every manager and the world. "Reached by its name from
// everywhere" means reached through the Game. The platforms drive it as an engine::App.
class Game : public engine::App {
public:
    explicit Game(GameServices services);
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The three waves of start-up: the world is built, the managers start, the world's objects start.
    void start();
    // One frame of dt seconds: the World's one-second timer, animations, end-of-frame frees.
    void frame(double dt) override;
    // Discards the world at the end of this frame and builds and starts a fresh one then
    // (the cloud reload).
    void replace_world();
    // One firing of the one-second clock, as the World's timer does it (headless drivers call this).
    void tick();

    // The app regained the input focus / is going to the background / is closing.
    void on_focus_regained() override;
    void on_background() override;
    void on_quit() override;
    // The back key (Escape on the desktop): the top-most screen's own cancelling control
    // acts (closing it, or every plot menu). False when nothing acted.
    bool close_top_screen() override;
    // The rest of engine::App is the tree's.
    void draw(engine::Canvas& canvas) override { tree_.draw(canvas); }
    // A tap is one action: what it changed is saved as one set when it is done.
    bool tap(engine::Vec2 logical_point) override;
    bool take_redraw() override { return tree_.take_dirty(); }
    bool take_animating() override { return tree_.take_animating(); }

    engine::SceneTree& tree() { return tree_; }
    // The World while one stands (tests and the driver include its header to look inside).
    World* world() const { return world_side_->world(); }
    WorldSide& world_side() const { return *world_side_; }
    Screens& screens() const { return world_side_->screens(); }
    // The services as the managers see them: `files` is the save set over the given store.
    const GameServices& services() const { return services_; }
    engine::StagedFileStore& save_set() { return *save_set_; }
    Operations& operations() { return operations_; }
    // The rolling backups of the save set, and what this start did with them.
    GameBackups& backups() const { return *backups_; }

    // The whole state as one JSON object, keys as the records name them.
    nlohmann::json dump() const;

    // The zone manager of a zone; the three of them in the order of zones().
    ZoneManager& zone_manager(Zone zone) const { return *zone_managers_[static_cast<std::size_t>(zone)]; }
    const std::array<ZoneManager*, 3>& zone_managers() const { return zone_managers_; }
    // Every long-lived manager, in start order.
    const std::vector<Manager*>& managers() const { return managers_; }

    // The long-lived managers, by the names the rules use: game.Global->add_exp(30).
    std::unique_ptr<orvik::ItemsDatabase> ItemsDatabase;
    std::unique_ptr<orvik::PlantDatabase> PlantDatabase;
    std::unique_ptr<orvik::FactoryManager> FactoryManager;
    std::unique_ptr<orvik::InventoryManager> InventoryManager;
    std::unique_ptr<orvik::SaveLoadManager> SaveLoadManager;
    std::unique_ptr<orvik::WorkersManager> WorkersManager;
    std::unique_ptr<orvik::ZoneManager> FarmManager;
    std::unique_ptr<orvik::ZoneManager> PlaneManager;
    std::unique_ptr<orvik::ZoneManager> CaveManager;
    std::unique_ptr<orvik::Global> Global;
    std::unique_ptr<orvik::LevelChanger> LevelChanger;
    std::unique_ptr<orvik::QuestManager> QuestManager;
    std::unique_ptr<orvik::AchievementManager> AchievementManager;
    std::unique_ptr<orvik::GpgManager> GpgManager;
    std::unique_ptr<orvik::ReviewManager> ReviewManager;
    std::unique_ptr<orvik::SoundManager> SoundManager;
    std::unique_ptr<orvik::UiPrefabs> UiPrefabs;
    std::unique_ptr<orvik::CharPrefabs> CharPrefabs;

private:
    void build_world();
    // Makes a manager into its named slot and puts it last in the start order.
    template <class M, class... Extra>
    void add(std::unique_ptr<M>& slot, Extra... extra) {
        slot = std::make_unique<M>(*this, extra...);
        managers_.push_back(slot.get());
    }

    GameServices services_;
    engine::NullAudio null_audio_;
    engine::FixedCalendar fixed_calendar_;
    engine::RecordingUrlOpener null_urls_;
    NoGameService no_game_service_;
    std::unique_ptr<engine::FileStore> own_files_;
    std::unique_ptr<engine::StagedFileStore> save_set_;
    std::unique_ptr<GameBackups> backups_;
    // Made before the tree and gone after it, so no world object outlives what it reaches.
    std::unique_ptr<WorldSide> world_side_;
    engine::SceneTree tree_;
    Operations operations_;
    std::vector<Manager*> managers_;
    std::array<ZoneManager*, 3> zone_managers_{};
};

}  // namespace orvik
