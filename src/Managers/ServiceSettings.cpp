/*
 * Reads the game-service identifiers from a JSON file in the data directory and hands back a
 * complete set even when the file is missing or partly bad. read_service_settings loads the file
 * through read_file, then walks the achievement rules in order, taking each configured name that
 * passes plain_name and isn't yet taken, or else the rule's built-in name. A last pass with
 * all_different discards the whole configured set if two slots still hold the same text.
 */
#include "Managers/ServiceSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/Log.h"
#include "engine/SafeJson.h"

namespace orvik {

namespace {

constexpr std::size_t MAX_ID_LENGTH = 128;

bool plain_name(const std::string& s) {
    if (s.empty() || s.size() > MAX_ID_LENGTH) return false;
    for (const char c : s) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

// Both failures, an unreadable file and text that isn't a JSON object, are logged and come back as
// nullopt, so the caller goes on with built-in names.
std::optional<nlohmann::json> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::log_line("cannot read " + path);
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string why;
    auto json = engine::safe_json::parse(text.str(), {}, &why);
    if (!json || !json->is_object()) {
        engine::log_line(path + " is not a JSON object" + (why.empty() ? "" : " (" + why + ")"));
        return std::nullopt;
    }
    return json;
}

bool all_different(const std::array<std::string, ACHIEVEMENT_COUNT>& ids) {
    for (std::size_t i = 0; i < ids.size(); ++i)
        for (std::size_t j = i + 1; j < ids.size(); ++j)
            if (ids[i] == ids[j]) return false;
    return true;
}

}  // namespace

ServiceSettings read_service_settings(const std::string& data_dir) {
    const std::string path = data_dir + "/" + ServiceSettings::FILE;
    const auto file = read_file(path);
    // Points into `file`, which must stay alive as long as `ids` is used; it stays null when there
    // is no usable "achievements" object.
    const nlohmann::json* ids = nullptr;
    if (file && file->contains("achievements") && (*file)["achievements"].is_object())
        ids = &(*file)["achievements"];

    ServiceSettings out;
    for (const AchievementRule& rule : achievement_rules()) {
        std::string& id = out.achievement_ids[static_cast<std::size_t>(rule.ach)];
        const std::string fallback = std::string(rule.constant).substr(3);
        std::optional<std::string> given;
        if (ids && ids->contains(rule.constant))
            given = engine::safe_json::to_text((*ids)[rule.constant], MAX_ID_LENGTH);
        bool taken = false;
        // Slots not reached yet are still empty strings, so this compares with identifiers settled
        // by earlier rules. A configured name that equals an earlier fallback is refused here.
        for (const std::string& other : out.achievement_ids) taken = taken || (given && other == *given);
        if (given && plain_name(*given) && !taken) {
            id = *given;
            continue;
        }
        engine::log_line(path + ": no usable identifier for " + rule.constant + "; using " + fallback);
        id = fallback;
    }
    // A fallback can still meet a configured identifier: then none of the file's is used.
    if (!all_different(out.achievement_ids)) {
        engine::log_line(path + ": two achievements share an identifier; using the built-in names");
        for (const AchievementRule& rule : achievement_rules())
            out.achievement_ids[static_cast<std::size_t>(rule.ach)] = std::string(rule.constant).substr(3);
    }
    // An empty leaderboard identifier is accepted, unlike an achievement's. A value that fails its
    // checks leaves the default empty string, without a log line here.
    if (file && file->contains("leaderboard_id"))
        if (auto lb = engine::safe_json::to_text((*file)["leaderboard_id"], MAX_ID_LENGTH);
            lb && (lb->empty() || plain_name(*lb)))
            out.leaderboard_id = *lb;
    return out;
}

}  // namespace orvik
