#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

// Splits a command line into words. A double-quoted word keeps its spaces and its
// quotes (so it still reads as a JSON text); '#' outside quotes ends the line.
// Returns nullopt and sets `error` when a quote is left open.
std::optional<std::vector<std::string>> split_words(std::string_view line, std::string& error);

// One argument word as a JSON value: numbers, "text", true, false, none (null), or any JSON.
// A bare word that is none of these is taken as a text when `bare_words_are_text`.
std::optional<nlohmann::json> parse_value(const std::string& word, bool bare_words_are_text,
                                          std::string& error);

// The value at a dotted path ("zones.farm.plots.0.plot_state"); numeric parts index arrays.
// An empty path is the whole value. nullptr when the path names nothing.
const nlohmann::json* find_path(const nlohmann::json& root, std::string_view dotted);

// A value on one line, as the driver answers it (bad UTF-8 replaced, never thrown on).
std::string json_line(const nlohmann::json& j);

// Deep equality in which numbers compare by value, so 2 equals 2.0 and 3u equals 3.
bool same_value(const nlohmann::json& a, const nlohmann::json& b);

}  // namespace sim
