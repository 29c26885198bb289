/*
 * Maps the entries "customer" and "worker" to their node templates in a TemplateRegistry, which
 * builds the figures for the game; an unknown entry has an empty template path.
 */
#include "Managers/CharPrefabs.h"

namespace orvik {

CharPrefabs::CharPrefabs(Game& game) : game_(game) {
    registry_.add("customer", "Client_Worker_nodes/Client_node", {}, false);
    registry_.add("worker", "Client_Worker_nodes/worker_node", {}, false);
}

std::unique_ptr<engine::Node> CharPrefabs::instance(std::string_view entry) const {
    return registry_.instance(game_, entry);
}

std::string CharPrefabs::template_of(std::string_view entry) const {
    const auto* e = registry_.find(entry);
    return e ? e->template_path : std::string{};
}

}  // namespace orvik
