#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "engine/JsonWriter.h"

// One table of fields per saved record. The same table prints the record into its save file,
// builds its JSON (the cloud, the driver's dump) and reads it back with every value checked,
// so a new saved field is one line of its record's table:
//
//     whole<&plotData::fence_type>("fence_type", 0, 2),
//
// The key is the file's, the member is the record's, the bounds are what a file may hold.
// The table is a compile-time list, so printing it is as fast as a hand-written writer.
namespace engine::fields {

// What a value read from a file must be.
struct Check {
    enum class Kind : unsigned char { whole, real, boolean, text };
    Kind kind = Kind::whole;
    bool nullable = false;  // JSON null is accepted: an empty optional, or the empty value
    long long lo = 0;
    long long hi = 0;
    double real_lo = 0;
    double real_hi = 0;
    std::size_t max_length = 0;  // texts, in bytes
};

// Why `v` does not pass `c` (for the log: "a whole number from 0 to 6"), or nothing.
std::optional<std::string> refusal(const Check& c, const nlohmann::json& v);
// "<where>: "key" is not <why>, skipped"
void log_refused(std::string_view where, std::string_view key, std::string_view why);

// A key ready to print: ,"key": padded so the writer copies it in one fixed-size move.
class QuotedKey {
public:
    constexpr QuotedKey() = default;
    constexpr explicit QuotedKey(std::string_view plain) {
        if (plain.size() + 4 > json_text::Writer::QUOTED_KEY_ROOM - 1) return;  // too long: plain_key
        std::size_t n = 0;
        text_[n++] = ',';
        text_[n++] = '"';
        for (const char c : plain) text_[n++] = c;
        text_[n++] = '"';
        text_[n++] = ':';
        length_ = n;
    }
    void print(json_text::Writer& w, std::string_view plain) const {
        if (length_ != 0)
            w.quoted_key(text_, length_);
        else
            w.plain_key(plain);
    }

private:
    char text_[json_text::Writer::QUOTED_KEY_ROOM + 1]{};
    std::size_t length_ = 0;
};

namespace detail {

template <class M>
struct member_of;
template <class R, class T>
struct member_of<T R::*> {
    using record = R;
    using type = T;
};

template <class T>
struct unwrap {
    using type = T;
    static constexpr bool optional = false;
};
template <class T>
struct unwrap<std::optional<T>> {
    using type = T;
    static constexpr bool optional = true;
};

// The value as the file holds it: enumerations and integers as long long.
template <class T>
auto plain(const T& v) {
    if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>))
        return static_cast<long long>(v);
    else
        return v;
}

template <class T>
T from_json(const nlohmann::json& v) {
    if constexpr (std::is_same_v<T, bool>) {
        return v.get<bool>();
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        // The check let only whole numbers in range through, reals such as 2.0 included.
        const long long n =
            v.is_number_float() ? static_cast<long long>(v.get<double>()) : v.get<long long>();
        return static_cast<T>(n);
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(v.get<double>());
    } else {
        return v.get<T>();
    }
}

}  // namespace detail

template <auto M>
struct Field {
    using Record = typename detail::member_of<decltype(M)>::record;
    using Member = typename detail::member_of<decltype(M)>::type;
    using Value = typename detail::unwrap<Member>::type;

    std::string_view key;  // plain ASCII: a Literal's text
    Check check;
    bool identity = false;  // names the record (its number, its zone): written, never taken over
    QuotedKey quoted;

    constexpr Field(json_text::Literal k, Check c) : key(k.text()), check(c), quoted(k.text()) {
        check.nullable = check.nullable || detail::unwrap<Member>::optional;
    }
    // The field names its record: a file cannot move a record to another number or zone.
    constexpr Field names_the_record() const {
        Field f = *this;
        f.identity = true;
        return f;
    }
    // JSON null reads as the empty value ("" or 0), as older writers left it.
    constexpr Field null_reads_as_empty() const {
        Field f = *this;
        f.check.nullable = true;
        return f;
    }

    void print_value(json_text::Writer& w, const Record& r) const {
        const auto& m = r.*M;
        if constexpr (detail::unwrap<Member>::optional) {
            if (!m)
                w.null();
            else
                w.value(detail::plain(*m));
        } else {
            w.value(detail::plain(m));
        }
    }
    nlohmann::ordered_json value(const Record& r) const {
        const auto& m = r.*M;
        if constexpr (detail::unwrap<Member>::optional)
            return m ? nlohmann::ordered_json(detail::plain(*m)) : nlohmann::ordered_json();
        else
            return nlohmann::ordered_json(detail::plain(m));
    }
    // Takes the value at `file_key` (this field's own key unless given) when it passes the
    // check. Absent keeps the member silently; refused keeps it and writes one log line.
    // False only for a refused value.
    bool take(const nlohmann::json& saved, Record& r, std::string_view where,
              std::string_view file_key = {}) const {
        if (file_key.empty()) file_key = key;
        const auto it = saved.find(file_key);
        if (it == saved.end()) return true;
        if (auto why = refusal(check, *it)) {
            log_refused(where, file_key, *why);
            return false;
        }
        if (it->is_null())
            r.*M = Member{};
        else
            r.*M = detail::from_json<Value>(*it);
        return true;
    }
};

// A whole number (or enumeration) from lo to hi; a real such as 2.0 is read as 2.
template <auto M>
constexpr Field<M> whole(json_text::Literal key, long long lo, long long hi) {
    using V = typename Field<M>::Value;
    static_assert(std::is_enum_v<V> || (std::is_integral_v<V> && !std::is_same_v<V, bool>));
    return {key, {Check::Kind::whole, false, lo, hi, 0, 0, 0}};
}
// Any number from lo to hi (halves of the growth points, timers).
template <auto M>
constexpr Field<M> real(json_text::Literal key, double lo, double hi) {
    static_assert(std::is_floating_point_v<typename Field<M>::Value>);
    return {key, {Check::Kind::real, false, 0, 0, lo, hi, 0}};
}
template <auto M>
constexpr Field<M> boolean(json_text::Literal key) {
    static_assert(std::is_same_v<typename Field<M>::Value, bool>);
    return {key, {Check::Kind::boolean, false, 0, 0, 0, 0, 0}};
}
template <auto M>
constexpr Field<M> text(json_text::Literal key, std::size_t max_length) {
    static_assert(std::is_same_v<typename Field<M>::Member, std::string>);
    return {key, {Check::Kind::text, false, 0, 0, 0, 0, max_length}};
}

template <class R, class... F>
class Table {
public:
    static_assert((std::is_same_v<R, typename F::Record> && ...), "every field of a table is of one record");
    constexpr explicit Table(F... f) : fields_(f...) {}

    // Calls fn(field) for every field, in order.
    template <class Fn>
    constexpr void for_each(Fn&& fn) const {
        std::apply([&](const auto&... f) { (fn(f), ...); }, fields_);
    }
    static constexpr std::size_t size() { return sizeof...(F); }
    // Calls fn(field) for the field with this key; false when the table has none.
    template <class Fn>
    bool with(std::string_view key, Fn&& fn) const {
        bool found = false;
        for_each([&](const auto& f) {
            if (!found && f.key == key) {
                found = true;
                fn(f);
            }
        });
        return found;
    }

    // The record as one object, keys in the table's order.
    void print(json_text::Writer& w, const R& r) const {
        w.begin_object();
        for_each([&](const auto& f) {
            f.quoted.print(w, f.key);
            f.print_value(w, r);
        });
        w.end_object();
    }
    nlohmann::ordered_json to_json(const R& r) const {
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        for_each([&](const auto& f) { j[std::string(f.key)] = f.value(r); });
        return j;
    }
    // Takes over every field of `saved` that passes its check, the record's identity aside.
    // Returns how many values were refused (each logged); a saved value that is not an object
    // counts as one.
    int read(const nlohmann::json& saved, R& r, std::string_view where) const {
        if (!saved.is_object()) return 1;
        int refused = 0;
        for_each([&](const auto& f) {
            if (!f.identity && !f.take(saved, r, where)) ++refused;
        });
        return refused;
    }

private:
    std::tuple<F...> fields_;
};

template <class F0, class... F>
constexpr auto table(F0 first, F... rest) {
    return Table<typename F0::Record, F0, F...>(first, rest...);
}

}  // namespace engine::fields
