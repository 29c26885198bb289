/*
 * Draws the common parts of buildings from plain canvas shapes, coloured by a zone's look. A
 * caller picks the look with zone_look and passes it to house or name_tag; house builds on shadow
 * and roof. Nothing is kept between calls, and later shapes cover earlier ones, so the order of
 * drawing matters.
 */
#include "Buildings/Art.h"

#include <algorithm>

namespace orvik::art {

namespace {

// The colours fill ZoneLook by position, so a change to the order of its fields must be made in
// all three tables.
const ZoneLook FARM{{112, 172, 74, 255},  {124, 182, 82, 255}, {196, 166, 112, 255}, {84, 128, 60, 255},
                    {150, 188, 102, 255}, {156, 108, 64, 255}, {128, 86, 50, 255},   {92, 60, 36, 255},
                    {104, 68, 40, 255},   {128, 104, 78, 255}, {176, 122, 62, 255},  {238, 234, 220, 255},
                    {236, 214, 170, 255}, {188, 62, 48, 255},  {112, 74, 42, 255},   {250, 240, 214, 240},
                    {58, 40, 24, 255},    {104, 160, 68, 255}, {80, 126, 52, 255}};

// The plains: a paler, sunnier meadow with straw-coloured soil and blue roofs.
const ZoneLook PLANE{{150, 196, 96, 255},  {162, 204, 104, 255}, {222, 200, 140, 255}, {116, 156, 74, 255},
                     {184, 212, 128, 255}, {190, 146, 88, 255},  {164, 120, 70, 255},  {120, 84, 48, 255},
                     {140, 100, 58, 255},  {150, 128, 96, 255},  {200, 150, 80, 255},  {246, 246, 240, 255},
                     {244, 232, 200, 255}, {64, 118, 180, 255},  {120, 90, 56, 255},   {250, 244, 224, 240},
                     {48, 44, 36, 255},    {170, 200, 110, 255}, {138, 168, 86, 255}};

// The cave: stone and violet soil, lit by teal crystals.
const ZoneLook CAVE{{52, 48, 60, 255},    {60, 56, 70, 255},    {84, 78, 92, 255},   {44, 40, 52, 255},
                    {72, 68, 84, 255},    {96, 78, 104, 255},   {80, 62, 90, 255},   {60, 44, 70, 255},
                    {66, 50, 76, 255},    {110, 104, 118, 255}, {130, 100, 70, 255}, {120, 210, 220, 255},
                    {120, 112, 130, 255}, {86, 70, 120, 255},   {70, 60, 90, 255},   {36, 34, 46, 235},
                    {220, 240, 245, 255}, {58, 50, 68, 255},    {40, 34, 48, 255}};

}  // namespace

// Any name other than "plane" or "cave", even an empty one, gets the farm look. The reference is
// to a constant that lasts as long as the program.
const ZoneLook& zone_look(std::string_view zone) {
    if (zone == "plane") return PLANE;
    if (zone == "cave") return CAVE;
    return FARM;
}

void shadow(engine::Canvas& c, engine::Rect r) {
    // The radius is half the height of 22, which rounds the ends fully. The strip starts 14 above
    // the bottom of r, so 8 of it shows below.
    c.fill_rounded_rect({r.x + 6, r.y + r.h - 14, r.w - 12, 22}, 11, {0, 0, 0, 60});
}

// Stacks eight centred strips that widen downwards to suggest a slope. For a width of 200 the top
// strip is 74 wide (0.28 + 0.72 / 8 = 0.37) and the last the full 200.
void roof(engine::Canvas& c, engine::Rect r, engine::Color colour) {
    constexpr int BANDS = 8;
    const float band = r.h / BANDS;
    for (int i = 0; i < BANDS; ++i) {
        const float w = r.w * (0.28f + 0.72f * static_cast<float>(i + 1) / BANDS);
        // The extra unit of height makes each strip overlap the next, so no seam shows between
        // them.
        c.fill_rect({r.x + (r.w - w) / 2, r.y + i * band, w, band + 1}, colour);
    }
    // A darker eave line gives the roof an edge.
    c.fill_rect({r.x, r.y + r.h - 5, r.w, 5}, {0, 0, 0, 50});
}

// Returns the walls so that the caller can place details on them. For a height of 100 the roof
// takes 38 and the walls run from 34 to 90.
engine::Rect house(engine::Canvas& c, engine::Rect r, const ZoneLook& look) {
    shadow(c, r);
    const float roof_h = r.h * 0.38f;
    engine::Rect walls{r.x + 10, r.y + roof_h - 4, r.w - 20, r.h - roof_h - 6};
    c.fill_rect(walls, look.wall);
    c.stroke_rect(walls, 3, look.trim);
    // Drawn after the walls to cover their top 4 units and the trim there.
    roof(c, {r.x, r.y, r.w, roof_h}, look.roof);
    // The door, centred at the bottom of the walls.
    const float dw = std::min(40.0f, walls.w * 0.22f), dh = walls.h * 0.55f;
    c.fill_rounded_rect({walls.x + (walls.w - dw) / 2, walls.y + walls.h - dh, dw, dh}, 6, look.trim);
    return walls;
}

void name_tag(engine::Canvas& c, engine::Rect b, const std::string& text, const ZoneLook& look) {
    // Text 100 wide gives a tag of 128, and short text gets at least 96. The building's width less
    // 20 has the last word: one 100 wide limits the tag to 80.
    const float w = std::min(b.w - 20, std::max(96.0f, c.measure_text(text, 24).x + 28));
    engine::Rect tag{b.x + (b.w - w) / 2, b.y + b.h - 32, w, 32};
    c.fill_rounded_rect(tag, 16, look.tag_fill);
    c.text(text, tag, 24, look.tag_text);
}

void badge(engine::Canvas& c, engine::Vec2 centre, float radius, const std::string& text, engine::Color fill,
           engine::Color text_colour) {
    // The larger pale disc goes first, leaving a rim 3 wide around the fill.
    c.fill_circle(centre, radius + 3, {255, 255, 255, 230});
    c.fill_circle(centre, radius, fill);
    c.text(text, {centre.x - radius, centre.y - radius, radius * 2, radius * 2}, radius * 1.1f, text_colour);
}

}  // namespace orvik::art
