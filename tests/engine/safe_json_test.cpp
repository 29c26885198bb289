/*
 * Feeds good and bad input to the JSON helpers and checks that bad data gives an empty result, a
 * false or a log line, not an exception or a wrong number. Text is first held to limits on size
 * and nesting, parsed values go through typed conversions, and the field reader puts results into
 * existing variables, which keep their value on a refusal. Printing is covered as well: it must
 * cope with broken UTF-8 and match the library for ordered records.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/SafeJson.h"

namespace {

using nlohmann::json;
namespace sj = engine::safe_json;

TEST(SafeJson, IntegerConversionChecksTypeWholenessAndRange) {
    // The limits used below are inclusive: 1e6 is a whole real and passes, 1000001 does not.
    // 18446744073709551615 is the trap here: cast to a signed type it becomes -1, which lies
    // within the range, so it has to be refused before any cast.
    const struct {
        const char* text;
        std::optional<long long> want;
    } cases[] = {
        {"2", 2},
        {"2.0", 2},
        {"-3", -3},
        {"2.5", std::nullopt},
        {"1e30", std::nullopt},
        {"-1e30", std::nullopt},
        {"\"2\"", std::nullopt},
        {"true", std::nullopt},
        {"null", std::nullopt},
        {"[1]", std::nullopt},
        {"1000001", std::nullopt},
        {"-1000001", std::nullopt},
        {"18446744073709551615", std::nullopt},
        {"1e6", 1000000},
    };
    for (const auto& c : cases) {
        const json v = json::parse(c.text);
        EXPECT_EQ(sj::to_integer(v, -1000000, 1000000), c.want) << c.text;
    }
    // The full range: the largest values must not be cast out of range.
    EXPECT_EQ(sj::to_integer(json::parse("9223372036854775807")), 9223372036854775807LL);
    // 9.3e18 is just above 2^63, about 9.22e18. Casting such a double to long long is undefined in
    // C++, so the range must be checked on the real itself.
    EXPECT_EQ(sj::to_integer(json::parse("9.3e18")), std::nullopt);
    EXPECT_EQ(sj::to_integer(json::parse("-9.3e18")), std::nullopt);
    EXPECT_EQ(sj::to_integer(json::parse("5"), 0, 3), std::nullopt);
}

TEST(SafeJson, OtherConversions) {
    EXPECT_EQ(sj::to_number(json::parse("1.5")), 1.5);
    EXPECT_EQ(sj::to_number(json::parse("7")), 7.0);
    // A finite number, yet beyond the range that to_number accepts by default.
    EXPECT_EQ(sj::to_number(json::parse("1e300")), std::nullopt);
    EXPECT_EQ(sj::to_number(json::parse("\"1\"")), std::nullopt);
    EXPECT_EQ(sj::to_boolean(json(true)), true);
    // No conversion between types: 1 is not taken for true.
    EXPECT_EQ(sj::to_boolean(json(1)), std::nullopt);
    EXPECT_EQ(sj::to_text(json("abc")), "abc");
    // Refused for its length, as to_text has a default limit below 2000 bytes.
    EXPECT_EQ(sj::to_text(json(std::string(2000, 'a'))), std::nullopt);
    EXPECT_EQ(sj::to_text(json(3)), std::nullopt);
}

TEST(SafeJson, ParseCapsSizeAndDepthBeforeParsing) {
    std::string why;
    // Deep enough to overflow the stack when nlohmann copies or prints it.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    sj::Limits roomy;
    // The nested text is 400000 bytes and this allows 1048576, so the size limit does not trip and
    // the refusal must come from the depth.
    roomy.max_bytes = 1 << 20;
    EXPECT_FALSE(sj::parse(deep, roomy, &why).has_value());
    EXPECT_NE(why.find("nested"), std::string::npos);

    sj::Limits small;
    small.max_bytes = 10;
    // The text has 18 bytes against a limit of 10. It is valid JSON, so only its size can be the
    // reason.
    EXPECT_FALSE(sj::parse("{\"a\":\"0123456789\"}", small, &why).has_value());
    EXPECT_NE(why.find("longer"), std::string::npos);

    EXPECT_FALSE(sj::parse("{\"a\":", {}, &why).has_value());
    // Something after a complete value is an error too. The reason argument may be left out.
    EXPECT_FALSE(sj::parse("{} trailing", {}).has_value());
    // Brackets inside strings do not count as nesting.
    const std::string quoted = "{\"k\":\"" + std::string(100, '[') + "\\\"" + "\"}";
    const auto ok = sj::parse(quoted, {});
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ((*ok)["k"].get<std::string>().size(), 101u);
    // Array, object, array: objects and arrays both count as a level.
    EXPECT_EQ(sj::nesting_depth("[{\"a\":[1]}]"), 3);
}

TEST(SafeJson, Utf8Validation) {
    const struct {
        std::string text;
        bool valid;
    } cases[] = {
        {"plain", true},         {"caf\xC3\xA9", true},       {"\xF0\x9F\x8D\x85", true},  // tomato glyph
        {"\xC3", false},         {"\xC0\xAF", false},         {"\xE0\x80\xAF", false},     // cut, overlong
        {"\xED\xA0\x80", false}, {"\xF4\x90\x80\x80", false}, {"\xFF", false},  // surrogate, > U+10FFFF
    };
    for (const auto& c : cases) EXPECT_EQ(sj::is_valid_utf8(c.text), c.valid) << c.text;
}

TEST(SafeJson, SplitLines) {
    EXPECT_EQ(sj::split_lines("a\nb\n"), (std::vector<std::string_view>{"a", "b"}));
    // The carriage return is cut off, and empty or blank lines are dropped: five pieces of input,
    // two lines out. The views point into the literal, which lives as long as the program.
    EXPECT_EQ(sj::split_lines("a\r\n\n  \nb"), (std::vector<std::string_view>{"a", "b"}));
    EXPECT_TRUE(sj::split_lines("").empty());
}

TEST(SafeJson, FieldReaderLogsRejectsAndKeepsTheOldValue) {
    const json line = json::parse(R"({"silver": -5, "gold": 2.0, "gems": 1e30, "autosell": 1,
                                      "name": "x", "worker": null, "other": 3, "flag": null})");
    engine::LogCapture log;
    sj::FieldReader r(line, "pd.frm line 1");
    // The starting values differ from those in the record, so a variable that was wrongly written
    // shows up below.
    int silver = 300, gold = 0, gems = 7, missing = 9;
    bool autosell = false;
    std::string name;
    std::optional<int> worker = 4, other;
    std::optional<bool> flag = true;
    // -5 is under the minimum of 0, so silver stays 300.
    EXPECT_FALSE(r.integer("silver", silver, 0));
    EXPECT_TRUE(r.integer("gold", gold, 0));
    EXPECT_FALSE(r.integer("gems", gems, 0));
    EXPECT_FALSE(r.boolean("autosell", autosell));
    // A missing key also returns false, but it is not an error: it is neither counted nor logged.
    EXPECT_FALSE(r.integer("missing", missing));
    EXPECT_TRUE(r.text("name", name));
    // For the nullable readers null is a valid value: it empties the variable and returns true.
    // worker goes from 4 to empty.
    EXPECT_TRUE(r.nullable_integer("worker", worker));
    EXPECT_TRUE(r.nullable_integer("other", other));
    EXPECT_TRUE(r.nullable_boolean("flag", flag));
    EXPECT_EQ(silver, 300);
    EXPECT_EQ(gold, 2);
    EXPECT_EQ(gems, 7);
    EXPECT_FALSE(autosell);
    EXPECT_EQ(missing, 9);
    EXPECT_EQ(name, "x");
    EXPECT_FALSE(worker.has_value());
    EXPECT_EQ(other, 3);
    EXPECT_FALSE(flag.has_value());
    EXPECT_EQ(r.rejected(), 3);
    // One line per rejected value, none for the missing one.
    for (const char* key : {"\"silver\"", "\"gems\"", "\"autosell\""}) EXPECT_EQ(log.count(key), 1) << key;
    EXPECT_EQ(log.count("\"missing\""), 0);
    EXPECT_EQ(log.count("pd.frm line 1"), 3);
}

TEST(SafeJson, DumpLineNeverThrowsOnBadText) {
    json v = {{"k", std::string("\xFF\xFE")}};
    std::string out;
    // The library's plain dump() throws on a string that is not valid UTF-8.
    EXPECT_NO_THROW(out = sj::dump_line(v));
    EXPECT_TRUE(sj::is_valid_utf8(out));
}

}  // namespace

namespace {

// The fast writer of ordered records prints what the library prints, keys in their order.
TEST(SafeJson, OrderedDumpMatchesTheLibrary) {
    nlohmann::ordered_json j;
    j["z"] = 1;
    j["a"] = -2.5;
    j["whole"] = 2.0;
    j["big"] = 1e300;
    j["tiny"] = 1e-7;
    j["u"] = 18446744073709551615ULL;
    j["t"] = "quote \" and \\ and \n and caf\xC3\xA9";
    j["plain"] = "p_tomato";
    j["n"] = nullptr;
    j["b"] = false;
    // The outer braces become an object, because their one entry is a pair that starts with a
    // string; {1, 2} becomes an array. The line holds {"k":[1,2]}.
    j["nested"] = {{"k", {1, 2}}};
    EXPECT_EQ(engine::safe_json::dump_line(j), j.dump());
    EXPECT_EQ(engine::safe_json::dump_line(nlohmann::ordered_json(std::nan(""))), "null");
}

}  // namespace
