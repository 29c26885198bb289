#pragma once
#include <nlohmann/json.hpp>

namespace orvik {

class Operations;

// What the Game does with every long-lived manager alike, walking its one start-ordered list:
// bind the manager's operations for the driver, start it, and add its state to the dump.
class Manager {
public:
    virtual ~Manager() = default;
    virtual void register_operations(Operations& /*ops*/) {}
    virtual void start() {}
    // Adds the manager's lasting state under its records' own keys; fixed data adds nothing.
    virtual void dump(nlohmann::json& /*out*/) const {}
};

}  // namespace orvik
