#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "Zones/Zone.h"

namespace orvik {

class Game;
class Operations;

class WorkersManager {
public:
    explicit WorkersManager(Game& game) : game_(game) {}

    // Wave two of the start-up.
    void start() {}
    // Adds this manager's lasting state to the driver's dump.
    void dump(nlohmann::json& out) const {
        out["workers"] = nlohmann::json::array();
        for (const auto& w : get_save_data()) out["workers"].push_back(nlohmann::json(w));
    }
    void register_operations(Operations& /*ops*/) {}

    // The roster's saved entries {"ID", "level", "zone", "available"} in roster order. The
    // roster comes with the worker rules; until then it is empty.
    std::vector<nlohmann::ordered_json> get_save_data() const { return {}; }
    // The level of a worker of the roster; 0 when there is no such worker (none yet: the
    // roster comes with the worker rules).
    int worker_level(Zone /*zone*/, int /*worker_id*/) const { return 0; }
    // Applies saved entries to the roster (matched by "ID" and "zone"); nothing to apply to yet.
    void load_save_data(const std::optional<std::vector<nlohmann::json>>& /*data*/) {}

private:
    [[maybe_unused]] Game& game_;
};

}  // namespace orvik
