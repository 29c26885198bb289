// The driver's save-file commands: a bundle written to and read from a real file, as
// `orvik --export` and `orvik --import` do, and a fresh start as on another machine.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Managers/SaveExport.h"
#include "Sim.h"

namespace sim {

namespace se = orvik::save_export;

std::string Sim::cmd_export(const Words& w) {
    const std::string text = se::export_game(*game_, "driver");
    std::ofstream out(w[1], std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) return "error: export: could not write " + w[1];
    return "ok exported " + std::to_string(se::read_bundle(text).files->size()) + " files to " + w[1];
}

std::string Sim::cmd_import(const Words& w) {
    std::ifstream in(w[1], std::ios::binary);
    if (!in) return "error: import: cannot read " + w[1];
    std::ostringstream text;
    text << in.rdbuf();
    // Refused before the game closes, so a bad file leaves the game running as it was.
    const se::Outcome checked = se::check_bundle(text.str(), game_->services());
    if (!checked.ok) return "error: import: " + checked.message;
    game_->on_quit();
    game_.reset();
    orvik::GameServices services;
    services.calendar = &calendar_;
    services.data_dir = options_.data_dir;
    services.seed = options_.seed;
    const se::Outcome done = se::import_now(*files_, text.str(), services);
    start_game();
    if (!done.ok) return "error: import: " + done.message;
    return "ok " + done.message;
}

std::string Sim::cmd_fresh(const Words&) {
    game_->on_quit();
    game_.reset();
    // Another machine: an empty user directory, kept in memory.
    options_.memory = true;
    files_ = engine::make_memory_file_store();
    start_game();
    return "ok";
}

}  // namespace sim
