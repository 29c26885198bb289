#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace UI {

// What the level-up screen announces for a new level: nothing for most levels.
struct Unlocked {
    std::string label;
    std::string picture;  // empty: the picture stays as it is
};
std::optional<Unlocked> unlocked_at_level(int level);

// The booster information screen's row for an information identifier.
struct TokenInfo {
    const char* id;
    const char* title;
    const char* description;
    const char* picture;
};
const TokenInfo* token_info(std::string_view info_id);

// The booster pictures, shared by the build menu, the HUD and the information screen.
inline constexpr const char* icon_token_build = "🔨";
inline constexpr const char* icon_token_travel = "🚀";
inline constexpr const char* icon_token_prod_double = "✨";
inline constexpr const char* icon_token_prod_speed = "⚡";
inline constexpr const char* icon_token_money = "💰";

}  // namespace UI
