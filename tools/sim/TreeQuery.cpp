#include "TreeQuery.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/controls/Control.h"

namespace sim {

bool is_leaving(const engine::Node& node) {
    for (const engine::Node* at = &node; at; at = at->parent())
        if (at->is_queued_for_deletion()) return true;
    return false;
}

std::string hidden_reason(const engine::Node& node) {
    for (const engine::Node* at = &node; at; at = at->parent()) {
        if (at->visible()) continue;
        if (at == &node) return node.path() + " is hidden";
        return node.path() + " is hidden (" + at->path() + " is not visible)";
    }
    return {};
}

std::optional<engine::Vec2> find_tap_point(const engine::Node& node) {
    if (auto* control = dynamic_cast<const engine::Control*>(&node)) {
        engine::Vec2 middle = control->global_rect().center();
        if (node.hit_test(middle)) return middle;
    }
    // Nodes know whether a point is theirs but not their shape, so sample the screen.
    constexpr float coarse = 8;
    float min_x = std::numeric_limits<float>::max(), min_y = min_x;
    float max_x = std::numeric_limits<float>::lowest(), max_y = max_x;
    std::vector<engine::Vec2> hits;
    for (float y = coarse / 2; y < engine::LOGICAL_HEIGHT; y += coarse) {
        for (float x = coarse / 2; x < engine::LOGICAL_WIDTH; x += coarse) {
            if (!node.hit_test({x, y})) continue;
            hits.push_back({x, y});
            min_x = std::min(min_x, x);
            max_x = std::max(max_x, x);
            min_y = std::min(min_y, y);
            max_y = std::max(max_y, y);
        }
    }
    if (hits.empty()) {
        // Something smaller than the coarse grid: look closely around the node's position.
        engine::Vec2 at = node.global_position();
        for (float dy = -32; dy <= 32; dy += 1)
            for (float dx = -32; dx <= 32; dx += 1)
                if (node.hit_test({at.x + dx, at.y + dy})) return engine::Vec2{at.x + dx, at.y + dy};
        return std::nullopt;
    }
    engine::Vec2 middle{(min_x + max_x) / 2, (min_y + max_y) / 2};
    if (node.hit_test(middle)) return middle;
    // Not a convex shape: take the sampled point nearest the middle.
    engine::Vec2 best = hits.front();
    float best_d = std::numeric_limits<float>::max();
    for (auto p : hits) {
        float d = std::hypot(p.x - middle.x, p.y - middle.y);
        if (d < best_d) {
            best_d = d;
            best = p;
        }
    }
    return best;
}

bool is_within(const engine::Node* node, const engine::Node* ancestor) {
    for (; node; node = node->parent())
        if (node == ancestor) return true;
    return false;
}

// Parents before their children, and a hidden or leaving node takes its subtree with it, so every
// line's parent is listed above it.
static void list_into(const engine::Node& node, std::vector<std::string>& out) {
    if (!node.visible() || node.is_queued_for_deletion()) return;
    std::string line = node.path();
    std::string text = node.display_text();
    if (!text.empty())
        line += " " + nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    out.push_back(std::move(line));
    for (const auto& child : node.children()) list_into(*child, out);
}

std::vector<std::string> list_visible(const engine::Node& top) {
    std::vector<std::string> out;
    list_into(top, out);
    return out;
}

}  // namespace sim
