#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace orvik {

// Reads every regular file of a data folder (sub-folders skipped) in file-name order, each as
// one JSON record, and hands it to `on_record` with the file name. A file that cannot be read,
// is too large or too deep, or does not parse is reported by name and skipped. Returns the
// number of files handed over; a missing folder is reported and gives 0.
// Parses the content of one record file (size and nesting capped). nullopt, with the reason in
// `why`, when it is not one JSON value.
std::optional<nlohmann::json> parse_record_text(std::string_view text, std::string& why);

int for_each_record_file(
    const std::string& folder,
    const std::function<void(const std::string& file_name, const nlohmann::json& record)>& on_record);

}  // namespace orvik
