#pragma once
#include <cstddef>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "Records/Price.h"
#include "Zones/Zone.h"

namespace orvik {

// Operations of the managers reachable by name ("Global.add_exp") from the headless driver.
// Each manager binds its own member functions; the driver's JSON arguments are converted to
// the parameters' types, and the result back to JSON.
class Operations {
public:
    using Args = std::vector<nlohmann::json>;
    using Fn = std::function<nlohmann::json(const Args&)>;

    // A member function, bound by its signature: ops.bind("Global.add_exp", &Global::add_exp, *this).
    template <class C, class R, class... A>
    void bind(const std::string& name, R (C::*method)(A...), C& object);
    template <class C, class R, class... A>
    void bind(const std::string& name, R (C::*method)(A...) const, const C& object);
    // A function object whose parameters say what the operation takes (a lambda with typed
    // parameters), for an operation that is not one member function.
    template <class F>
    void bind(const std::string& name, F fn);

    bool has(const std::string& name) const { return ops_.count(name) != 0; }
    // Runs the operation. Unknown names and bad arguments give an error text instead.
    std::optional<nlohmann::json> call(const std::string& name, const Args& args, std::string& error) const;
    std::vector<std::string> names() const;

private:
    void add(const std::string& name, Fn fn) { ops_[name] = std::move(fn); }
    std::map<std::string, Fn> ops_;
};

// How a JSON argument becomes a parameter, and a result becomes JSON. A parameter may be a whole
// number (refused outside its type's range), a real, a text, true or false, a zone by its word,
// or a std::optional of one of them, which also takes `none` or a missing trailing argument.
// Each refusal throws std::invalid_argument, which Operations::call reports.
namespace op_args {

long long whole(const nlohmann::json& v, std::size_t i, long long lo, long long hi);
double real(const nlohmann::json& v, std::size_t i);
const std::string& text(const nlohmann::json& v, std::size_t i);
bool yes_no(const nlohmann::json& v, std::size_t i);
Zone zone(const nlohmann::json& v, std::size_t i);
[[noreturn]] void missing(std::size_t i);
[[noreturn]] void too_many(std::size_t given, std::size_t taken);

template <class T>
struct optional_of : std::false_type {};
template <class U>
struct optional_of<std::optional<U>> : std::true_type {
    using type = U;
};

template <class T>
T convert(const nlohmann::json& v, std::size_t i) {
    if constexpr (std::is_same_v<T, bool>) {
        return yes_no(v, i);
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(whole(v, i, static_cast<long long>(std::numeric_limits<T>::min()),
                                    static_cast<long long>(std::numeric_limits<T>::max())));
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(real(v, i));
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
        return T(text(v, i));
    } else if constexpr (std::is_same_v<T, Zone>) {
        return zone(v, i);
    } else if constexpr (optional_of<T>::value) {
        if (v.is_null()) return std::nullopt;
        return convert<typename optional_of<T>::type>(v, i);
    } else {
        static_assert(optional_of<T>::value, "an operation's parameter of a type the driver cannot give");
    }
}

template <class T>
T at(const Operations::Args& args, std::size_t i) {
    if (i < args.size()) return convert<T>(args[i], i);
    if constexpr (optional_of<T>::value) return std::nullopt;
    missing(i);
}

template <class R>
nlohmann::json result(const R& r) {
    if constexpr (optional_of<R>::value) {
        return r ? result(*r) : nlohmann::json();
    } else if constexpr (std::is_same_v<R, Zone>) {
        return zone_word(r);
    } else if constexpr (std::is_same_v<R, Price>) {
        return {{"silver", r.silver}, {"gold", r.gold}, {"gems", r.gems}};
    } else {
        return nlohmann::json(r);
    }
}

template <class R, class... A, class F, std::size_t... I>
nlohmann::json invoke(const F& fn, const Operations::Args& args, std::index_sequence<I...>) {
    if (args.size() > sizeof...(A)) too_many(args.size(), sizeof...(A));
    // Braces convert the arguments in order, so the first bad one is the one reported.
    std::tuple<std::decay_t<A>...> values{at<std::decay_t<A>>(args, I)...};
    if constexpr (std::is_void_v<R>) {
        std::apply(fn, values);
        return nullptr;
    } else {
        return result(std::apply(fn, values));
    }
}

template <class R, class... A, class F>
Operations::Fn bound(F fn) {
    return [fn = std::move(fn)](const Operations::Args& args) {
        return invoke<R, A...>(fn, args, std::index_sequence_for<A...>{});
    };
}

template <class M>
struct call_of;
template <class C, class R, class... A>
struct call_of<R (C::*)(A...) const> {
    template <class F>
    static Operations::Fn bind(F fn) {
        return bound<R, A...>(std::move(fn));
    }
};

}  // namespace op_args

template <class C, class R, class... A>
void Operations::bind(const std::string& name, R (C::*method)(A...), C& object) {
    add(name, op_args::bound<R, A...>([method, &object](auto&... a) -> R { return (object.*method)(a...); }));
}

template <class C, class R, class... A>
void Operations::bind(const std::string& name, R (C::*method)(A...) const, const C& object) {
    add(name, op_args::bound<R, A...>([method, &object](auto&... a) -> R { return (object.*method)(a...); }));
}

template <class F>
void Operations::bind(const std::string& name, F fn) {
    add(name, op_args::call_of<decltype(&F::operator())>::bind(std::move(fn)));
}

}  // namespace orvik
