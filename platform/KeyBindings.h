#pragma once
#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What a key does in the game's window. The window and the driver's `key` command both
// read this table, so a script's key does what the player's does.
enum class KeyAction { Back, ToggleFullscreen };

struct KeyBinding {
    const char* name;  // as scripts spell it
    SDL_Keycode key;
    KeyAction action;
};

inline constexpr KeyBinding KEY_BINDINGS[] = {
    {"Escape", SDLK_ESCAPE, KeyAction::Back},
    // The phone's back button.
    {"Back", SDLK_AC_BACK, KeyAction::Back},
    {"F11", SDLK_F11, KeyAction::ToggleFullscreen},
};

std::optional<KeyAction> key_action(SDL_Keycode key);
// The binding of a key by its name, in any case; nullptr for a key the window ignores.
const KeyBinding* find_key(std::string_view name);
// "Escape, Back, F11": for messages.
std::string key_names();

}  // namespace platform
