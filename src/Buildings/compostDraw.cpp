// How the heap looks: a bin that grows with its level, the heap in it, the stock badge.
#include <algorithm>

#include "Buildings/compost.h"
#include "Managers/ZoneManager.h"
#include "Plot_nodes/Art.h"

namespace orvik::Buildings {

void compost::draw(engine::Canvas& c) {
    const ZoneLook& look = zone_facts(zone_ID).look;
    const engine::Vec2 g = global_position();
    const engine::Rect r{g.x, g.y, WIDTH, HEIGHT};
    const float cx = r.x + r.w / 2;
    const float base = r.y + r.h - 40;
    art::shadow(c, {r.x + 4, r.y, r.w - 8, r.h - 30});
    // The heap: a mound of three humps, taller at each level.
    const float lift = 10.0f * static_cast<float>(std::clamp(frame, 0, 2));
    const engine::Color heap = look.soil_rich, top = look.soil_planted;
    c.fill_circle({cx - 34, base - 16 - lift / 2}, 30 + lift / 2, heap);
    c.fill_circle({cx + 34, base - 16 - lift / 2}, 30 + lift / 2, heap);
    c.fill_circle({cx, base - 34 - lift}, 38 + lift / 2, top);
    c.glyph("🍂", {cx - 46, base - 70 - lift, 34, 34});
    c.glyph("🌿", {cx + 10, base - 64 - lift, 34, 34});
    // The bin in front: plain boards, then a stronger bin, then a stone one.
    const engine::Color bin = frame >= 2 ? look.fence_high : frame == 1 ? look.fence_wood : look.fence_low;
    c.fill_rounded_rect({r.x + 12, base - 22, r.w - 24, 34}, 8, bin);
    for (int i = 1; i < 4; ++i) c.fill_rect({r.x + 12 + i * (r.w - 24) / 4, base - 22, 3, 34}, {0, 0, 0, 50});
    // The stock badge, bumped by every addition.
    const float bw = 76 * badge_scale_x, bh = BADGE_H * badge_scale_y;
    const engine::Rect b{r.x + r.w - bw / 2 - 30, r.y + BADGE_TOP - (bh - BADGE_H) / 2, bw, bh};
    c.fill_rounded_rect({b.x - 3, b.y - 3, b.w + 6, b.h + 6}, bh / 2 + 3, look.trim);
    c.fill_rounded_rect(b, bh / 2, {255, 248, 228, 255});
    c.text(badge_text, b, 26 * badge_scale_y, {58, 40, 24, 255});
    art::name_tag(c, r, "Compost", look);
}

}  // namespace orvik::Buildings
