#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace sim {

// Whether the node or one of its ancestors is queued for freeing: gone at the end of the frame.
bool is_leaving(const engine::Node& node);

// Why a node would not be seen or tapped: "" when it is shown, otherwise a reason
// naming the node (itself or an ancestor) that hides it.
std::string hidden_reason(const engine::Node& node);

// A point (logical pixels) at which the node answers hit tests, as near the middle of
// the area it answers as possible; nullopt when the node takes no taps anywhere on screen.
std::optional<engine::Vec2> find_tap_point(const engine::Node& node);

// Whether `node` is `ancestor` or lies under it.
bool is_within(const engine::Node* node, const engine::Node* ancestor);

// One line per shown node under `top` (itself included): its path, then its text in quotes when it has one.
std::vector<std::string> list_visible(const engine::Node& top);

}  // namespace sim
