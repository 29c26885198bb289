/*
 * Hands an address to SDL only once is_openable_url accepts it; a refusal or an SDL failure is
 * logged and returned as false.
 */
#include "platform/SdlUrlOpener.h"

#include <SDL.h>

#include "engine/Log.h"

namespace platform {

bool SdlUrlOpener::open_url(const std::string& url) {
    if (!is_openable_url(url)) {
        engine::log_line("open url: refused " + url.substr(0, 200));
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::log_line("open url: cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace platform
