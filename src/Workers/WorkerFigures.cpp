/*
 * Registers the worker figure and its three tools under their names, so that they can be created
 * by name later. The figure's factory hands on the Game, which worker_node needs; registration has
 * to come before the first such request.
 */
#include "Workers/WorkerFigures.h"

#include "Managers/CharPrefabs.h"
#include "Managers/Game.h"
#include "Managers/UiPrefabs.h"
#include "Workers/WorkerTool.h"
#include "Workers/worker_node.h"

namespace orvik {

void register_worker_figures(Game& game) {
    using namespace Client_Worker_nodes;
    game.CharPrefabs->set_template(
        "Client_Worker_nodes/worker_node",
        [](Game& g) -> std::unique_ptr<engine::Node> { return std::make_unique<worker_node>(g); });
    TemplateRegistry& ui = game.UiPrefabs->registry();
    ui.set_template<Shovel>("Client_Worker_nodes/Shovel");
    ui.set_template<fork>("Client_Worker_nodes/fork");
    ui.set_template<Wrench>("Client_Worker_nodes/Wrench");
}

}  // namespace orvik
