/*
 * Feeds the JSON records of a data folder to a callback, one file at a time. The paths are
 * gathered and sorted before the first file is opened, so the order of calls does not depend on
 * the file system. Trouble with one file is logged and the loop moves on, while trouble with
 * listing the folder ends the run with nothing handed over.
 */
#include "Items/RecordFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "engine/Log.h"
#include "engine/SafeJson.h"

namespace orvik {

namespace {

// A record is a few hundred bytes; anything far larger is not one of ours.
constexpr std::size_t MAX_RECORD_BYTES = 64 * 1024;

}  // namespace

// Accepts any JSON value, not just an object, so a receiver has to check the shape itself, as
// item_from_json does.
std::optional<nlohmann::json> parse_record_text(std::string_view text, std::string& why) {
    if (!engine::safe_json::is_valid_utf8(text)) {
        why = "not UTF-8 text";
        return std::nullopt;
    }
    engine::safe_json::Limits limits;
    limits.max_bytes = MAX_RECORD_BYTES;
    return engine::safe_json::parse(text, limits, &why);
}

int for_each_record_file(const std::string& folder,
                         const std::function<void(const std::string&, const nlohmann::json&)>& on_record) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // A separate error code, since a failure on one entry put into ec would end the whole
        // listing.
        std::error_code type_ec;
        if (it->is_regular_file(type_ec)) files.push_back(it->path());
    }
    if (ec) {
        engine::log_line("data folder " + folder + " cannot be read: " + ec.message());
        return 0;
    }
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return a.filename().string() < b.filename().string();
    });

    int handed = 0;
    for (const auto& path : files) {
        const std::string name = path.filename().string();
        std::error_code size_ec;
        // The size is asked first so that an oversized file is never read into memory.
        auto size = fs::file_size(path, size_ec);
        if (size_ec || size > MAX_RECORD_BYTES) {
            engine::log_line("record file " + name + " is too large or unreadable, skipped");
            continue;
        }
        std::ifstream in(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A file that failed to open has its fail bit set without the end-of-file bit, and is
        // caught here rather than parsed as empty text.
        if (!in.good() && !in.eof()) {
            engine::log_line("record file " + name + " cannot be read, skipped");
            continue;
        }
        std::string why;
        auto record = parse_record_text(text, why);
        // Tests whether a value was parsed, not what it is: a file holding just false or null is
        // still handed over.
        if (!record) {
            engine::log_line("record file " + name + " does not parse (" + why + "), skipped");
            continue;
        }
        on_record(name, *record);
        ++handed;
    }
    return handed;
}

}  // namespace orvik
