/*
 * Fills in a default for each service the caller left out, then builds the World, starts the tree
 * and connects the clock to tick().
 */
#include "Game.h"

#include "Farm_nodes/World.h"

namespace orvik {

Game::Game(GameServices services) : services_(std::move(services)) {
    if (!services_.audio) services_.audio = &null_audio_;
    if (!services_.calendar) services_.calendar = &fixed_calendar_;
    if (!services_.urls) services_.urls = &null_urls_;
    if (!services_.files) {
        // services_ keeps a plain pointer, so own_files_ must hold the store for as long as it is
        // in use.
        own_files_ = engine::make_memory_file_store();
        services_.files = own_files_.get();
    }
}

Game::~Game() = default;

void Game::build_world() {
    world_ = tree_.root().make_child<World>();
}

void Game::start() {
    // The World has to exist first: world_ is used below without a check.
    build_world();
    tree_.start();
    world_->timer_fired.connect(*world_, "on_Timer", [this] { tick(); });
}

void Game::frame(double dt) { tree_.process_frame(dt); }

void Game::tick() {}

void Game::on_focus_regained() {}
void Game::on_background() {}
void Game::on_quit() {}

nlohmann::json Game::dump() const {
    return nlohmann::json::object();
}

}  // namespace orvik
