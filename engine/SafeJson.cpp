/*
 * Turns JSON text into range-checked values and prints values back in compact form. Text passes
 * the length and nesting caps in `parse` before the library builds anything from it. The `to_`
 * conversions answer a wrong type or range with an empty optional, and FieldReader builds on them:
 * it looks up a key, converts the value, and either stores the result or logs and counts the
 * refusal. Plain values are printed by the library, while ordered ones go through a recursive
 * writer that fills one text buffer.
 */
#include "engine/SafeJson.h"

#include <charconv>
#include <cmath>

#include "engine/JsonWriter.h"
#include "engine/Log.h"

namespace engine::safe_json {

bool is_valid_utf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int extra = 0;
        unsigned cp = 0;
        // C0 and C1 could only begin overlong forms and F5 upwards would pass U+10FFFF, so these
        // leads fall through to the refusal, as does a stray continuation byte.
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // `end - p` counts the lead byte too, so a character needs `extra + 1` bytes left. Without
        // this test a text cut off in mid-character would be read past its end.
        if (end - p <= extra) return false;
        for (int i = 1; i <= extra; ++i) {
            const unsigned cc = p[i];
            if ((cc & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (cc & 0x3F);
        }
        if ((extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000)) return false;  // overlong
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        p += extra + 1;
    }
    return true;
}

// One pass without recursion, so hostile nesting costs this function no stack. It does not check
// that brackets pair up by kind; malformed text is left for the parser to refuse.
int nesting_depth(std::string_view text, int stop_at) {
    int depth = 0;
    int deepest = 0;
    bool in_string = false;
    bool escaped = false;
    for (const char c : text) {
        if (in_string) {
            // A backslash hides just the one character after it, so an escaped quote stays inside
            // the string, while a quote after an escaped backslash ends it.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                in_string = false;
            continue;
        }
        if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            if (deepest > stop_at) return deepest;
        } else if (c == ']' || c == '}') {
            // Surplus closing brackets must not push the depth below zero, or they would hide
            // later nesting: "]][[" still counts as 2.
            if (depth > 0) --depth;
        }
    }
    return deepest;
}

std::optional<nlohmann::json> parse(std::string_view text, const Limits& limits, std::string* why) {
    auto refuse = [&](std::string reason) -> std::optional<nlohmann::json> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    if (text.size() > limits.max_bytes)
        return refuse("longer than " + std::to_string(limits.max_bytes) + " bytes");
    // The limit doubles as the point to stop, so the scan ends at the first bracket too deep. With
    // the default limit 32 levels pass and the 33rd is refused.
    if (nesting_depth(text, limits.max_depth) > limits.max_depth)
        return refuse("nested deeper than " + std::to_string(limits.max_depth) + " levels");
    // With exceptions off, malformed text comes back as a discarded value, which has to be caught
    // before it reaches the caller.
    nlohmann::json value =
        nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return refuse("not valid JSON");
    return value;
}

std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        // The lines are views into `text`, not copies, so the caller must keep the underlying
        // characters alive while using them.
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find_first_not_of(" \t") != std::string_view::npos) lines.push_back(line);
        // For a last line without a newline `end` is the text size, so `start` passes it and the
        // loop ends.
        start = end + 1;
    }
    return lines;
}

std::optional<long long> to_integer(const nlohmann::json& v, long long lo, long long hi) {
    // Unsigned values go first because the library's integer test is true for them too, and
    // reading one above the signed maximum as int64 would turn it negative.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        // A negative `hi` is ruled out before the cast, which would turn it into a huge unsigned
        // bound.
        if (hi < 0 || u > static_cast<std::uint64_t>(hi)) return std::nullopt;
        const auto s = static_cast<long long>(u);
        if (s < lo) return std::nullopt;
        return s;
    }
    if (v.is_number_integer()) {
        const auto s = v.get<std::int64_t>();
        if (s < lo || s > hi) return std::nullopt;
        return static_cast<long long>(s);
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (!std::isfinite(d) || d != std::floor(d)) return std::nullopt;
        // Compare as doubles first so that a huge value is never cast (that cast is undefined).
        if (d < static_cast<double>(lo) || d > static_cast<double>(hi)) return std::nullopt;
        // The largest long long rounds up to 2^63 as a double, so 2^63 itself passes the test
        // above but does not fit the cast. This cutoff also refuses whole reals from 9.2e18
        // upwards that would still fit.
        if (d >= 9.2e18 || d <= -9.2e18) return std::nullopt;
        const auto s = static_cast<long long>(d);
        // The bounds may have been rounded when compared as doubles: `hi` 9007199254740995 becomes
        // ...996, which lets the real ...996 through until this exact comparison.
        if (s < lo || s > hi) return std::nullopt;
        return s;
    }
    return std::nullopt;
}

std::optional<double> to_number(const nlohmann::json& v, double lo, double hi) {
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    // NaN compares false with both bounds and would slip through without the finiteness test.
    if (!std::isfinite(d) || d < lo || d > hi) return std::nullopt;
    return d;
}

std::optional<bool> to_boolean(const nlohmann::json& v) {
    if (!v.is_boolean()) return std::nullopt;
    return v.get<bool>();
}

std::optional<std::string> to_text(const nlohmann::json& v, std::size_t max_length) {
    if (!v.is_string()) return std::nullopt;
    const auto& s = v.get_ref<const std::string&>();
    if (s.size() > max_length) return std::nullopt;
    return s;
}

std::string dump_line(const nlohmann::json& v) {
    return v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

namespace {

// Calls itself once per nesting level, so stack use follows the depth of the value. Object keys
// come out in the order the ordered value holds them.
void append_value(json_text::TextBuffer& out, const nlohmann::ordered_json& v) {
    using T = nlohmann::ordered_json::value_t;
    switch (v.type()) {
        case T::object: {
            out.put('{');
            bool first = true;
            for (auto it = v.begin(); it != v.end(); ++it) {
                if (!first) out.put(',');
                first = false;
                json_text::append_string(out, it.key());
                out.put(':');
                append_value(out, it.value());
            }
            out.put('}');
            return;
        }
        case T::array: {
            out.put('[');
            bool first = true;
            for (const auto& e : v) {
                if (!first) out.put(',');
                first = false;
                append_value(out, e);
            }
            out.put(']');
            return;
        }
        case T::string:
            json_text::append_string(out, v.get_ref<const std::string&>());
            return;
        case T::boolean:
            out.put(v.get<bool>() ? std::string_view("true") : std::string_view("false"));
            return;
        case T::number_integer:
            json_text::append_integer(out, v.get<std::int64_t>());
            return;
        case T::number_unsigned:
            json_text::append_unsigned(out, v.get<std::uint64_t>());
            return;
        case T::number_float:
            json_text::append_real(out, v.get<double>());
            return;
        case T::null:
            out.put("null");
            return;
        // Kinds without a case above, such as binary, are left to the library's own printer.
        default:
            out.put(v.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
            return;
    }
}

}  // namespace

// Prints what the library prints, without its general-purpose output machinery.
std::string dump_line(const nlohmann::ordered_json& v) {
    json_text::TextBuffer out;
    append_value(out, v);
    return std::string(out.view());
}

// The object is held by reference and must outlive the reader.
FieldReader::FieldReader(const nlohmann::json& object, std::string context)
    : object_(object), context_(std::move(context)) {}

const nlohmann::json* FieldReader::find(std::string_view key) const {
    // A record that is not an object behaves as one without fields: the getters return false, with
    // nothing logged or counted.
    if (!object_.is_object()) return nullptr;
    const auto it = object_.find(std::string(key));
    return it == object_.end() ? nullptr : &*it;
}

bool FieldReader::has(std::string_view key) const {
    return find(key) != nullptr;
}

void FieldReader::reject(std::string_view key, std::string_view wanted) {
    ++rejected_;
    log_line(context_ + ": \"" + std::string(key) + "\" is not " + std::string(wanted) + ", skipped");
}

// The header's integer templates narrow the result to their own type. Their default bounds are
// that type's limits, so by default the narrowing cannot change the value.
bool FieldReader::integer_ll(std::string_view key, long long& out, long long lo, long long hi) {
    const nlohmann::json* v = find(key);
    if (!v) return false;
    const auto x = to_integer(*v, lo, hi);
    if (!x) {
        reject(key, "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
        return false;
    }
    out = *x;
    return true;
}

bool FieldReader::number(std::string_view key, double& out, double lo, double hi) {
    const nlohmann::json* v = find(key);
    if (!v) return false;
    const auto x = to_number(*v, lo, hi);
    if (!x) {
        reject(key, "a number in range");
        return false;
    }
    out = *x;
    return true;
}

bool FieldReader::boolean(std::string_view key, bool& out) {
    const nlohmann::json* v = find(key);
    if (!v) return false;
    const auto x = to_boolean(*v);
    if (!x) {
        reject(key, "true or false");
        return false;
    }
    out = *x;
    return true;
}

bool FieldReader::nullable_boolean(std::string_view key, std::optional<bool>& out) {
    const nlohmann::json* v = find(key);
    if (!v) return false;
    // Null counts as a stored value: it empties `out` and returns true, whereas a missing key
    // returns false and leaves `out` alone.
    if (v->is_null()) {
        out.reset();
        return true;
    }
    const auto x = to_boolean(*v);
    if (!x) {
        reject(key, "true, false or null");
        return false;
    }
    out = *x;
    return true;
}

bool FieldReader::text(std::string_view key, std::string& out, std::size_t max_length) {
    const nlohmann::json* v = find(key);
    if (!v) return false;
    auto x = to_text(*v, max_length);
    if (!x) {
        reject(key, "a text of at most " + std::to_string(max_length) + " bytes");
        return false;
    }
    out = std::move(*x);
    return true;
}

}  // namespace engine::safe_json
