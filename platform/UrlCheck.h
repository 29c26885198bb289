#pragma once
#include <string>

namespace platform {

// Whether an address is one the game may hand to the system: a web or store page.
// Anything else (files, other programs' schemes, control characters) is refused,
// since the address comes from a settings file the player can edit.
bool is_openable_url(const std::string& url);

}  // namespace platform
