#pragma once
#include <string>

#include "Zones/Zone.h"
#include "engine/Canvas.h"

// The few drawn shapes the world objects share, in the colours of their zone's look.
namespace orvik::art {

// A soft shadow under a thing standing on the ground.
void shadow(engine::Canvas& c, engine::Rect r);
// A pitched roof of stacked bands, widest at the bottom.
void roof(engine::Canvas& c, engine::Rect r, engine::Color colour);
// A small house front: walls, roof, door; the content box (the walls) is returned.
engine::Rect house(engine::Canvas& c, engine::Rect r, const ZoneLook& look);
// A name tag under a building, readable on any ground.
void name_tag(engine::Canvas& c, engine::Rect building, const std::string& text, const ZoneLook& look);
// The height of that tag, along the building's bottom edge.
inline constexpr float NAME_TAG_H = 32;
// A round badge with a short text (levels, counts).
void badge(engine::Canvas& c, engine::Vec2 centre, float radius, const std::string& text, engine::Color fill,
           engine::Color text_colour);

}  // namespace orvik::art
