/*
 * Shows the next upgrade's price for a heap, factory or shop, takes the payment and leads on to
 * assigning a worker. open_upgrade_menu sets the plot and zone, then one of the set_upgr_cost
 * methods reads the zone's level and hands a price, or none, to show_price. That price is kept in
 * price_ and is what a press on the upgrade button pays. Whenever a row appears or goes, fit()
 * restacks the board, and place_over relies on the size it leaves.
 */
#include "UI/compost_without_worker.h"

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/SoundManager.h"
#include "Managers/UiPrefabs.h"
#include "Managers/ZoneManager.h"
#include "UI/Layers.h"
#include "UI/ScreenOpeners.h"
#include "UI/TapHint.h"
#include "UI/Widgets.h"
#include "engine/Log.h"

namespace UI {

using namespace menu_parts;

namespace {
// The TOP values are the levels at which upgrades end: a heap at level 1 still has a price, one at
// level 2 has none.
constexpr float PAD = 4;
constexpr int COMPOST_TOP = 2;
constexpr int FACTORY_TOP = 3;
constexpr int SHOP_TOP = 2;
}  // namespace

compost_without_worker::compost_without_worker(orvik::Game& game)
    : PlotMenu(game, "compost_without_worker", "UI/compost_without_worker") {
    board_ = add_board(*this, "Board", {0, 0, WIDTH, 2 * THUMB + 3 * PAD});
    content_ = board_->make_child<engine::Control>("Content", engine::Vec2{WIDTH - 2 * PAD, THUMB});
    content_->position = {PAD, PAD};
    upgrade_ = add_price_button(*content_, "Upgrade_Button", "Upgrade", {0, 0, WIDTH - 2 * PAD, THUMB});
    as_upgrade(*upgrade_.button);
    upgrade_.button->pressed.connect(*this, "_on_upgrade_button_pressed",
                                     [this] { _on_upgrade_button_pressed(); });
    assign_ =
        add_button(*board_, "Assign_Button", "Worker", {PAD, 2 * PAD + THUMB, WIDTH - 2 * PAD, THUMB}, "👷");
    as_assign(*assign_);
    assign_->pressed.connect(*this, "_on_assign_button_pressed", [this] { _on_assign_button_pressed(); });
    fit();
}

// Call before set_upgr_cost_fact, which hides the worker button for an unbuilt factory; called
// afterwards, this would show it again.
void compost_without_worker::set_plot_ID(int id) {
    plot_id_ = id;
    // The shop is no worker post, so its menu offers none.
    assign_->set_visible(id != orvik::Global::PLOT_SHOP);
    fit();
}

// An empty price hides the upgrade row. Levels count from 0 and the caption names the next one as
// players count it: level -1 gives "Build Factory", level 0 gives "Factory lvl.2".
void compost_without_worker::show_price(const char* what, int level, std::optional<orvik::Price> price) {
    price_ = price;
    content_->set_visible(price_.has_value());
    if (price_) {
        upgrade_.caption->set_text(level < 0 ? "Build " + std::string(what)
                                             : std::string(what) + " lvl." + std::to_string(level + 2));
        upgrade_.price->set_amounts(price_->silver, price_->gold, price_->gems);
        fit_price_button(upgrade_);
        // The row takes the button's size after fitting, as fit() stacks by the row's height.
        content_->set_size(upgrade_.button->size());
    }
    fit();
}

void compost_without_worker::set_upgr_cost_comp(orvik::Zone zone_ID) {
    const orvik::ZoneManager* zone = &game_.zone_manager(zone_ID);
    const int level = zone->compost_level;
    show_price("Heap", level,
               level < COMPOST_TOP ? game_.Global->upgrade_cost("compost", zone_ID, level) : std::nullopt);
}

void compost_without_worker::set_upgr_cost_fact(orvik::Zone zone_ID) {
    const orvik::ZoneManager* zone = &game_.zone_manager(zone_ID);
    const int level = zone->factory_level;
    std::optional<orvik::Price> price;
    if (level < 0)
        price = orvik::Global::factory_build_cost(zone_ID);
    else if (level < FACTORY_TOP)
        price = game_.Global->upgrade_cost("factory", zone_ID, level);
    // A factory not built yet has no post for a worker.
    if (level < 0) assign_->set_visible(false);
    show_price("Factory", level, price);
}

void compost_without_worker::set_upgr_cost_shop(orvik::Zone zone_ID) {
    const orvik::ZoneManager* zone = &game_.zone_manager(zone_ID);
    const int level = zone->shop_level;
    show_price("Shop", level,
               level < SHOP_TOP ? game_.Global->upgrade_cost("shop", zone_ID, level) : std::nullopt);
}

// With both rows showing and an upgrade row of THUMB height, the board comes to 2 * THUMB + 3 *
// PAD; with neither, y stays at PAD and the board is hidden.
void compost_without_worker::fit() {
    // Only the rows that show take room; the worker row moves up when the upgrade is gone.
    float y = PAD;
    if (content_->visible()) {
        content_->position.y = y;
        y += content_->size().y + PAD;
    }
    if (assign_->visible()) {
        assign_->position.y = y;
        y += THUMB + PAD;
    }
    board_->set_size({WIDTH, y});
    board_->set_visible(y > PAD);
}

void compost_without_worker::place_over(engine::Vec2 building, float clear_top) {
    const engine::Vec2 s = board_->size();
    // Centred on the building, but never above clear_top: for a building 200 high and a board 150
    // high, y is 25, or 60 when clear_top is 60.
    position = {(building.x - s.x) / 2, std::max(clear_top, (building.y - s.y) / 2)};
}

void compost_without_worker::_on_upgrade_button_pressed() {
    if (!price_) return;
    // Payment comes before the upgrade, so a refusal leaves the building as it was and the menu
    // open.
    if (!game_.Global->take_money(price_->silver, price_->gold, price_->gems)) {
        // The deny sound has played; the button says why too.
        TapHint::show(*upgrade_.button, TapHint::NOT_ENOUGH_MONEY, upgrade_.button->size().x,
                      layers::ZONE_MENUS);
        return;
    }
    game_.SoundManager->play_build_sound();
    orvik::ZoneManager& zone = game_.zone_manager(zone_id_);
    if (plot_id_ == orvik::Global::PLOT_COMPOST)
        zone.upgrade_compost();
    else if (plot_id_ == orvik::Global::PLOT_FACTORY)
        zone.upgrade_factory();
    else if (plot_id_ == orvik::Global::PLOT_SHOP)
        zone.upgrade_shop();
    close_all_UI_for_plots(game_);
    open_build_menu_for_each_plot(game_);
}

// Returns null when the prefab can't be made; otherwise the building owns the menu and the caller
// gets a plain pointer. Any plot other than the heap or factory is priced as a shop.
compost_without_worker* open_upgrade_menu(orvik::Game& game, engine::Node& building, int plot_ID,
                                          orvik::Zone zone_ID, engine::Vec2 building_size, float clear_top) {
    auto menu = game.UiPrefabs->instance_as<compost_without_worker>("compost_without_worker");
    if (!menu) return nullptr;
    menu->set_plot_ID(plot_ID);
    menu->set_zone_ID(zone_ID);
    if (plot_ID == orvik::Global::PLOT_COMPOST)
        menu->set_upgr_cost_comp(zone_ID);
    else if (plot_ID == orvik::Global::PLOT_FACTORY)
        menu->set_upgr_cost_fact(zone_ID);
    else
        menu->set_upgr_cost_shop(zone_ID);
    // Needs the board's final height, so it follows the pricing.
    menu->place_over(building_size, clear_top);
    return static_cast<compost_without_worker*>(building.add_child(std::move(menu)));
}

void compost_without_worker::_on_assign_button_pressed() {
    game_.SoundManager->play_click_sound();
    close_all_UI_for_plots(game_);
    open_assign_UI(game_, zone_id_, plot_id_);
}

}  // namespace UI
