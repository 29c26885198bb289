/*
 * Reads a store page address at start and opens it outside the game on request. The two steps
 * share store_page_url_: if the settings give no acceptable address it stays empty, and a later
 * request only writes a log line.
 */
#include "Managers/ReviewManager.h"

#include <fstream>
#include <sstream>

#include "Managers/Game.h"
#include "Managers/Operations.h"
#include "engine/Log.h"
#include "engine/SafeJson.h"

namespace orvik {

void ReviewManager::start() {
    const std::string path = game_.services().data_dir + "/" + SETTINGS_FILE;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::log_line("cannot read " + path + ": no store page to send reviews to");
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string why;
    auto json = engine::safe_json::parse(text.str(), {}, &why);
    // Unreadable text, a value that is no object and a missing key all end as a null pointer, so
    // one test below covers them.
    const nlohmann::json* url =
        json && json->is_object() && json->contains("store_page_url") ? &(*json)["store_page_url"] : nullptr;
    auto address = url ? engine::safe_json::to_text(*url, 2048) : std::nullopt;
    // Only a web address goes to the system's opener, never a file or a command.
    if (!address || address->rfind("https://", 0) != 0) {
        engine::log_line(path + ": store_page_url is missing or not an https address" +
                         (why.empty() ? "" : " (" + why + ")"));
        return;
    }
    store_page_url_ = *address;
}

void ReviewManager::ask_for_rewiev() {
    if (store_page_url_.empty() || !game_.services().urls->open_url(store_page_url_)) {
        engine::log_line("the store page could not be opened");
        return;
    }
    // Set only after the opener has reported success; a failed request leaves the earlier value.
    in_app_review = true;
}

void ReviewManager::register_operations(Operations& ops) {
    ops.bind("ReviewManager.ask_for_rewiev", [this] {
        ask_for_rewiev();
        return in_app_review;
    });
}

}  // namespace orvik
