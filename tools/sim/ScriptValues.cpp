/*
 * Turns script text into JSON values and looks up, compares and prints them. A command line is cut
 * into words first, and quotes stay on the words so that the value parser can still tell a text
 * from a number. Lookups return pointers into the caller's JSON, so that JSON must outlive the
 * result.
 */
#include "ScriptValues.h"

#include <charconv>

namespace sim {

std::optional<std::vector<std::string>> split_words(std::string_view line, std::string& error) {
    std::vector<std::string> words;
    std::string word;
    bool in_word = false;
    bool in_quotes = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (in_quotes) {
            word += c;
            // A backslash takes the next character with it, so the quote in \" does not end the
            // quoted part.
            if (c == '\\' && i + 1 < line.size()) {
                word += line[++i];
            } else if (c == '"') {
                in_quotes = false;
            }
            continue;
        }
        // This also cuts inside a word: a#b yields the word a, which is pushed after the loop.
        if (c == '#') break;
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (in_word) words.push_back(std::move(word));
            word.clear();
            in_word = false;
            continue;
        }
        if (c == '"') in_quotes = true;
        word += c;
        in_word = true;
    }
    if (in_quotes) {
        error = "unclosed quote";
        return std::nullopt;
    }
    if (in_word) words.push_back(std::move(word));
    return words;
}

std::optional<nlohmann::json> parse_value(const std::string& word, bool bare_words_are_text,
                                          std::string& error) {
    if (word == "none" || word == "null") return nlohmann::json(nullptr);
    // The false turns exceptions off: bad JSON comes back as a discarded value instead.
    auto parsed = nlohmann::json::parse(word, nullptr, false);
    if (!parsed.is_discarded()) return parsed;
    // A word that opens like a text, array or object but did not parse is broken JSON, so it is an
    // error even where bare words are allowed.
    if (bare_words_are_text && !word.empty() && word.front() != '"' && word.front() != '[' &&
        word.front() != '{')
        return nlohmann::json(word);
    error = "not a value: " + word;
    return std::nullopt;
}

static std::optional<std::size_t> as_index(std::string_view part) {
    std::size_t index = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), index);
    // The whole part must be digits: "2x" stops early, and "-1" does not fit an unsigned index.
    if (ec != std::errc() || end != part.data() + part.size() || part.empty()) return std::nullopt;
    return index;
}

const nlohmann::json* find_path(const nlohmann::json& root, std::string_view dotted) {
    const nlohmann::json* at = &root;
    while (!dotted.empty()) {
        std::size_t dot = dotted.find('.');
        std::string_view part = dotted.substr(0, dot);
        // A trailing dot leaves nothing to look up, so "a." finds the same value as "a".
        dotted = dot == std::string_view::npos ? std::string_view{} : dotted.substr(dot + 1);
        if (at->is_object()) {
            auto it = at->find(std::string(part));
            if (it == at->end()) return nullptr;
            at = &*it;
        } else if (at->is_array()) {
            auto index = as_index(part);
            if (!index || *index >= at->size()) return nullptr;
            at = &(*at)[*index];
        } else {
            return nullptr;
        }
    }
    return at;
}

bool same_value(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.is_number() && b.is_number()) {
        // Whole numbers compare exactly, so large counters do not lose their last digits.
        if (a.is_number_integer() && b.is_number_integer()) {
            if (a.is_number_unsigned() && b.is_number_unsigned())
                return a.get<std::uint64_t>() == b.get<std::uint64_t>();
            // The range check comes before the signed read: an unsigned value above INT64_MAX
            // would turn negative there and could match a negative number.
            if (a.is_number_unsigned())
                return a.get<std::uint64_t>() <= INT64_MAX && a.get<std::int64_t>() == b.get<std::int64_t>();
            if (b.is_number_unsigned())
                return b.get<std::uint64_t>() <= INT64_MAX && a.get<std::int64_t>() == b.get<std::int64_t>();
            return a.get<std::int64_t>() == b.get<std::int64_t>();
        }
        return a.get<double>() == b.get<double>();
    }
    if (a.type() != b.type()) return false;
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!same_value(a[i], b[i])) return false;
        return true;
    }
    if (a.is_object()) {
        // With equal sizes, finding each key of a in b is enough to prove the key sets are the
        // same.
        if (a.size() != b.size()) return false;
        for (auto it = a.begin(); it != a.end(); ++it) {
            auto other = b.find(it.key());
            if (other == b.end() || !same_value(*it, *other)) return false;
        }
        return true;
    }
    return a == b;
}

std::string json_line(const nlohmann::json& j) {
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace sim
