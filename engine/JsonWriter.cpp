#include "engine/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/SafeJson.h"

namespace engine::json_text {

namespace {

bool needs_escape(unsigned char c) {
    return c < 0x20 || c == '"' || c == '\\';
}

// The bytes that cannot be copied as they are: control characters, the quote, the backslash
// and everything from 0x80 up (copied only after the text is known to be UTF-8).
constexpr std::array<bool, 256> special_bytes() {
    std::array<bool, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[static_cast<std::size_t>(c)] = c < 0x20 || c == '"' || c == '\\' || c >= 0x80;
    return t;
}
constexpr std::array<bool, 256> kSpecial = special_bytes();

// Keys and IDs are short: a table lookup a byte beats a vector loop's set-up.
bool plain_ascii(std::string_view s) {
    bool bad = false;
    for (const char ch : s) bad |= kSpecial[static_cast<unsigned char>(ch)];
    return !bad;
}

void append_quoted(TextBuffer& out, std::string_view s) {
    char* p = out.extend(s.size() + 2);
    *p++ = '"';
    if (!s.empty()) std::memcpy(p, s.data(), s.size());
    p[s.size()] = '"';
}

}  // namespace

void TextBuffer::grow(std::size_t n) {
    std::size_t capacity = capacity_ ? capacity_ * 2 : 1024;
    while (capacity - size_ < n) capacity *= 2;
    // Left uninitialised, as make_unique_for_overwrite would (missing from the web build's library).
    std::unique_ptr<char[]> data(new char[capacity]);
    if (size_) std::memcpy(data.get(), data_.get(), size_);
    data_ = std::move(data);
    capacity_ = capacity;
}

void append_string(TextBuffer& out, std::string_view s) {
    if (plain_ascii(s)) {
        append_quoted(out, s);
        return;
    }
    // Bytes from 0x80 up are only copied when they form valid UTF-8; anything else goes
    // through the library, whose replacement of bad sequences this must match exactly.
    if (!safe_json::is_valid_utf8(s)) {
        out.put(
            nlohmann::json(std::string(s)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        return;
    }
    out.put('"');
    static constexpr char hex[] = "0123456789abcdef";
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (!needs_escape(c)) {
            out.put(ch);
            continue;
        }
        switch (c) {
            case '"':
                out.put("\\\"");
                break;
            case '\\':
                out.put("\\\\");
                break;
            case '\b':
                out.put("\\b");
                break;
            case '\f':
                out.put("\\f");
                break;
            case '\n':
                out.put("\\n");
                break;
            case '\r':
                out.put("\\r");
                break;
            case '\t':
                out.put("\\t");
                break;
            default: {
                const char esc[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
                out.put(std::string_view(esc, sizeof esc));
            }
        }
    }
    out.put('"');
}

void append_integer(TextBuffer& out, long long v) {
    constexpr std::size_t room = 24;
    char* p = out.extend(room);
    const auto r = std::to_chars(p, p + room, v);
    out.drop(room - static_cast<std::size_t>(r.ptr - p));
}

void append_unsigned(TextBuffer& out, std::uint64_t v) {
    constexpr std::size_t room = 24;
    char* p = out.extend(room);
    const auto r = std::to_chars(p, p + room, v);
    out.drop(room - static_cast<std::size_t>(r.ptr - p));
}

void append_real(TextBuffer& out, double v) {
    if (!std::isfinite(v)) {
        out.put("null");
        return;
    }
    // Whole numbers and halves below 1e15 (the clock's timers) print as their exact digits,
    // which is what the library's shortest form is for them: "12.0", "4.5", "-0.0".
    const double twice = v * 2;
    if (std::fabs(v) < 1e15 && twice == std::floor(twice)) {
        if (std::signbit(v)) out.put('-');
        const double a = std::fabs(v);
        const auto whole = static_cast<long long>(a);
        append_integer(out, whole);
        out.put(a == static_cast<double>(whole) ? std::string_view(".0") : std::string_view(".5"));
        return;
    }
    // The library's own shortest round-trip printer (2.0 stays "2.0", 1e12 is
    // "1000000000000.0"), so the digits are the library's in every case.
    constexpr std::size_t room = 64;
    char* p = out.extend(room);
    char* end = nlohmann::detail::to_chars(p, p + room, v);
    out.drop(room - static_cast<std::size_t>(end - p));
}

}  // namespace engine::json_text
