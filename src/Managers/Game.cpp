#include "Managers/Game.h"

#include "Managers/AchievementManager.h"
#include "Managers/CharPrefabs.h"
#include "Managers/FactoryManager.h"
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
    if (!services_.files) {
        own_files_ = engine::make_memory_file_store();
        services_.files = own_files_.get();
    }
    ItemsDatabase = std::make_unique<orvik::ItemsDatabase>(*this);
    PlantDatabase = std::make_unique<orvik::PlantDatabase>(*this);
    FactoryManager = std::make_unique<orvik::FactoryManager>(*this);
    InventoryManager = std::make_unique<orvik::InventoryManager>(*this);
    SaveLoadManager = std::make_unique<orvik::SaveLoadManager>(*this);
    WorkersManager = std::make_unique<orvik::WorkersManager>(*this);
    FarmManager = std::make_unique<orvik::ZoneManager>(*this, Zone::FARM);
    PlaneManager = std::make_unique<orvik::ZoneManager>(*this, Zone::PLANE);
    CaveManager = std::make_unique<orvik::ZoneManager>(*this, Zone::CAVE);
    zone_managers_ = {FarmManager.get(), PlaneManager.get(), CaveManager.get()};
    Global = std::make_unique<orvik::Global>(*this);
    LevelChanger = std::make_unique<orvik::LevelChanger>(*this);
    QuestManager = std::make_unique<orvik::QuestManager>(*this);
    AchievementManager = std::make_unique<orvik::AchievementManager>(*this);
    GpgManager = std::make_unique<orvik::GpgManager>(*this);
    ReviewManager = std::make_unique<orvik::ReviewManager>(*this);
    SoundManager = std::make_unique<orvik::SoundManager>(*this);
    UiPrefabs = std::make_unique<orvik::UiPrefabs>(*this);
    CharPrefabs = std::make_unique<orvik::CharPrefabs>(*this);

    ItemsDatabase->register_operations(operations_);
    PlantDatabase->register_operations(operations_);
    FactoryManager->register_operations(operations_);
    InventoryManager->register_operations(operations_);
    SaveLoadManager->register_operations(operations_);
    WorkersManager->register_operations(operations_);
    FarmManager->register_operations(operations_);
    PlaneManager->register_operations(operations_);
    CaveManager->register_operations(operations_);
    Global->register_operations(operations_);
    LevelChanger->register_operations(operations_);
    QuestManager->register_operations(operations_);
    AchievementManager->register_operations(operations_);
    GpgManager->register_operations(operations_);
    ReviewManager->register_operations(operations_);
    SoundManager->register_operations(operations_);
    UiPrefabs->register_operations(operations_);
    CharPrefabs->register_operations(operations_);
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
    // Wave one: the world and its objects exist, none started.
    build_world();
    // Wave two: the managers, catalogues and zone managers before Global; quests, sound and
    // the game service after it.
    ItemsDatabase->start();
    PlantDatabase->start();
    FactoryManager->start();
    InventoryManager->start();
    WorkersManager->start();
    FarmManager->start();
    PlaneManager->start();
    CaveManager->start();
    LevelChanger->start();
    Global->start();
    QuestManager->start();
    AchievementManager->start();
    SoundManager->start();
    GpgManager->start();
    ReviewManager->start();
    UiPrefabs->start();
    CharPrefabs->start();
    // Wave three: the world's objects, the World itself last.
    tree_.start();
    world_side_->world_started();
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
    tree_.process_frame(dt);
}

// The clock's firing goes through the World's signal: after a cloud load nothing is subscribed
// to it and the game stands still, as the running clock would.
void Game::tick() {
    if (world()) world_side_->fire_clock();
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
    Global->dump(out);
    FarmManager->dump(out);
    PlaneManager->dump(out);
    CaveManager->dump(out);
    InventoryManager->dump(out);
    PlantDatabase->dump(out);
    QuestManager->dump(out);
    AchievementManager->dump(out);
    WorkersManager->dump(out);
    LevelChanger->dump(out);
    UiPrefabs->dump(out);
    SoundManager->dump(out);
    return out;
}

}  // namespace orvik
