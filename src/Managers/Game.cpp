#include "Managers/Game.h"

#include "Managers/AchievementManager.h"
#include "Managers/CharPrefabs.h"
#include "Managers/FactoryManager.h"
#include "Managers/GameBackups.h"
#include "Managers/Global.h"
#include "Managers/GpgManager.h"
#include "Managers/InventoryManager.h"
#include "Managers/ItemsDatabase.h"
#include "Managers/LevelChanger.h"
#include "Managers/PlantDatabase.h"
#include "Managers/QuestManager.h"
#include "Managers/ReviewManager.h"
#include "Managers/SaveExport.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/SoundManager.h"
#include "Managers/UiPrefabs.h"
#include "Managers/WorkersManager.h"
#include "Managers/ZoneManager.h"

namespace orvik {

Game::Game(GameServices services) : services_(std::move(services)) {
    if (!services_.audio) services_.audio = &null_audio_;
    if (!services_.calendar) services_.calendar = &fixed_calendar_;
    if (!services_.urls) services_.urls = &null_urls_;
    if (!services_.game_service) services_.game_service = &no_game_service_;
    if (!services_.files) {
        own_files_ = engine::make_memory_file_store();
        services_.files = own_files_.get();
    }
    // Every file of the game is written through the save set, committed at the end of each
    // action, frame and tick.
    save_set_ = std::make_unique<engine::StagedFileStore>(*services_.files);
    services_.files = save_set_.get();
    backups_ = std::make_unique<GameBackups>(*this);
    // The managers in start order. Each is made here, and the Game binds the operations of, starts
    // and dumps them in this order: a new manager is one line, where it must start. The catalogues,
    // the inventory, the workers and the zone managers start before Global, which loads the saves
    // into them; quests, sound and the game service after it.
    add(ItemsDatabase);
    add(PlantDatabase);
    add(FactoryManager);
    add(InventoryManager);
    add(SaveLoadManager);
    add(WorkersManager);
    add(FarmManager, Zone::FARM);
    add(PlaneManager, Zone::PLANE);
    add(CaveManager, Zone::CAVE);
    add(LevelChanger);
    add(Global);
    add(QuestManager);
    add(AchievementManager);
    add(SoundManager);
    add(GpgManager);
    add(ReviewManager);
    add(UiPrefabs);
    add(CharPrefabs);
    zone_managers_ = {FarmManager.get(), PlaneManager.get(), CaveManager.get()};
    for (Manager* m : managers_) m->register_operations(operations_);
    // The world side registers its screens' templates and operations.
    world_side_ = make_world_side(*this);
}

Game::~Game() = default;

void Game::build_world() {
    world_side_->new_world();
    world_side_->furnish_world();
}

void Game::start() {
    // An import the player asked for is finished before anything reads the files.
    save_export::apply_pending(*services_.files, services_);
    // Then a set that does not load whole is replaced by the newest backup that does.
    backups_->before_start();
    // Wave one: the world and its objects exist, none started.
    build_world();
    // Wave two: the managers, in the order of their list.
    for (Manager* m : managers_) m->start();
    // Wave three: the world's objects, the World itself last.
    tree_.start();
    world_side_->world_started();
    backups_->after_start();
    // What the start itself wrote (a file rewritten without the lines it could not read).
    save_set_->commit();
}

void Game::replace_world() {
    if (!world()) return;
    world_side_->discard_world();
    // The fresh world is built once the old one has gone, so nothing of the two ever meets.
    tree_.call_deferred([this] {
        build_world();
        // The zone managers take the fresh world's plots, so no rule reaches a freed one.
        Global->rebind_fresh_world();
        world_side_->world_started();
    });
}

void Game::frame(double dt) {
    // The game service's answers first, so what they open or rebuild settles within this frame.
    GpgManager->process_frame();
    tree_.process_frame(dt);
    SaveLoadManager->commit();
}

bool Game::tap(engine::Vec2 logical_point) {
    const bool taken = tree_.tap(logical_point);
    SaveLoadManager->commit();
    return taken;
}

// The clock's firing goes through the World's signal: after a cloud load nothing is subscribed
// to it and the game stands still, as the running clock would.
void Game::tick() {
    if (world()) world_side_->fire_clock();
    SaveLoadManager->commit();
}

bool Game::close_top_screen() {
    return screens().close_top_screen();
}

void Game::on_focus_regained() {
    Global->on_focus_regained();
}
void Game::on_background() {
    SaveLoadManager->save_all_durable();
}
void Game::on_quit() {
    SaveLoadManager->save_all_durable();
}

nlohmann::json Game::dump() const {
    nlohmann::json out = nlohmann::json::object();
    for (const Manager* m : managers_) m->dump(out);
    return out;
}

}  // namespace orvik
