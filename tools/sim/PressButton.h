#pragma once
#include <optional>
#include <string>

#include "engine/Node.h"

namespace sim {

struct PressOutcome {
    bool ok = false;
    std::string reason;  // why the press was refused
};

// Presses the node when it is a button, as a driver would (refused when hidden or disabled);
// nullopt when the node is no button, so the caller taps it instead.
std::optional<PressOutcome> press_button(engine::Node& node);

}  // namespace sim
