#pragma once
#include <string>

#include "engine/Platform.h"
#include "platform/UrlCheck.h"

namespace platform {

// Opens addresses with SDL_OpenURL, which starts the system's opener directly, never a shell.
class SdlUrlOpener : public engine::UrlOpener {
public:
    bool open_url(const std::string& url) override;
};

}  // namespace platform
