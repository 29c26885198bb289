#include "engine/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/SafeJson.h"

namespace engine::json_text {

namespace {

bool needs_escape(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }

// Whether every byte is printable ASCII other than a quote or a backslash: the keys and
// IDs of every record. Written without branches so that the compiler can vectorise it.
bool plain_ascii(std::string_view s) {
    unsigned bad = 0;
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        bad |= static_cast<unsigned>(c < 0x20) | static_cast<unsigned>(c == '"') | static_cast<unsigned>(c == '\\') |
               static_cast<unsigned>(c >= 0x80);
    }
    return bad == 0;
}

void append_quoted(std::string& out, std::string_view s) {
    const std::size_t at = out.size();
    out.resize(at + s.size() + 2);
    char* p = out.data() + at;
    *p++ = '"';
    std::memcpy(p, s.data(), s.size());
    p[s.size()] = '"';
}

}  // namespace

void append_string(std::string& out, std::string_view s) {
    if (plain_ascii(s)) {
        append_quoted(out, s);
        return;
    }
    // Bytes from 0x80 up are only copied when they form valid UTF-8; anything else goes
    // through the library, whose replacement of bad sequences this must match exactly.
    if (!safe_json::is_valid_utf8(s)) {
        out += nlohmann::json(std::string(s)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    out += '"';
    static constexpr char hex[] = "0123456789abcdef";
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (!needs_escape(c)) {
            out += ch;
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: {
                const char esc[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
                out.append(esc, sizeof esc);
            }
        }
    }
    out += '"';
}

void append_integer(std::string& out, long long v) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

void append_unsigned(std::string& out, std::uint64_t v) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

void append_real(std::string& out, double v) {
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    // The library's own shortest round-trip printer (2.0 stays "2.0", 1e12 is
    // "1000000000000.0"), so the digits are the library's in every case.
    char buf[64];
    char* end = nlohmann::detail::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, end);
}

}  // namespace engine::json_text
