#pragma once
#include <optional>
#include <string>

#include "Managers/GlobalRecords.h"
#include "Managers/WorldObjects.h"
#include "UI/MenuParts.h"
#include "UI/PlotMenu.h"
#include "UI/Style.h"
#include "UI/Widgets.h"
#include "Zones/Zone.h"

namespace orvik {
class Game;
}

// The menus a plot shows in build mode, attached to the plot so they stand over it and
// hide with its zone. All of them belong to "plots_UI".
namespace UI {

// Over a locked plot: the level from which it can be bought.
class level_needed_for_plot : public PlotMenu {
public:
    explicit level_needed_for_plot(orvik::Game& game);
    void init(int lvl);
    engine::Label* label() const { return label_; }

private:
    engine::Label* label_ = nullptr;
};

// Over a plot for sale: its price and the buy control, which follows the balance.
class buy_plot_ui : public PlotMenu, public orvik::FollowsMoney {
public:
    explicit buy_plot_ui(orvik::Game& game);

    void set_plot_ID(int id) { plot_id_ = id; }
    void set_zone_ID(orvik::Zone id) { zone_id_ = id; }
    void set_price(long long a_silver, long long a_gold, long long a_gems);
    void check_for_availability() override;
    void _on_buy_button_pressed();
    void destroy_self() { close(); }

    engine::Button* buy_button() const { return buy_; }
    PriceRow* price_row() const { return price_; }

private:
    void fit_board();

    int plot_id_ = 0;
    orvik::Zone zone_id_ = orvik::Zone::FARM;
    orvik::Price price_value_{};
    engine::Panel* board_ = nullptr;
    engine::Button* buy_ = nullptr;
    PriceRow* price_ = nullptr;
};

// Over an owned plot. Empty: plant, assign, fence. Planted: dig up, assign, fence.
class ocuppied_plot : public PlotMenu {
public:
    explicit ocuppied_plot(orvik::Game& game);

    void set_plot_ID(int id) { plot_id_ = id; }
    // Before the price: the fence table is the zone's.
    void set_zone_ID(orvik::Zone id) { zone_id_ = id; }
    void set_upgr_cost(int fence_level);
    void set_occupation(bool oc);
    void set_crop_texture(const std::string& texture);

    void _on_sell_button_pressed();
    void _on_plant_button_pressed();
    void _on_assign_button_pressed();
    void _on_upgrade_button_pressed();

    engine::Control* plant_section() const { return plant_section_; }
    engine::Control* sell_section() const { return sell_section_; }
    engine::Control* upgrade_block() const { return upgrade_block_; }
    const menu_parts::PriceButton& upgrade() const { return upgrade_; }
    engine::Button* sell_button() const { return sell_; }
    bool upgrade_offered() const { return upgrade_price_.has_value(); }

private:
    void fit_board();

    int plot_id_ = 0;
    orvik::Zone zone_id_ = orvik::Zone::FARM;
    std::optional<orvik::Price> upgrade_price_;
    engine::Panel* board_ = nullptr;
    engine::Control* plant_section_ = nullptr;
    engine::Control* sell_section_ = nullptr;
    engine::Button* sell_ = nullptr;
    engine::Control* upgrade_block_ = nullptr;
    menu_parts::PriceButton upgrade_;
};

}  // namespace UI
