/*
 * Builds one row of the crop menu and carries out its tap. The constructor lays out the controls
 * once, init_button() fills them from the crop record and keeps the ids and prices, and process()
 * matches the picture to the button's state. A tap checks the plot, takes the money and plants.
 * The kept prices feed both the price row and the charge, so the player pays what the row shows;
 * init_button() therefore has to run before a tap can mean anything.
 */
#include "UI/plant_menu/plant_button.h"

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/PlantDatabase.h"
#include "Managers/SoundManager.h"
#include "Managers/Tutorial.h"
#include "Managers/ZoneManager.h"
#include "UI/MenuParts.h"
#include "UI/ScreenOpeners.h"
#include "engine/Log.h"
#include "plants/plant_resource.h"

namespace UI::plant_menu {

plant_button::plant_button(orvik::Game& game) : Control("plant_button", {WIDTH, HEIGHT}), game_(game) {
    button_ = make_child<engine::Button>("Plant_Button", "", engine::Vec2{WIDTH, HEIGHT});
    button_->pressed.connect(*this, "_on_plant_button_pressed", [this] { _on_plant_button_pressed(); });
    button_->normal_look.fill = {120, 178, 84, 255};
    picture_ = button_->make_child<engine::Picture>("Picture", "", engine::Vec2{76, 76});
    picture_->position = {16, (HEIGHT - 76) / 2 - 2};
    name_ = button_->make_child<engine::Label>("Name", "", engine::Vec2{250, HEIGHT - 8});
    name_->position = {104, 0};
    name_->h_align = engine::HAlign::Left;
    name_->set_color(engine::theme::text_light);
    name_->set_font_size(34);
    price_ = button_->make_child<PriceRow>("Price", engine::Vec2{226, 50});
    // The price box starts at x = 600 - 226 - 16 = 358; the tutorial's pointer sits 70 further
    // left, at 288, and being 64 wide ends just short of it.
    price_->position = {WIDTH - 226 - 16, (HEIGHT - 50) / 2 - 2};
    lock_label_ = button_->make_child<engine::Label>("Label", "🔒", engine::Vec2{60, 60});
    lock_label_->position = {WIDTH - 80, 20};
    tut_plant_pointer_ = button_->make_child<engine::Picture>("tut_plant_pointer", "👈", engine::Vec2{64, 64});
    tut_plant_pointer_->position = {WIDTH - 226 - 16 - 70, (HEIGHT - 64) / 2};
    tut_plant_pointer_->set_visible(false);
}

void plant_button::init_button(const std::string& p_ID, orvik::Zone z_ID, int pl_ID) {
    plant_id_ = p_ID;
    zone_id_ = z_ID;
    plot_id_ = pl_ID;
    set_name(p_ID);
    const orvik::plant_resource* plant = game_.PlantDatabase->get_plant_by_id(p_ID);
    // Without a record there is nothing to fill in, so the row asks for its own removal and stops
    // before the pointer is used.
    if (!plant) {
        engine::log_line("plant_button: no crop named " + p_ID);
        queue_free();
        return;
    }
    tut_plant_pointer_->set_visible(game_.Global->tutorial.shows(orvik::TutorialMark::CropPointer));
    silver_ = plant->base_cost_silver;
    gold_ = plant->base_cost_gold;
    gems_ = plant->base_cost_gems;
    price_->set_amounts(silver_, gold_, gems_);
    // A price of several lines stays in the middle of the row.
    price_->position.y = (HEIGHT - price_->size().y) / 2 - 2;
    texture_normal = plant->UI_button_sprite_up;
    texture_pressed = plant->UI_button_sprite_down;
    texture_disabled = plant->UI_button_sprite_locked;
    picture_->set_glyph(texture_normal);
    name_->set_text(menu_parts::crop_title(p_ID));
    if (!game_.PlantDatabase->availability.is_available(p_ID)) {
        queue_free();
        return;
    }
    // The padlock is visible from construction on, so it goes away just for a row that has passed
    // the availability check.
    button_->set_disabled(false);
    lock_label_->set_visible(false);
}

void plant_button::process(double) {
    // The plant control's picture follows its state, as a texture button's would.
    const std::string& want = button_->disabled()          ? texture_disabled
                              : button_->showing_pressed() ? texture_pressed
                                                           : texture_normal;
    // An empty texture name keeps the picture shown so far, and the comparison avoids setting the
    // same glyph again on each call.
    if (!want.empty() && picture_->glyph() != want) picture_->set_glyph(want);
}

bool plant_button::plot_takes_a_crop() const {
    // Looked up afresh at the tap, because the plot may have changed while the menu was open; a
    // plot that is not found counts as not plantable.
    const orvik::plotData* plot = game_.zone_manager(zone_id_).get_plot_data_by_ID(plot_id_);
    return plot && plot->plot_state == orvik::PLOT_STATE::CAN_PLANT;
}

void plant_button::_on_plant_button_pressed() {
    // A menu left open for a plot that can no longer be planted must not take the seed money.
    if (!plot_takes_a_crop()) {
        engine::log_line("plant_button: plot " + std::to_string(plot_id_) + " of zone " +
                         orvik::zone_word(zone_id_) + " cannot be planted now");
        game_.SoundManager->play_deny_sound();
    } else if (game_.Global->take_money(silver_, gold_, gems_)) {
        game_.SoundManager->play_click_sound();
        game_.Global->tutorial.on(orvik::TutorialEvent::CropPlanted);
        game_.Global->plant_crop(zone_id_, plot_id_, plant_id_);
    }
    // Paid or not, the menu goes: the deny sound has told the player why.
    close_all_UI_for_plots(game_);
}

}  // namespace UI::plant_menu
