#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace orvik {

class Game;
class Operations;

// One class, three instances: FarmManager, PlaneManager, CaveManager.
class ZoneManager {
public:
    ZoneManager(Game& game, std::string zone_id) : game_(game), zone_id_(std::move(zone_id)) {}

    const std::string& zone_id() const { return zone_id_; }
    void start() {}
    void on_timer() {}
    void dump(nlohmann::json& /*out*/) const {}
    void register_operations(Operations& /*ops*/) {}

private:
    [[maybe_unused]] Game& game_;
    std::string zone_id_;
};

}  // namespace orvik
