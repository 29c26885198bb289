#pragma once
#include "engine/Geometry.h"

namespace engine::theme {

// One palette for every control, so screens look alike without each one picking colours.
// Warm wood and cream suit a farm, and dark text on cream stays readable in sunlight.
inline constexpr Color panel_fill{250, 240, 214, 245};
inline constexpr Color panel_border{139, 94, 52, 255};
inline constexpr Color text_dark{58, 40, 24, 255};
inline constexpr Color text_light{255, 255, 255, 255};

inline constexpr Color button_fill{94, 168, 72, 255};
inline constexpr Color button_pressed{66, 128, 50, 255};
inline constexpr Color button_disabled{168, 168, 160, 255};
inline constexpr Color button_border{46, 92, 36, 255};
inline constexpr Color button_text_disabled{236, 236, 230, 255};

inline constexpr Color bar_back{80, 62, 44, 200};
inline constexpr Color bar_fill{244, 190, 52, 255};

inline constexpr float corner_radius = 18;
inline constexpr float border_width = 4;
inline constexpr float text_size = 32;
inline constexpr float button_text_size = 34;
// A text shrunk to fit its box stops here: anything smaller is hard to read on a phone.
inline constexpr float min_text_size = 20;

// Big enough for a thumb on a phone held in one hand.
inline constexpr Vec2 button_size{240, 96};
inline constexpr Vec2 label_size{240, 48};

}  // namespace engine::theme
