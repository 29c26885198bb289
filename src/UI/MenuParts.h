#pragma once
#include <string>

#include "UI/PriceRow.h"
#include "UI/Widgets.h"
#include "engine/controls/Button.h"
#include "engine/controls/Label.h"
#include "engine/controls/Panel.h"
#include "engine/controls/Picture.h"

// The pieces the menus over plots and buildings share: a board to stand on and a
// button that carries its price.
namespace UI::menu_parts {

// Cream and wood, like the screens, with a darker edge so a board reads against any ground.
inline constexpr engine::Color BOARD_FILL{250, 240, 214, 255};
inline constexpr engine::Color BOARD_BORDER{110, 72, 38, 255};
inline constexpr engine::Color CAPTION{255, 255, 255, 255};
inline constexpr engine::Color UPGRADE_FILL{232, 150, 40, 255};
inline constexpr engine::Color UPGRADE_BORDER{150, 90, 20, 255};
inline constexpr engine::Color ASSIGN_FILL{64, 132, 204, 255};
inline constexpr engine::Color ASSIGN_BORDER{36, 84, 140, 255};

// The smallest side of anything a thumb must hit.
inline constexpr float THUMB = 96;

engine::Panel* add_board(engine::Node& parent, const std::string& name, engine::Rect r);

// A button with a caption and a price row; the caption and the row let taps through to
// the button.
struct PriceButton {
    engine::Button* button = nullptr;
    TextBlock* caption = nullptr;
    PriceRow* price = nullptr;
    float height = THUMB;  // as made: the button grows from it to hold a tall price
};
PriceButton add_price_button(engine::Node& parent, const std::string& name, const std::string& caption,
                             engine::Rect r);
// Lays a price button out for its price, after set_amounts: the caption over a price of
// one line, or beside a column of amounts, the button as tall as the column needs.
void fit_price_button(PriceButton& b);

// A square-ish button showing a picture over a short caption.
engine::Button* add_icon_button(engine::Node& parent, const std::string& name, const std::string& glyph,
                                const std::string& caption, engine::Rect r);

void as_upgrade(engine::Button& b);
void as_assign(engine::Button& b);

// A crop identifier as the player reads it: "c_cave_berries" -> "Cave berries".
std::string crop_title(const std::string& plant_ID);

}  // namespace UI::menu_parts
