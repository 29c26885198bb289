#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Compact JSON appended to a caller's buffer, for the files rewritten every second: no
// intermediate objects, no allocation once the buffer has grown. It prints exactly what
// nlohmann's compact dump prints (keys in the order given, the same numbers and escapes), so
// a file written here reads back, and compares, like one written through the library.
namespace engine::json_text {

// A string literal: quotes, backslash and control characters escaped; UTF-8 kept as it is.
// Text that is not UTF-8 is written with replacement characters, as the library does.
void append_string(std::string& out, std::string_view s);
void append_integer(std::string& out, long long v);
void append_unsigned(std::string& out, std::uint64_t v);
// Reals as the library prints them: 2.0 and 2.5 stay reals; NaN and infinities become null.
void append_real(std::string& out, double v);

// Writes one record after another into `out`, placing the commas itself.
class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}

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
    Writer& key(std::string_view k) {
        if (need_comma_) out_ += ',';
        append_string(out_, k);
        out_ += ':';
        need_comma_ = false;
        return *this;
    }
    Writer& value(bool v) {
        before_value();
        out_ += v ? "true" : "false";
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
        out_ += "null";
        return *this;
    }
    template <class T>
    Writer& field(std::string_view k, const T& v) {
        key(k);
        return value(v);
    }
    // Ends a line of a line-per-record file.
    Writer& end_line() {
        out_ += '\n';
        need_comma_ = false;
        return *this;
    }

    std::string& buffer() { return out_; }

private:
    void before_value() {
        if (need_comma_) out_ += ',';
        need_comma_ = true;
    }
    void open(char c) {
        before_value();
        out_ += c;
        need_comma_ = false;
    }
    void close(char c) {
        out_ += c;
        need_comma_ = true;
    }

    std::string& out_;
    bool need_comma_ = false;
};

}  // namespace engine::json_text
