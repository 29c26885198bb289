#pragma once
#include <optional>
#include <string>

#include "Managers/GlobalRecords.h"
#include "UI/MenuParts.h"
#include "UI/PlotMenu.h"
#include "Zones/Zone.h"

namespace orvik {
class Game;
}

namespace UI {

// The upgrade menu of a compost heap (plot 9), a factory (5) or a shop (15): the price
// of the next level and, for the heap and the factory, the worker post.
class compost_without_worker : public PlotMenu {
public:
    static constexpr float WIDTH = 236;

    explicit compost_without_worker(orvik::Game& game);

    void set_plot_ID(int id);
    // Before the price: the building's level and tables are the zone's.
    void set_zone_ID(orvik::Zone id) { zone_id_ = id; }
    void set_upgr_cost_comp(orvik::Zone zone_ID);
    void set_upgr_cost_fact(orvik::Zone zone_ID);
    void set_upgr_cost_shop(orvik::Zone zone_ID);

    void _on_upgrade_button_pressed();
    void _on_assign_button_pressed();

    engine::Control* content() const { return content_; }
    const menu_parts::PriceButton& upgrade() const { return upgrade_; }
    engine::Button* assign_button() const { return assign_; }
    const std::optional<orvik::Price>& price() const { return price_; }
    // Where the menu stands over its building (local to it): inside the building's box
    // where it fits, and below `clear_top`, where the building shows what it holds.
    void place_over(engine::Vec2 building_size, float clear_top = 0);

private:
    void show_price(const char* what, int level, std::optional<orvik::Price> price);
    void fit();

    int plot_id_ = 0;
    orvik::Zone zone_id_ = orvik::Zone::FARM;
    std::optional<orvik::Price> price_;
    engine::Panel* board_ = nullptr;
    engine::Control* content_ = nullptr;
    menu_parts::PriceButton upgrade_;
    engine::Button* assign_ = nullptr;
};

// Opens the upgrade menu of a building (PLOT_COMPOST, PLOT_FACTORY or PLOT_SHOP) over it,
// leaving the top `clear_top` of the building (its badge) in sight.
compost_without_worker* open_upgrade_menu(orvik::Game& game, engine::Node& building, int plot_ID,
                                          orvik::Zone zone_ID, engine::Vec2 building_size,
                                          float clear_top = 0);

}  // namespace UI
