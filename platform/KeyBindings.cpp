/*
 * Looks keys up in the binding table by code or by name; the first match wins.
 */
#include "platform/KeyBindings.h"

namespace platform {

std::optional<KeyAction> key_action(SDL_Keycode key) {
    for (const KeyBinding& b : KEY_BINDINGS)
        if (b.key == key) return b.action;
    return std::nullopt;
}

const KeyBinding* find_key(std::string_view name) {
    for (const KeyBinding& b : KEY_BINDINGS) {
        std::string_view own = b.name;
        // Sizes must agree because the comparison stops at the given length: Esc would otherwise
        // find Escape.
        if (own.size() == name.size() && SDL_strncasecmp(own.data(), name.data(), name.size()) == 0)
            return &b;
    }
    return nullptr;
}

std::string key_names() {
    std::string out;
    for (const KeyBinding& b : KEY_BINDINGS) out += (out.empty() ? "" : ", ") + std::string(b.name);
    return out;
}

}  // namespace platform
