#include "Managers/Operations.h"

#include <stdexcept>

namespace orvik {

std::optional<nlohmann::json> Operations::call(const std::string& name, const Args& args,
                                               std::string& error) const {
    auto it = ops_.find(name);
    if (it == ops_.end()) {
        error = "unknown operation " + name;
        return std::nullopt;
    }
    try {
        return it->second(args);
    } catch (const std::exception& e) {
        error = name + ": " + e.what();
        return std::nullopt;
    }
}

std::vector<std::string> Operations::names() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : ops_) out.push_back(k);
    return out;
}

static const nlohmann::json& arg_at(const Operations::Args& args, std::size_t i) {
    if (i >= args.size()) throw std::invalid_argument("missing argument " + std::to_string(i + 1));
    return args[i];
}

long long arg_int(const Operations::Args& args, std::size_t i) {
    const auto& v = arg_at(args, i);
    if (!v.is_number())
        throw std::invalid_argument("argument " + std::to_string(i + 1) + " must be a number");
    double d = v.get<double>();
    if (d < -9.0e15 || d > 9.0e15 || d != static_cast<double>(static_cast<long long>(d)))
        throw std::invalid_argument("argument " + std::to_string(i + 1) + " must be a whole number");
    return static_cast<long long>(d);
}

double arg_number(const Operations::Args& args, std::size_t i) {
    const auto& v = arg_at(args, i);
    if (!v.is_number())
        throw std::invalid_argument("argument " + std::to_string(i + 1) + " must be a number");
    return v.get<double>();
}

std::string arg_text(const Operations::Args& args, std::size_t i) {
    const auto& v = arg_at(args, i);
    if (!v.is_string()) throw std::invalid_argument("argument " + std::to_string(i + 1) + " must be a text");
    return v.get<std::string>();
}

bool arg_bool(const Operations::Args& args, std::size_t i) {
    const auto& v = arg_at(args, i);
    if (!v.is_boolean())
        throw std::invalid_argument("argument " + std::to_string(i + 1) + " must be true or false");
    return v.get<bool>();
}

Zone arg_zone(const Operations::Args& args, std::size_t i) {
    const auto& v = arg_at(args, i);
    auto zone = v.is_string() ? zone_from_word(v.get<std::string>()) : std::nullopt;
    if (!zone)
        throw std::invalid_argument("argument " + std::to_string(i + 1) +
                                    " must be a zone: farm, plane or cave");
    return *zone;
}

}  // namespace orvik
