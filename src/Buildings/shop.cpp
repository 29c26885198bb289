#include "Buildings/shop.h"

#include <algorithm>

#include "Buildings/Art.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/ZoneManager.h"
#include "UI/compost_without_worker.h"

namespace orvik::Buildings {

shop::shop(Game& game, Zone zone, engine::Rect b)
    : RestingBuilding("shop", zone, b, "🏪", "Shop"), game_(game) {}

ZoneManager* shop::manager() const {
    return &game_.zone_manager(zone_ID);
}

void shop::ready() {
    ZoneManager* m = manager();
    if (!m) return;
    m->shop_node = this;
    m->open_shop_menu.connect(*this, "open_plot_menu", [this] { open_plot_menu(); });
    m->upgr_shop_sprite.connect(*this, "update_sprite", [this] { update_sprite(); });
}

void shop::open_plot_menu() {
    UI::open_upgrade_menu(game_, *this, Global::PLOT_SHOP, zone_ID, {box.w, box.h});
}

void shop::update_sprite() {
    if (tree()) tree()->mark_dirty();
}

void shop::draw(engine::Canvas& c) {
    const ZoneLook& look = zone_facts(zone_ID).look;
    const engine::Rect r = box.translated(global_position());
    const ZoneManager* m = manager();
    const int level = m ? m->shop_level : 0;
    // The stall takes the left part; the vehicle waits on the right while it is home.
    engine::Rect stall{r.x, r.y + 8, r.w * 0.62f, r.h - 40};
    art::shadow(c, stall);
    c.fill_rect({stall.x + 8, stall.y + 40, stall.w - 16, stall.h - 40}, look.wall);
    c.stroke_rect({stall.x + 8, stall.y + 40, stall.w - 16, stall.h - 40}, 3, look.trim);
    // A striped awning, one stripe more per level.
    const int stripes = 5 + level;
    const float sw = stall.w / static_cast<float>(stripes);
    for (int i = 0; i < stripes; ++i)
        c.fill_rounded_rect({stall.x + i * sw, stall.y + 8, sw + 1, 40}, 6, i % 2 ? look.wall : look.roof);
    c.fill_rect({stall.x + 14, stall.y + stall.h - 38, stall.w - 28, 16}, look.trim);  // the counter
    c.glyph("🧺", {stall.x + stall.w / 2 - 26, stall.y + 50, 52, 52});
    if (!m || !m->travel_flag) {
        const float v = std::min(r.w - stall.w, r.h - 40);
        c.glyph(zone_facts(zone_ID).vehicle, {r.x + stall.w + 2, r.y + r.h - 40 - v, v, v});
    }
    art::badge(c, {r.x + 18, r.y + 18}, 16, std::to_string(level + 1), look.roof, {255, 255, 255, 255});
    art::name_tag(c, r, "Shop", look);
}

}  // namespace orvik::Buildings
