#pragma once
#include "engine/Geometry.h"
#include "engine/controls/Button.h"
#include "engine/controls/Theme.h"

// The screens' own colours on top of the engine's palette: wood and cream for panels,
// green for what moves the game on, blue for information, grey-red for closing.
namespace UI::style {

inline constexpr engine::Color hud_fill{74, 52, 34, 235};
inline constexpr engine::Color hud_border{46, 30, 18, 255};
inline constexpr engine::Color balance_fill{250, 240, 214, 255};
inline constexpr engine::Color level_badge{222, 120, 40, 255};
inline constexpr engine::Color exp_fill{120, 200, 255, 255};
inline constexpr engine::Color token_fill{255, 206, 84, 255};

inline constexpr engine::Color shade{16, 12, 8, 170};  // the dark background behind a screen
inline constexpr engine::Color title_bar{139, 94, 52, 255};
inline constexpr engine::Color section_fill{236, 220, 186, 255};

inline constexpr engine::Color info_fill{64, 132, 204, 255};
inline constexpr engine::Color info_border{36, 84, 140, 255};
inline constexpr engine::Color close_fill{196, 84, 64, 255};
inline constexpr engine::Color close_border{130, 48, 34, 255};
inline constexpr engine::Color switch_off_fill{150, 140, 128, 255};
inline constexpr engine::Color gold_fill{236, 172, 40, 255};
inline constexpr engine::Color gold_border{160, 108, 20, 255};

inline constexpr const char* glyph_silver = "🥈";
inline constexpr const char* glyph_gold = "🥇";
inline constexpr const char* glyph_gems = "💎";

inline void as_info(engine::Button& b) {
    b.normal_look = {info_fill, engine::theme::text_light, info_border};
}
inline void as_close(engine::Button& b) {
    b.normal_look = {close_fill, engine::theme::text_light, close_border};
}
inline void as_gold(engine::Button& b) {
    b.normal_look = {gold_fill, engine::theme::text_light, gold_border};
}
inline void as_off(engine::Button& b) {
    b.normal_look = {switch_off_fill, engine::theme::text_light, engine::Color{100, 92, 84, 255}};
}

}  // namespace UI::style
