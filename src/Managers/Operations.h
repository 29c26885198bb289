#pragma once
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Zones/Zone.h"

namespace orvik {

// Operations of the managers reachable by name ("Global.add_exp") from the headless driver.
// Each manager registers its own; arguments and results are JSON values.
class Operations {
public:
    using Args = std::vector<nlohmann::json>;
    using Fn = std::function<nlohmann::json(const Args&)>;

    void add(const std::string& name, Fn fn) { ops_[name] = std::move(fn); }
    bool has(const std::string& name) const { return ops_.count(name) != 0; }
    // Runs the operation. Unknown names and bad arguments give an error text instead.
    std::optional<nlohmann::json> call(const std::string& name, const Args& args, std::string& error) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, Fn> ops_;
};

// Argument helpers for registrations: they throw std::invalid_argument, which call() reports.
long long arg_int(const Operations::Args& args, std::size_t i);
double arg_number(const Operations::Args& args, std::size_t i);
std::string arg_text(const Operations::Args& args, std::size_t i);
bool arg_bool(const Operations::Args& args, std::size_t i);
// A zone given by its word: "farm", "plane" or "cave".
Zone arg_zone(const Operations::Args& args, std::size_t i);

}  // namespace orvik
