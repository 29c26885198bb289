#include "Plot_nodes/factory.h"

#include "Buildings/Art.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/ZoneManager.h"
#include "UI/compost_without_worker.h"

namespace orvik::Plot_nodes {

factory::factory(Game& game, Zone zone, engine::Rect b)
    : RestingBuilding("factory", zone, b, "🏭", "Factory"), game_(game) {}

ZoneManager* factory::manager() const {
    return &game_.zone_manager(zone_ID);
}

long long factory::countdown() const {
    auto t = game_.Global->get_building_upgrade_timers(Global::BUILDING_FACTORY, zone_ID);
    return t ? *t : 0;
}

void factory::ready() {
    ZoneManager* m = manager();
    if (!m) return;
    m->factory_node = this;
    m->open_factory_menu.connect(*this, "open_plot_menu", [this] { open_plot_menu(); });
    m->upgr_factory_sprite.connect(*this, "update_sprite", [this] { update_sprite(); });
    m->update_factory_upgrade_label.connect(*this, "update_timer_label", [this] { update_timer_label(); });
    m->start_factory_upgrade.connect(*this, "building_in_progress", [this] { building_in_progress(); });
    m->stop_factory_upgrade.connect(*this, "building_complete", [this] { building_complete(); });
    if (countdown() > 0)
        building_in_progress();
    else
        building_complete();
    update_sprite();
}

void factory::open_plot_menu() {
    if (countdown() > 0) return;  // no menu while the build or upgrade runs
    UI::open_upgrade_menu(game_, *this, Global::PLOT_FACTORY, zone_ID, {box.w, box.h});
}

void factory::update_sprite() {
    if (tree()) tree()->mark_dirty();
}

void factory::update_timer_label() {
    timer_label = Global::form_timer_string(static_cast<double>(countdown()));
    if (tree()) tree()->mark_dirty();
}

void factory::building_in_progress() {
    under_construction = true;
    update_timer_label();
}

void factory::building_complete() {
    under_construction = false;
    timer_label.clear();
    if (tree()) tree()->mark_dirty();
}

void factory::draw(engine::Canvas& c) {
    const ZoneLook& look = zone_facts(zone_ID).look;
    const engine::Rect r = box.translated(global_position());
    const ZoneManager* m = manager();
    const int level = m ? m->factory_level : -1;
    const engine::Rect body{r.x + 8, r.y + 6, r.w - 16, r.h - 40};
    if (under_construction || level < 0) {
        // A fenced lot: a site with its countdown, or a plot waiting for its factory.
        c.fill_rounded_rect(body, 14, look.path);
        c.stroke_rect(body, 4, look.fence_wood);
        for (float x = body.x + 10; x < body.x + body.w - 20; x += 34)
            c.fill_rect({x, body.y + body.h - 18, 20, 10}, {240, 190, 40, 255});
        c.glyph(under_construction ? "🏗️" : "🪧", {r.x + r.w / 2 - 40, body.y + 12, 80, 80});
        if (under_construction && !timer_label.empty()) {
            engine::Rect pill{r.x + r.w / 2 - 60, body.y + body.h - 56, 120, 36};
            c.fill_rounded_rect(pill, 18, {30, 24, 18, 220});
            c.text(timer_label, pill, 26, {255, 255, 255, 255});
        }
    } else {
        art::shadow(c, body);
        c.fill_rect({body.x, body.y + 40, body.w, body.h - 40}, look.wall);
        c.stroke_rect({body.x, body.y + 40, body.w, body.h - 40}, 3, look.trim);
        // A saw-tooth roof, one tooth per level.
        const int teeth = level + 2;
        const float tw = body.w / static_cast<float>(teeth);
        for (int i = 0; i < teeth; ++i) art::roof(c, {body.x + i * tw, body.y + 8, tw, 34}, look.roof);
        c.fill_rect({body.x + body.w - 44, body.y - 4, 22, 50}, look.trim);  // the chimney
        c.glyph("🏭", {r.x + r.w / 2 - 38, body.y + 52, 76, 76});
        art::badge(c, {body.x + 22, body.y + 62}, 17, std::to_string(level + 1), look.roof,
                   {255, 255, 255, 255});
    }
    art::name_tag(c, r, "Factory", look);
}

}  // namespace orvik::Plot_nodes
