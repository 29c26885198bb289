/*
 * Shows one inventory stack as a box that can be marked for sending. init() ties the box to its
 * stack and to the shop screen; from then on update() redraws the count or removes the box, and a
 * press flips for_sell_flag and tells the screen to work out its income again. The mark and
 * colours follow that flag through check_for_sell_flag(), so code that sets the flag directly has
 * to call it too.
 */
#include "UI/shop_box.h"

#include <algorithm>

#include "Managers/Game.h"
#include "Managers/InventoryManager.h"
#include "Managers/SoundManager.h"
#include "UI/Shop_UI.h"

namespace UI {

namespace {
constexpr engine::Color BOX_FILL{250, 240, 214, 255};
constexpr engine::Color BOX_BORDER{139, 94, 52, 255};
constexpr engine::Color MARKED_FILL{198, 234, 166, 255};
constexpr engine::Color MARKED_BORDER{66, 140, 50, 255};
}  // namespace

shop_box::shop_box(orvik::Game& game) : Control("shop_box", {SIZE, SIZE}), game_(game) {
    add_to_group(GROUP);
    picture_ = make_child<engine::Button>("Picture", "", engine::Vec2{SIZE, SIZE});
    picture_->pressed.connect(*this, "_on_TextureButton_pressed", [this] { _on_TextureButton_pressed(); });
    goods_ = picture_->make_child<engine::Picture>("goods", "", engine::Vec2{SIZE, SIZE});
    quantity_ = picture_->make_child<engine::Label>("quantity", "", engine::Vec2{SIZE - 16, 36});
    quantity_->position = {8, SIZE - 40};
    quantity_->h_align = engine::HAlign::Right;
    quantity_->set_font_size(30);
    mark_ = picture_->make_child<engine::Picture>("for_sell_mark", "✅", engine::Vec2{36, 36});
    mark_->position = {8, SIZE - 48};
    check_for_sell_flag();
}

void shop_box::init(int inv_index, int inv_arr_pos, Shop_UI& screen) {
    inventory_index = inv_index;
    inv_array_position = inv_arr_pos;
    // The stack is found by its array position, not by inv_index. A missing stack leaves item_ref
    // null and counts as zero. quant keeps the count of this moment, while drawing reads
    // prod->quantity anew.
    prod = game_.InventoryManager->get_item_by_index(inv_arr_pos);
    item_ref = prod ? prod->item_reference : nullptr;
    quant = prod ? prod->quantity : 0;
    game_.InventoryManager->connect_update_box_signal(*this);
    update_est_income.connect(screen, "update_est_income", [&screen] { screen.update_est_income(); });
    show_stack();
    check_for_sell_flag();
}

void shop_box::show_stack() {
    // The count stops mattering for the size at ten: one unit gives a side of 140 * 0.43 = 60.2,
    // ten or more give 140 * 0.7 = 98.
    const int q = prod ? prod->quantity : 0;
    // A few goods lie small in their box; a full stack fills it.
    const float side = SIZE * (0.4f + 0.3f * static_cast<float>(std::min(q, 10)) / 10.0f);
    goods_->set_glyph(item_ref ? item_ref->shop_sprite_for(q) : std::string());
    goods_->set_size({side, side});
    goods_->position = {(SIZE - side) / 2, (SIZE - 36 - side) / 2 + 4};
    quantity_->set_text("x" + std::to_string(q));
}

void shop_box::update() {
    if (!prod || prod->quantity <= 0) {
        queue_free();
        return;
    }
    show_stack();
}

void shop_box::check_for_sell_flag() {
    mark_->set_visible(for_sell_flag);
    picture_->normal_look = {for_sell_flag ? MARKED_FILL : BOX_FILL, engine::theme::text_dark,
                             for_sell_flag ? MARKED_BORDER : BOX_BORDER};
    picture_->pressed_look = {MARKED_BORDER, engine::theme::text_dark, MARKED_BORDER};
    // The constructor calls this as well, before the box has been added to a tree, hence the test.
    if (tree()) tree()->mark_dirty();
}

void shop_box::check_all() {
    for_sell_flag = !for_sell_flag;
    check_for_sell_flag();
}

void shop_box::_on_TextureButton_pressed() {
    game_.SoundManager->play_click_sound();
    // The flag flips before the signal goes out, so the screen counts with the new mark.
    check_all();
    update_est_income.emit();
}

}  // namespace UI
