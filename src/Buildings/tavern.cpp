/*
 * Draws the tavern and leads a tap to the hire screen: on_tap passes to tap_tavern, which tells
 * the tutorial, plays the click and opens the menu. It holds no hiring state of its own.
 */
#include "Buildings/tavern.h"

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/SoundManager.h"
#include "Managers/Tutorial.h"
#include "Plot_nodes/Art.h"
#include "UI/ScreenOpeners.h"

namespace orvik::Buildings {

tavern::tavern(Game& game, Zone zone, engine::Rect b)
    : RestingBuilding("tavern", zone, b, "🍺", "Tavern"), game_(game) {}

void tavern::ready() {
    animation = zone_word(zone_ID);
    frame = 0;
}

bool tavern::tap_tavern() {
    // Returns before any effect, so a hidden tavern neither clicks nor counts for the tutorial.
    if (!is_visible_in_tree()) return false;
    game_.Global->tutorial.on(TutorialEvent::TavernTapped);
    game_.SoundManager->play_click_sound();
    UI::open_hire_menu(game_);
    return true;
}

void tavern::draw(engine::Canvas& c) {
    const ZoneLook& look = zone_facts(zone_ID).look;
    const engine::Rect r = box.translated(global_position());
    // The house's box ends 32 above the lower edge of the tavern's, which leaves room for the name
    // tag.
    engine::Rect walls = art::house(c, {r.x + 6, r.y + 4, r.w - 12, r.h - 36}, look);
    // Two lit windows and a hanging mug sign.
    const engine::Color window{255, 220, 120, 255};
    c.fill_rounded_rect({walls.x + 10, walls.y + 12, 30, 26}, 4, window);
    c.fill_rounded_rect({walls.x + walls.w - 40, walls.y + 12, 30, 26}, 4, window);
    c.glyph("🍺", {r.x + r.w / 2 - 22, r.y + 14, 44, 44});
    art::name_tag(c, r, "Tavern", look);
}

}  // namespace orvik::Buildings
