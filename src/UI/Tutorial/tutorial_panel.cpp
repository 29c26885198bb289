/*
 * Holds the tutorial's text panels and its two pointers in the world, and shows at most one of
 * them at a time. The tutorial's signals drive it: a shown stage hides everything, then looks up
 * the element the tutorial names and makes it visible. A pointer is first placed under a suitable
 * plot and stays hidden when there is none. The constructor builds the children and connects the
 * signals, so that ready() can set the stored stage again and have it shown.
 */
#include "UI/Tutorial/tutorial_panel.h"

#include <limits>

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/Tutorial.h"
#include "Managers/WorldObjects.h"
#include "Managers/ZoneManager.h"
#include "UI/Layers.h"
#include "UI/Tutorial/Tutorial_UI.h"

namespace UI::Tutorial {

tutorial_panel::tutorial_panel(orvik::Game& game) : Node("tutorial_panel"), game_(game) {
    set_layer(layers::HUD);
    // The same number gives the panel its name and its stage, so panel 3 is "tut_UI3" and shows
    // the third text.
    for (int n = 1; n <= PANELS; ++n) make_child<Tutorial_UI>(game, panel_name(n), n);
    pointer_buy_plot_ =
        make_child<engine::Picture>("tut_pointer_buy_plot", "👆", engine::Vec2{POINTER, POINTER});
    pointer_fertilize_ =
        make_child<engine::Picture>("tut_pointer_fertilize", "👆", engine::Vec2{POINTER, POINTER});
    // The panels hide themselves when built; the pointers rely on this call.
    set_all_tut_invisible();
    orvik::Tutorial& tutorial = game.Global->tutorial;
    tutorial.stage_shown.connect(*this, "show_stage", [this] { show_stage(); });
    tutorial.hide_all.connect(*this, "set_all_tut_invisible", [this] { set_all_tut_invisible(); });
}

// Number 1 carries no digit. The names have to agree with those the tutorial returns from
// holder_element(), since show_stage() finds the child by name.
std::string tutorial_panel::panel_name(int n) {
    return n == 1 ? "tut_UI" : "tut_UI" + std::to_string(n);
}

// Null when no child has that name, as for a number outside 1 to 12.
Tutorial_UI* tutorial_panel::panel(int n) const {
    return dynamic_cast<Tutorial_UI*>(find_child(panel_name(n)));
}

void tutorial_panel::ready() {
    // The stored stage again, with its jumps, as if it had just been set.
    orvik::Tutorial& tutorial = game_.Global->tutorial;
    tutorial.set_stage(tutorial.stage());
}

void tutorial_panel::set_all_tut_invisible() {
    for (const auto& child : children()) child->set_visible(false);
}

void tutorial_panel::show_stage() {
    set_all_tut_invisible();
    // Null means that nothing in this holder belongs to the stage; everything then stays hidden.
    const char* element = game_.Global->tutorial.holder_element();
    if (!element) return;
    engine::Node* node = find_child(element);
    if (!node) return;
    // Placed anew each time it is shown, since the plots' states may have changed. Without a plot
    // to point at, it stays hidden.
    if (node == pointer_buy_plot_ && !place_at_plot(*pointer_buy_plot_, true)) return;
    if (node == pointer_fertilize_ && !place_at_plot(*pointer_fertilize_, false)) return;
    node->set_visible(true);
}

bool tutorial_panel::place_at_plot(engine::Picture& pointer, bool for_sale) {
    // For sale: the cheapest plot the player may buy. To fertilise: the first planted plot.
    const orvik::ZoneManager& zone = game_.zone_manager(orvik::Tutorial::zone());
    const engine::Node* best = nullptr;
    // Starts at the largest value, so the first plot on offer beats it. With prices 300, 200 and
    // 200 the second plot is kept, because an equal price does not replace it.
    long long best_price = std::numeric_limits<long long>::max();
    for (engine::Node* node : game_.tree().get_nodes_in_group("farm_plots")) {
        const auto* plot = dynamic_cast<const orvik::PlotObject*>(node);
        // The group can hold plots of other zones, and only the tutorial's own zone counts.
        if (!plot || plot->zone_ID != orvik::Tutorial::zone()) continue;
        const orvik::plotData* record = zone.get_plot_data_by_ID(plot->plot_ID);
        if (!record) continue;
        if (for_sale && record->plot_state == orvik::PLOT_STATE::CAN_BUY && plot->silver_cost < best_price) {
            best = node;
            best_price = plot->silver_cost;
        } else if (!for_sale && !best && record->plot_state == orvik::PLOT_STATE::PLANTED) {
            best = node;
        }
    }
    if (!best) return false;
    // Under the plot, pointing up at it, clear of the plot's own menu.
    const engine::Vec2 at = best->global_position() - global_position();
    constexpr float SIDE = orvik::PlotObject::SIZE;
    // Centred across the plot, with the top 28 of its 84 overlapping the plot's lower edge.
    pointer.position = {at.x + (SIDE - POINTER) / 2, at.y + SIDE - POINTER / 3};
    return true;
}

}  // namespace UI::Tutorial
