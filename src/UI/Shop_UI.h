#pragma once
#include <array>
#include <string>
#include <vector>

#include "Items/Inventory.h"
#include "UI/Screen.h"
#include "Zones/Zone.h"
#include "engine/Animation.h"
#include "engine/controls/Button.h"
#include "engine/controls/Label.h"
#include "engine/controls/Panel.h"
#include "engine/controls/Picture.h"
#include "engine/controls/ProgressBar.h"

namespace orvik {
class Game;
class ZoneManager;
}  // namespace orvik

namespace UI {

class shop_box;

// The goods waiting in one zone's shop, one box per stack. The player marks boxes and sends
// them off on the zone's cart; the screen shows what they will bring, the cart's trip while it
// is away, the autosell switch and the way to a waiting quest client.
class Shop_UI : public Screen {
public:
    static constexpr int ROWS = 4;  // boxes per row
    static constexpr int BOX_ROWS = 3;

    explicit Shop_UI(orvik::Game& game);

    void init(orvik::Zone zID);

    void update_est_income();
    void update_autosell_labels();
    void check_if_quest_available();
    void add_product_box(const orvik::StackRef& item_reference);
    void update_travel_appearence();
    bool check_if_items_selected() const;
    void sell_shop_items();
    void reopen_shop_on_autosell();

    void _on_TextureButton_pressed();
    void _on_Select_all_Button_pressed();
    void _on_Client_button_pressed();
    void _on_Auto_sell_pressed();
    void _on_TextureRect_gui_input();
    // Escape: its close control.
    bool cancel() override {
        _on_TextureRect_gui_input();
        return true;
    }

    orvik::Zone zoneID = orvik::Zone::FARM;
    int count = 0;
    long long est_silver = 0, est_gold = 0, est_gems = 0;

    // This screen's boxes in the order they were placed.
    std::vector<shop_box*> boxes() const;
    engine::Control* box_container(int row) const { return rows_[static_cast<std::size_t>(row)]; }
    engine::Control* locked(int row) const { return covers_[static_cast<std::size_t>(row)]; }
    engine::Control* buttons_panel() const { return buttons_panel_; }
    engine::Control* travel_panel() const { return travel_panel_; }
    engine::Control* est_income() const { return est_income_; }
    engine::Label* income_line(int currency) const {
        return income_labels_[static_cast<std::size_t>(currency)];
    }
    engine::Button* client_button() const { return client_button_; }
    engine::ProgressBar* travel_bar() const { return travel_bar_; }
    engine::Label* travel_time() const { return travel_time_; }
    engine::Label* l_on() const { return l_on_; }
    engine::Label* l_off() const { return l_off_; }

    void ready() override;

private:
    orvik::ZoneManager* zone() const;
    // Closes this screen and opens a fresh one for the same zone.
    void reopen();
    void show_send_button();
    void place_box(int position);
    void build_income_panel(engine::Node& card);
    void build_cart_panels(engine::Node& card);

    orvik::Game& game_;
    engine::Panel* card_ = nullptr;
    std::array<engine::Control*, BOX_ROWS> rows_{};
    std::array<engine::Control*, BOX_ROWS> covers_{};
    engine::Control* buttons_panel_ = nullptr;
    engine::Button* send_button_ = nullptr;
    engine::Button* auto_sell_ = nullptr;
    engine::Label* l_on_ = nullptr;
    engine::Label* l_off_ = nullptr;
    engine::Button* select_all_ = nullptr;
    engine::Control* travel_panel_ = nullptr;
    engine::Picture* travel_vehicle_ = nullptr;
    engine::Label* travel_caption_ = nullptr;
    engine::ProgressBar* travel_bar_ = nullptr;
    engine::Label* travel_time_ = nullptr;
    engine::Panel* est_income_ = nullptr;
    std::array<engine::Control*, 3> income_lines_{};
    std::array<engine::Label*, 3> income_labels_{};
    engine::Label* title_ = nullptr;
    engine::Button* client_button_ = nullptr;
    engine::Node* sell_tip_ = nullptr;  // the tutorial's, at its selling lesson
    engine::AnimationPlayer* client_anim_ = nullptr;
};

}  // namespace UI
