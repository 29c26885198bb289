#pragma once
#include <string>

#include "engine/Platform.h"

namespace platform {

// Whether an address is one the game may hand to the system: a web or store page.
// Anything else (files, other programs' schemes, control characters) is refused,
// since the address comes from a settings file the player can edit.
bool is_openable_url(const std::string& url);

// Opens addresses with SDL_OpenURL, which starts the system's opener directly, never a shell.
class SdlUrlOpener : public engine::UrlOpener {
public:
    bool open_url(const std::string& url) override;
};

}  // namespace platform
