#pragma once
#include <string>
#include <string_view>

#include "engine/Canvas.h"

// The colours of each zone and the few drawn shapes the world objects share, so the
// ground, plots and buildings of a zone look like one place.
namespace orvik::art {

struct ZoneLook {
    engine::Color ground, ground_alt, path;
    engine::Color wild, mown;                             // a locked patch, a patch for sale
    engine::Color soil, soil_planted, soil_rich, furrow;  // tilled, planted, fertilised
    engine::Color fence_low, fence_wood, fence_high;      // fence levels 0, 1, 2
    engine::Color wall, roof, trim;                       // buildings
    engine::Color tag_fill, tag_text;                     // name tags
    engine::Color field, field_shadow;                    // the field of plots, and a plot's shadow on it
};

// "farm", "plane", "cave"; anything else looks like the farm.
const ZoneLook& zone_look(std::string_view zone);

// A soft shadow under a thing standing on the ground.
void shadow(engine::Canvas& c, engine::Rect r);
// A pitched roof of stacked bands, widest at the bottom.
void roof(engine::Canvas& c, engine::Rect r, engine::Color colour);
// A small house front: walls, roof, door; the content box (the walls) is returned.
engine::Rect house(engine::Canvas& c, engine::Rect r, const ZoneLook& look);
// A name tag under a building, readable on any ground.
void name_tag(engine::Canvas& c, engine::Rect building, const std::string& text, const ZoneLook& look);
// A round badge with a short text (levels, counts).
void badge(engine::Canvas& c, engine::Vec2 centre, float radius, const std::string& text, engine::Color fill,
           engine::Color text_colour);

}  // namespace orvik::art
