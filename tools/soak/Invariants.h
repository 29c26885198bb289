#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Sim.h"

namespace soak {

// Most nodes the tree may hold at once: the three zones with every screen open stay far below;
// a leak of flying items, signs or screens does not.
constexpr std::size_t MAX_NODES = 5000;

// What must hold after every step of any play: money and counters never negative, compost
// within its heap, stacks within their item's limit, plots in a known state, the tree bounded,
// every save file a list of JSON objects (read only when `with_files`: parsing them all is the
// dearest check). One line per broken rule; empty when all hold.
std::vector<std::string> broken_invariants(sim::Sim& sim, const nlohmann::json& state, bool with_files);

// Every node of the tree, shown or not.
std::size_t count_nodes(const engine::Node& node);

}  // namespace soak
