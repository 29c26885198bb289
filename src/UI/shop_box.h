#pragma once
#include "Items/Inventory.h"
#include "engine/Signal.h"
#include "engine/controls/Button.h"
#include "engine/controls/Label.h"
#include "engine/controls/Picture.h"

namespace orvik {
class Game;
}

namespace UI {

class Shop_UI;

// One stack of goods on the shop screen. A press on its picture marks it for sending, or
// takes the mark off again.
class shop_box : public engine::Control {
public:
    static constexpr float SIZE = 140;
    static constexpr const char* GROUP = "shop_boxes";

    explicit shop_box(orvik::Game& game);

    void init(int inv_index, int inv_arr_pos, Shop_UI& node_for_est_signal);
    // The stack changed elsewhere (a factory took units): a fresh count, or gone when empty.
    void update();
    void check_for_sell_flag();
    void check_all();
    void _on_TextureButton_pressed();

    orvik::StackRef prod;
    const orvik::Item_class* item_ref = nullptr;
    int quant = 0;
    int inventory_index = 0;
    int inv_array_position = 0;
    bool for_sell_flag = false;
    engine::Signal<> update_est_income;

    engine::Button* picture() const { return picture_; }
    engine::Picture* goods() const { return goods_; }
    engine::Label* quantity_label() const { return quantity_; }
    engine::Picture* for_sell_mark() const { return mark_; }

private:
    void show_stack();

    orvik::Game& game_;
    engine::Button* picture_ = nullptr;
    engine::Picture* goods_ = nullptr;
    engine::Label* quantity_ = nullptr;
    engine::Picture* mark_ = nullptr;
};

}  // namespace UI
