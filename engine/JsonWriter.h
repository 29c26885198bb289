#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

// Compact JSON printed into a reused buffer, for the files rewritten every second: no
// intermediate objects, no allocation once the buffer has grown. It prints exactly what
// nlohmann's compact dump prints (keys in the order given, the same numbers and escapes), so
// a file written here reads back, and compares, like one written through the library.
namespace engine::json_text {

// A growable text that keeps its memory when cleared. Plain pointer writes: std::string's
// appends check and null-terminate on every call, which showed in the clock's profile.
class TextBuffer {
public:
    void clear() { size_ = 0; }
    std::size_t size() const { return size_; }
    std::string_view view() const { return {data_.get(), size_}; }

    // Room for `n` more bytes, counted as written; the caller fills them.
    char* extend(std::size_t n) {
        if (capacity_ - size_ < n) grow(n);
        char* at = data_.get() + size_;
        size_ += n;
        return at;
    }
    // Gives back the unused end of the last extend().
    void drop(std::size_t n) { size_ -= n; }
    void put(char c) { *extend(1) = c; }
    void put(std::string_view s) {
        if (!s.empty()) std::memcpy(extend(s.size()), s.data(), s.size());
    }

private:
    void grow(std::size_t n);

    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// A string literal: quotes, backslash and control characters escaped; UTF-8 kept as it is.
// Text that is not UTF-8 is written with replacement characters, as the library does.
void append_string(TextBuffer& out, std::string_view s);
void append_integer(TextBuffer& out, long long v);
void append_unsigned(TextBuffer& out, std::uint64_t v);
// Reals as the library prints them: 2.0 and 2.5 stay reals; NaN and infinities become null.
void append_real(TextBuffer& out, double v);

// A key written in the code: checked at compile time to need no escaping, so it is copied
// as it is.
class Literal {
public:
    template <std::size_t N>
    consteval Literal(const char (&s)[N]) : text_(s, N - 1) {  // NOLINT: implicit on purpose
        for (std::size_t i = 0; i + 1 < N; ++i) {
            const auto c = static_cast<unsigned char>(s[i]);
            if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') not_a_plain_key();
        }
    }
    constexpr std::string_view text() const { return text_; }

private:
    static void not_a_plain_key() {}  // not constexpr: calling it stops the compilation
    std::string_view text_;
};

// Writes one record after another into a buffer, placing the commas itself. `key` and
// `field` take keys written in the code; `key_text` and `field_text` any text (data-file IDs).
class Writer {
public:
    explicit Writer(TextBuffer& out) : out_(out) {}

    Writer& begin_object() {
        open('{');
        return *this;
    }
    Writer& end_object() {
        close('}');
        return *this;
    }
    Writer& begin_array() {
        open('[');
        return *this;
    }
    Writer& end_array() {
        close(']');
        return *this;
    }
    Writer& key(Literal k) { return plain_key(k.text()); }
    // A key known to need no escaping: a Literal's text, or one checked when its table was built.
    Writer& plain_key(std::string_view t) {
        char* p = out_.extend(t.size() + 4);
        if (need_comma_)
            *p++ = ',';
        else
            out_.drop(1);
        *p++ = '"';
        std::memcpy(p, t.data(), t.size());
        p += t.size();
        *p++ = '"';
        *p = ':';
        need_comma_ = false;
        return *this;
    }
    // The fast form of plain_key for keys printed every second: `quoted` holds ,"key": and
    // at least QUOTED_KEY_ROOM bytes, all copied at once (a fixed-size copy is a few moves,
    // a copy of unknown length a library call).
    static constexpr std::size_t QUOTED_KEY_ROOM = 40;
    Writer& quoted_key(const char* quoted, std::size_t length) {
        char* p = out_.extend(QUOTED_KEY_ROOM);
        const std::size_t skip = need_comma_ ? 0 : 1;
        std::memcpy(p, quoted + skip, QUOTED_KEY_ROOM - 1);
        out_.drop(QUOTED_KEY_ROOM - (length - skip));
        need_comma_ = false;
        return *this;
    }
    Writer& key_text(std::string_view k) {
        if (need_comma_) out_.put(',');
        append_string(out_, k);
        out_.put(':');
        need_comma_ = false;
        return *this;
    }
    Writer& value(bool v) {
        before_value();
        out_.put(v ? std::string_view("true") : std::string_view("false"));
        return *this;
    }
    Writer& value(int v) { return value(static_cast<long long>(v)); }
    Writer& value(long v) { return value(static_cast<long long>(v)); }
    Writer& value(long long v) {
        before_value();
        append_integer(out_, v);
        return *this;
    }
    Writer& value(unsigned long v) { return value(static_cast<unsigned long long>(v)); }
    Writer& value(unsigned long long v) {
        before_value();
        append_unsigned(out_, v);
        return *this;
    }
    Writer& value(double v) {
        before_value();
        append_real(out_, v);
        return *this;
    }
    Writer& value(std::string_view v) {
        before_value();
        append_string(out_, v);
        return *this;
    }
    Writer& value(const char* v) { return value(std::string_view(v)); }
    Writer& value(const std::string& v) { return value(std::string_view(v)); }
    Writer& null() {
        before_value();
        out_.put("null");
        return *this;
    }
    template <class T>
    Writer& field(Literal k, const T& v) {
        key(k);
        return value(v);
    }
    template <class T>
    Writer& field_text(std::string_view k, const T& v) {
        key_text(k);
        return value(v);
    }
    // Ends a line of a line-per-record file.
    Writer& end_line() {
        out_.put('\n');
        need_comma_ = false;
        return *this;
    }

private:
    void before_value() {
        if (need_comma_) out_.put(',');
        need_comma_ = true;
    }
    void open(char c) {
        before_value();
        out_.put(c);
        need_comma_ = false;
    }
    void close(char c) {
        out_.put(c);
        need_comma_ = true;
    }

    TextBuffer& out_;
    bool need_comma_ = false;
};

}  // namespace engine::json_text
