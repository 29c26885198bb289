#include "UI/UI_darken_BG.h"

#include "Managers/Game.h"
#include "Managers/UiPrefabs.h"
#include "Managers/ZoneManager.h"
#include "UI/ScreenOpeners.h"
#include "engine/controls/Theme.h"

namespace UI {

UI_darken_BG::UI_darken_BG(orvik::Game& game) : PlotMenu(game, "UI_darken_BG", "UI/UI_darken_BG") {}

void UI_darken_BG::draw(engine::Canvas& canvas) {
    canvas.fill_rect({0, 0, engine::LOGICAL_WIDTH, engine::LOGICAL_HEIGHT}, COLOR);
    if (prompt.empty()) return;
    // Over the hedge at the bottom, where no post stands in any zone.
    const engine::Rect banner{20, engine::LOGICAL_HEIGHT - 84, engine::LOGICAL_WIDTH - 40, 64};
    canvas.fill_rounded_rect(banner, 16, {30, 24, 18, 220});
    canvas.text(prompt, banner, 26, engine::theme::text_light);
}

bool UI_darken_BG::hit_test(engine::Vec2 p) const {
    return p.x >= 0 && p.y >= 0 && p.x < engine::LOGICAL_WIDTH && p.y < engine::LOGICAL_HEIGHT;
}

bool UI_darken_BG::on_tap(engine::Vec2) {
    close_all_UI_for_plots(game_);
    return true;
}

dark_BG_holder::dark_BG_holder(orvik::Game& game, orvik::ZoneManager& zone)
    : Node("dark_BG_holder"), game_(game), zone_(zone) {
    // First among the zone's children: under the menus of its layer.
    z_index = -1000;
    connect_darken_BG_signal();
}

void dark_BG_holder::connect_darken_BG_signal() {
    zone_.show_darken_BG.connect(*this, "show_darken_BG", [this] { show_darken_BG(); });
}

void dark_BG_holder::show_darken_BG() {
    auto bg = game_.UiPrefabs->instance("dark_BG_UI");
    if (!bg) return;
    // The background covers the view wherever the zone root stands.
    bg->position = engine::Vec2{0, 0} - global_position();
    add_child(std::move(bg));
}

bool zone_mode_open(const engine::Node& zone_root) {
    const engine::Node* holder = zone_root.find_child("dark_BG_holder");
    if (!holder) return false;
    for (const auto& bg : holder->children())
        if (!bg->is_queued_for_deletion()) return true;
    return false;
}

}  // namespace UI
