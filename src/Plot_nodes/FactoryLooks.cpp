// How the factory looks: its zone's lot before it is built, the building site, and the
// factory itself, one roof tooth per level, smoking while a slot works.
#include "Plot_nodes/FactoryLooks.h"

#include "Managers/ZoneManager.h"
#include "Plot_nodes/Art.h"
#include "Plot_nodes/factory.h"

namespace orvik::Plot_nodes {

namespace {

engine::Rect body_of(engine::Rect r) {
    return {r.x + 8, r.y + 6, r.w - 16, r.h - 40};
}

}  // namespace

FactoryLot::FactoryLot(Zone zone, engine::Rect box) : Node(name_for(zone)), zone_(zone), box_(box) {}

void FactoryLot::draw(engine::Canvas& c) {
    const ZoneFacts& facts = zone_facts(zone_);
    const ZoneLook& look = facts.look;
    const engine::Rect body = body_of(box_.translated(global_position()));
    c.fill_rounded_rect(body, 14, look.path);
    c.stroke_rect(body, 4, look.fence_wood);
    c.glyph(facts.factory_lot, {body.x + body.w / 2 - 40, body.y + 8, 80, 80});
    c.glyph(facts.factory_lot_scattered, {body.x + 14, body.y + 12, 48, 48});
    c.glyph(facts.factory_lot_scattered, {body.x + body.w - 62, body.y + 16, 44, 44});
    // The build price, as a plot for sale shows its own: the lot is bought the same way.
    const Price& price = facts.prices.factory_build_cost;
    const std::pair<const char*, long long> parts[] = {
        {"🥈", price.silver}, {"🥇", price.gold}, {"💎", price.gems}};
    constexpr float ICON = 26, GAP = 4, TEXT = 22;
    float w = GAP;
    for (auto [icon, amount] : parts)
        if (amount > 0) w += ICON + c.measure_text(std::to_string(amount), TEXT).x + 2 * GAP;
    engine::Rect pill{body.x + (body.w - w) / 2, body.y + 100, w, 36};
    c.fill_rounded_rect(pill, 18, {255, 248, 228, 255});
    float x = pill.x + GAP;
    for (auto [icon, amount] : parts) {
        if (amount <= 0) continue;
        const std::string text = std::to_string(amount);
        const float tw = c.measure_text(text, TEXT).x;
        c.glyph(icon, {x, pill.y + 5, ICON, ICON});
        c.text(text, {x + ICON + 2, pill.y, tw + 4, pill.h}, TEXT, {58, 40, 24, 255});
        x += ICON + tw + 2 * GAP;
    }
}

BuildSite::BuildSite(Zone zone, engine::Rect box) : Node("build"), zone_(zone), box_(box) {
    label_ = make_child<engine::Label>("Timer_label", "", engine::Vec2{124, 40});
    label_->position = {box.w / 2 - 62, box.h - 94};
    label_->set_color({255, 255, 255, 255});
    label_->set_font_size(28);
}

void BuildSite::set_countdown(const std::string& text) {
    label_->set_text(text);
}

void BuildSite::draw(engine::Canvas& c) {
    const engine::Rect r = box_.translated(global_position());
    const engine::Rect body = body_of(r);
    c.fill_rounded_rect(body, 14, zone_facts(zone_).look.path);
    // Warning tape along the foot of the scaffold.
    for (float x = body.x + 10; x < body.x + body.w - 20; x += 34)
        c.fill_rect({x, body.y + body.h - 18, 20, 10}, {240, 190, 40, 255});
    c.glyph("🏗️", {r.x + r.w / 2 - 44, body.y + 4, 88, 88});
    // The countdown's pill; the label child writes the time on it.
    c.fill_rounded_rect(label_->global_rect(), 18, {30, 24, 18, 220});
}

void factory::draw(engine::Canvas& c) {
    const ZoneLook& look = zone_facts(zone_ID).look;
    const engine::Rect r = box.translated(global_position());
    const ZoneManager* m = manager();
    if (sprite_visible && m) draw_factory(c, r, m->factory_level);
    art::name_tag(c, r, "Factory", look);
}

void factory::draw_factory(engine::Canvas& c, engine::Rect r, int level) const {
    const ZoneLook& look = zone_facts(zone_ID).look;
    const engine::Rect body = body_of(r);
    art::shadow(c, body);
    c.fill_rect({body.x, body.y + 40, body.w, body.h - 40}, look.wall);
    c.stroke_rect({body.x, body.y + 40, body.w, body.h - 40}, 3, look.trim);
    // A saw-tooth roof, one tooth per level.
    const int teeth = level + 2;
    const float tw = body.w / static_cast<float>(teeth);
    for (int i = 0; i < teeth; ++i) art::roof(c, {body.x + i * tw, body.y + 8, tw, 34}, look.roof);
    const engine::Rect chimney{body.x + body.w - 44, body.y - 4, 22, 50};
    c.fill_rect(chimney, look.trim);
    if (playing) {
        // Three puffs rise from the chimney, one step a frame.
        for (int i = 0; i < 3; ++i) {
            const int step = (frame + i) % FRAMES;
            // Low enough to stay in the factory's own yard, under the field of plots.
            const float lift = 4.0f + 9.0f * static_cast<float>(step);
            c.fill_circle({chimney.x + 11 + 5.0f * static_cast<float>(step), chimney.y - lift},
                          6.0f + 2.5f * static_cast<float>(step), {236, 236, 236, 210});
        }
    }
    c.glyph("🏭", {r.x + r.w / 2 - 38, body.y + 52, 76, 76});
    art::badge(c, {body.x + 22, body.y + 62}, 17, std::to_string(level + 1), look.roof, {255, 255, 255, 255});
}

}  // namespace orvik::Plot_nodes
