/*
 * Runs operations by name and turns their failures into error texts. call() finds the bound
 * function, which passes its JSON arguments through the op_args checkers before the method runs. A
 * checker refuses by throwing, and call() puts the operation's name in front, so the messages
 * below name only the argument.
 */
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
    // Catches what the method itself throws as well as refused arguments, so an error does not
    // prove that the method never ran.
    try {
        return it->second(args);
    } catch (const std::exception& e) {
        error = name + ": " + e.what();
        return std::nullopt;
    }
}

// The map keeps its keys sorted, so the names come out in that order.
std::vector<std::string> Operations::names() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : ops_) out.push_back(k);
    return out;
}

namespace op_args {

namespace {
std::string nth(std::size_t i) {
    return "argument " + std::to_string(i + 1);
}
}  // namespace

long long whole(const nlohmann::json& v, std::size_t i, long long lo, long long hi) {
    if (!v.is_number()) throw std::invalid_argument(nth(i) + " must be a number");
    // The range test must come before the cast, which is undefined for a double too large for long
    // long. 2.0 passes as 2; 2.5 truncates to 2, differs and is refused.
    const double d = v.get<double>();
    // Within 2^53 every whole number is exact; beyond that a saved or typed number is no count.
    if (!(d >= -9.0e15 && d <= 9.0e15) || d != static_cast<double>(static_cast<long long>(d)))
        throw std::invalid_argument(nth(i) + " must be a whole number");
    const long long n = static_cast<long long>(d);
    if (n < lo || n > hi) throw std::invalid_argument(nth(i) + " is out of range");
    return n;
}

double real(const nlohmann::json& v, std::size_t i) {
    if (!v.is_number()) throw std::invalid_argument(nth(i) + " must be a number");
    return v.get<double>();
}

// The reference points into v, so a std::string_view parameter made from it lasts only as long as
// the call's arguments.
const std::string& text(const nlohmann::json& v, std::size_t i) {
    if (!v.is_string()) throw std::invalid_argument(nth(i) + " must be a text");
    return v.get_ref<const std::string&>();
}

bool yes_no(const nlohmann::json& v, std::size_t i) {
    if (!v.is_boolean()) throw std::invalid_argument(nth(i) + " must be true or false");
    return v.get<bool>();
}

Zone zone(const nlohmann::json& v, std::size_t i) {
    auto z = v.is_string() ? zone_from_word(v.get_ref<const std::string&>()) : std::nullopt;
    if (!z) throw std::invalid_argument(nth(i) + " must be a zone: farm, plane or cave");
    return *z;
}

void missing(std::size_t i) {
    throw std::invalid_argument("missing " + nth(i));
}

void too_many(std::size_t given, std::size_t taken) {
    const std::string takes = taken == 0   ? "takes no arguments"
                              : taken == 1 ? "takes 1 argument"
                                           : "takes " + std::to_string(taken) + " arguments";
    throw std::invalid_argument(takes + ", not " + std::to_string(given));
}

}  // namespace op_args

}  // namespace orvik
