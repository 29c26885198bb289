#pragma once
#include <nlohmann/json.hpp>

namespace orvik {

class Game;
class Operations;

class FactoryManager {
public:
    explicit FactoryManager(Game& game) : game_(game) {}

    // Wave two of the start-up.
    void start() {}
    // Adds this manager's lasting state to the driver's dump.
    void dump(nlohmann::json& /*out*/) const {}
    void register_operations(Operations& /*ops*/) {}

private:
    [[maybe_unused]] Game& game_;
};

}  // namespace orvik
