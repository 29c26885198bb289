#pragma once

// What stands over what, wherever it is in the tree (engine::Node::set_layer).
namespace UI::layers {

inline constexpr int WORLD = 0;       // the zones and everything that stands in them
inline constexpr int SIGNS = 1;       // what a player must read in the world: no neighbour covers it
inline constexpr int ZONE_MENUS = 2;  // a whole-zone mode: the darkened zone and the menus over it
inline constexpr int HUD = 3;
inline constexpr int SCREENS = 4;  // the screen layer, and the build menu over its building

}  // namespace UI::layers
