/*
 * Holds the hand-written JSON writer to nlohmann's output, byte for byte. Two helpers print one
 * text or one real into a fresh buffer, the same value goes through the library's dump, and the
 * strings are compared; valid values are also parsed back and must equal the input. The last test
 * drives the chained writer over whole records, compares them with an ordered library object, then
 * fills one buffer with many records to make it grow.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/JsonWriter.h"
#include "engine/SafeJson.h"

namespace {

namespace jt = engine::json_text;
using nlohmann::json;

// -1 turns indentation off and false leaves non-ASCII bytes unescaped. The replace handler matters
// for the bad UTF-8 cases: the default one throws on them instead of giving a text to compare
// with.
std::string library_dump(const json& v) {
    return v.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string written_string(const std::string& s) {
    jt::TextBuffer out;
    jt::append_string(out, s);
    return std::string(out.view());
}

std::string written_real(double d) {
    jt::TextBuffer out;
    jt::append_real(out, d);
    return std::string(out.view());
}

// Crop IDs and names come from data files: any text must print as the library prints it
// and read back unchanged when it is valid UTF-8.
TEST(JsonWriter, TextsPrintAsTheLibraryPrintsThemAndReadBack) {
    // The length is given for the text with a NUL inside, since a plain literal would stop at
    // "nul". 0x7F and U+2028 are here because JSON lets both stand unescaped.
    std::vector<std::string> texts = {
        "",
        "p_tomato",
        "quote \" here",
        "back\\slash",
        "tab\tnew\nline\rcr",
        "\b\f",
        std::string("nul\0in", 6),
        "\x7f del",
        "caf\xC3\xA9",
        "\xF0\x9F\x8D\x85 tomato",
        "\xE2\x80\xA8 line separator",
        "/slash/",
    };
    // JSON requires control characters to be escaped. For c = 0 this still makes a three-byte
    // text, because appending a char keeps the NUL.
    for (int c = 0; c < 0x20; ++c) texts.push_back(std::string("c") + static_cast<char>(c) + "c");
    for (const auto& s : texts) {
        const std::string out = written_string(s);
        EXPECT_EQ(out, library_dump(json(s))) << s;
        EXPECT_EQ(json::parse(out).get<std::string>(), s) << s;
    }
}

TEST(JsonWriter, TextThatIsNotUtf8GetsTheLibrarysReplacementCharacters) {
    // In order: a byte that never occurs in UTF-8, alone and in mid-text, a lead byte with nothing
    // after it, an overlong form, a surrogate, a value above U+10FFFF, a cut three-byte sequence
    // and stray continuation bytes. "b" is a separate literal because \xFFb would be read as one
    // hex escape. Reading back is not compared with s, since the replacement changes the text.
    for (const std::string s : {"\xFF",
                                "a\xFF"
                                "b",
                                "\xC3", "end \xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                                "ok \xC3\xA9 then \xE2\x82", "\x80\x80\x80"}) {
        const std::string out = written_string(s);
        EXPECT_EQ(out, library_dump(json(s)));
        EXPECT_TRUE(engine::safe_json::is_valid_utf8(out));
    }
}

// Reals keep the library's digits: timers hold halves, growth times can be huge, and a
// changed digit would rewrite a file that did not change.
TEST(JsonWriter, RealsPrintAsTheLibraryPrintsThemAndRoundTrip) {
    // Besides everyday values these are the edges of double: 5e-324 is the smallest positive
    // value, 2.2250738585072014e-308 the smallest normal one, and 9007199254740993.0 is 2^53 + 1,
    // which rounds to the even neighbour ending in 992.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.5,
                                  1.5,
                                  2.0,
                                  -2.5,
                                  100.0,
                                  4.5,
                                  1e12,
                                  1e15,
                                  1e16,
                                  1e17,
                                  1e21,
                                  1e22,
                                  1e-4,
                                  1e-5,
                                  0.1,
                                  1.0 / 3,
                                  36.4,
                                  123456789.5,
                                  9007199254740993.0,
                                  1e-7,
                                  5e-324,
                                  2.2250738585072014e-308,
                                  std::numeric_limits<double>::max(),
                                  -std::numeric_limits<double>::max(),
                                  1e300};
    // A fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 rng(7);
    for (int i = 0; i < 2000; ++i) {
        // Random bits reach exponents of every size. Patterns that are NaN or infinite are left
        // out here, as they print as null and cannot round-trip.
        const double d = std::bit_cast<double>(rng());
        if (std::isfinite(d)) values.push_back(d);
    }
    for (int i = 0; i < 500; ++i) values.push_back(static_cast<double>(rng() % 2'000'000) / 4.0);
    // Whole numbers and halves up to the edge of the short form, and just past it.
    for (int i = 0; i < 500; ++i) {
        // The largest draw, 1999999999999999, gives 999999999999999.5. Integers of this size fit a
        // double exactly, so halving loses nothing.
        const double h = static_cast<double>(rng() % 2'000'000'000'000'000ULL) / 2.0;
        values.push_back(h);
        values.push_back(-h);
    }
    for (const double d : {999999999999999.5, 999999999999999.0, -999999999999999.5, 1e15 + 0.5, 1e15 - 0.5})
        values.push_back(d);
    for (const double d : values) {
        const std::string out = written_real(d);
        // ASSERT ends the test at the first mismatch instead of reporting thousands of values.
        ASSERT_EQ(out, library_dump(json(d))) << d;
        const json back = json::parse(out);
        ASSERT_TRUE(back.is_number_float()) << out;  // stays a real: "2.0", never "2"
        // Compares bits because -0.0 == 0.0 holds, and a lost sign would go unnoticed.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back.get<double>()), std::bit_cast<std::uint64_t>(d)) << out;
    }
    for (const double d :
         {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()})
        EXPECT_EQ(written_real(d), "null");
}

TEST(JsonWriter, RecordsMatchTheLibraryWithKeysInTheirOrder) {
    jt::TextBuffer out;
    out.put("kept ");  // appends, never replaces
    jt::Writer w(out);
    w.begin_object()
        .field("z", 1)
        .field("min", std::numeric_limits<long long>::min())
        .field("max", std::numeric_limits<long long>::max())
        .field("u", std::numeric_limits<std::uint64_t>::max())
        .field("half", 4.5)
        .field("s", "a\"b")
        .field("yes", true)
        .field("no", false);
    w.key("none").null();
    // The quote inside this key must come out escaped, as the library does it.
    w.key_text("li\"st").begin_array().end_array();
    w.key("list")
        .begin_array()
        .value(1)
        .value("two")
        .begin_object()
        .end_object()
        .begin_array()
        .end_array()
        .end_array();
    w.key("inner").begin_object().field("k", 2.0).end_object();
    w.end_object().end_line();
    // A second record on the same writer: no comma or nesting may carry over from the first.
    w.begin_object().end_object().end_line();

    // The ordered type keeps insertion order; plain json sorts its keys and would print "half"
    // first.
    nlohmann::ordered_json j;
    j["z"] = 1;
    j["min"] = std::numeric_limits<long long>::min();
    j["max"] = std::numeric_limits<long long>::max();
    j["u"] = std::numeric_limits<std::uint64_t>::max();
    j["half"] = 4.5;
    j["s"] = "a\"b";
    j["yes"] = true;
    j["no"] = false;
    j["none"] = nullptr;
    j["li\"st"] = nlohmann::ordered_json::array();
    j["list"] = nlohmann::ordered_json::array(
        {1, "two", nlohmann::ordered_json::object(), nlohmann::ordered_json::array()});
    j["inner"] = {{"k", 2.0}};
    EXPECT_EQ(out.view(), "kept " + j.dump() + "\n{}\n");
    // Past the first block the text moves; what was written moves with it.
    jt::TextBuffer big;
    jt::Writer many(big);
    std::string want;
    // Each record is 7 characters plus its digits, so the loop writes 20890 bytes in all.
    for (int i = 0; i < 2000; ++i) {
        many.begin_object().field("i", i).end_object().end_line();
        want += "{\"i\":" + std::to_string(i) + "}\n";
    }
    EXPECT_EQ(big.view(), want);
    big.clear();
    EXPECT_EQ(big.view(), "");
}

}  // namespace
