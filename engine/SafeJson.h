#pragma once
#include <cstddef>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading JSON that comes from a file the game does not control (a save file, a data file, a
// cloud snapshot). Sizes and nesting are capped before parsing, because deeply nested input
// overflows the stack when the parsed value is later copied or printed, and every conversion
// checks type and range: nlohmann's get<int>() silently wraps 1e30 or truncates 2.5.
namespace engine::safe_json {

struct Limits {
    std::size_t max_bytes = 64 * 1024;
    int max_depth = 32;
};

// Whether the text is well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool is_valid_utf8(std::string_view text);

// Deepest nesting of arrays and objects in the text, brackets inside strings not counted.
// Stops counting (and returns a value above `stop_at`) as soon as that depth is passed.
int nesting_depth(std::string_view text, int stop_at = std::numeric_limits<int>::max());

// Parses the text as one JSON value. Nothing when it is too long, too deep or malformed; a
// reason is written to `why` when given (the caller decides what to log).
std::optional<nlohmann::json> parse(std::string_view text, const Limits& limits = {},
                                    std::string* why = nullptr);

// The lines of a text file: split at '\n', a trailing '\r' dropped, blank lines left out.
// A last line without its newline is still a line.
std::vector<std::string_view> split_lines(std::string_view text);

// Checked conversions. Nothing when the value has the wrong type or lies outside the range.
// A real is accepted as an integer only when it is a whole number (2.0 yes, 2.5 no).
std::optional<long long> to_integer(const nlohmann::json& v,
                                    long long lo = std::numeric_limits<long long>::min(),
                                    long long hi = std::numeric_limits<long long>::max());
std::optional<double> to_number(const nlohmann::json& v, double lo = -1e15, double hi = 1e15);
std::optional<bool> to_boolean(const nlohmann::json& v);
std::optional<std::string> to_text(const nlohmann::json& v, std::size_t max_length = 1024);

// Prints a value for a file. Never throws: a text that is not UTF-8 is written with
// replacement characters instead.
std::string dump_line(const nlohmann::json& v);
// The same for a value whose keys keep their order (the save files list keys in a fixed order).
std::string dump_line(const nlohmann::ordered_json& v);

// Reads the fields of one record. A field that is present with a wrong type or out of range
// writes one log line and leaves the target as it was; a missing field leaves it silently.
// Each getter returns true when it stored a value.
class FieldReader {
public:
    FieldReader(const nlohmann::json& object, std::string context);

    bool has(std::string_view key) const;
    // The raw value, or nullptr when absent.
    const nlohmann::json* find(std::string_view key) const;

    template <class Int>
    bool integer(std::string_view key, Int& out, long long lo = std::numeric_limits<Int>::min(),
                 long long hi = static_cast<long long>(std::numeric_limits<Int>::max())) {
        long long v = 0;
        if (!integer_ll(key, v, lo, hi)) return false;
        out = static_cast<Int>(v);
        return true;
    }
    // JSON null gives an empty optional; anything else must be an integer in range.
    template <class Int>
    bool nullable_integer(std::string_view key, std::optional<Int>& out,
                          long long lo = std::numeric_limits<Int>::min(),
                          long long hi = static_cast<long long>(std::numeric_limits<Int>::max())) {
        const nlohmann::json* v = find(key);
        if (!v) return false;
        if (v->is_null()) {
            out.reset();
            return true;
        }
        long long x = 0;
        if (!integer_ll(key, x, lo, hi)) return false;
        out = static_cast<Int>(x);
        return true;
    }
    bool number(std::string_view key, double& out, double lo = -1e15, double hi = 1e15);
    bool boolean(std::string_view key, bool& out);
    bool nullable_boolean(std::string_view key, std::optional<bool>& out);
    bool text(std::string_view key, std::string& out, std::size_t max_length = 1024);

    // How many fields were present but rejected.
    int rejected() const { return rejected_; }

private:
    bool integer_ll(std::string_view key, long long& out, long long lo, long long hi);
    void reject(std::string_view key, std::string_view wanted);

    const nlohmann::json& object_;
    std::string context_;
    int rejected_ = 0;
};

}  // namespace engine::safe_json
