/*
 * Checks the address before the page sees it, and reports a refusal and a failed opening alike as
 * false.
 */
#include "platform_web/WebUrlOpener.h"

#include "engine/Log.h"
#include "platform/UrlCheck.h"
#include "platform_web/JsBridge.h"

namespace platform_web {

bool WebUrlOpener::open_url(const std::string& url) {
    if (!platform::is_openable_url(url)) {
        // A refused address may be of any length, so only its first 200 characters are logged.
        engine::log_line("open url: refused " + url.substr(0, 200));
        return false;
    }
    if (!orvik_js_open_url(url.c_str())) {
        engine::log_line("open url: the browser did not open " + url);
        return false;
    }
    return true;
}

}  // namespace platform_web
