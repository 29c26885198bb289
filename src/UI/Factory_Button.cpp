/*
 * Builds and refreshes the button of one production slot. Apart from the unlocked flag it holds no
 * slot state: each refresh looks the record up again by zone and number, so the zone must be set
 * first, which init does. After init the factory screen's timer drives update_progress_bar, while
 * a press on a pause control changes the record itself and saves it. The texts are settled by
 * update_status, which runs at the end of a refresh and overwrites the name that redraw_button
 * wrote.
 */
#include "UI/Factory_Button.h"

#include <cmath>

#include "Managers/FactoryManager.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/InventoryManager.h"
#include "Managers/ItemsDatabase.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/SoundManager.h"
#include "Managers/ZoneManager.h"
#include "UI/Factory_UI.h"
#include "UI/MenuParts.h"

namespace UI {

namespace {
constexpr engine::Color SLOT_FILL{238, 222, 190, 255};
constexpr engine::Color SLOT_BORDER{139, 94, 52, 255};
constexpr engine::Color STATUS_WAITING{176, 64, 40, 255};
constexpr engine::Color STATUS_FINE{46, 110, 36, 255};
constexpr float ICON = 88;
constexpr float CONTROL = 72;
}  // namespace

Factory_Button::Factory_Button(orvik::Game& game, int id, int level)
    : Control("slot_" + std::to_string(id), {WIDTH, HEIGHT}),
      button_id(id),
      level_needed(level),
      game_(game) {
    add_to_group(GROUP);
    button_ = make_child<engine::Button>("TextureButton", "", engine::Vec2{WIDTH, HEIGHT});
    button_->normal_look = {SLOT_FILL, engine::theme::text_dark, SLOT_BORDER};
    button_->pressed_look = {{222, 200, 160, 255}, engine::theme::text_dark, SLOT_BORDER};
    button_->disabled_look = {{196, 188, 176, 255}, {120, 112, 104, 255}, {150, 140, 128, 255}};
    button_->pressed.connect(*this, "_on_TextureButton_pressed", [this] { _on_TextureButton_pressed(); });
    icon_ = button_->make_child<engine::Picture>("Icon", "🔒", engine::Vec2{ICON, ICON});
    icon_->position = {12, 12};
    status_ = button_->make_child<engine::Label>("Status", "", engine::Vec2{110, 40});
    status_->position = {ICON + 20, 14};
    status_->set_font_size(26);
    need_ = button_->make_child<engine::Picture>("Needed", "", engine::Vec2{44, 44});
    need_->position = {ICON + 53, 54};
    need_->set_visible(false);
    name_ = button_->make_child<engine::Label>("Name", "", engine::Vec2{WIDTH - 24, 40});
    name_->position = {12, ICON + 18};
    name_->set_font_size(26);
    bar_ = button_->make_child<engine::ProgressBar>("ProgressBar", engine::Vec2{WIDTH - 24, 28});
    bar_->position = {12, HEIGHT - 42};
    // Holds both pause controls, so one switch shows or hides the pair. Despite the node's name,
    // init makes it visible when the slot is unlocked.
    locked_ = make_child<engine::Node>("locked");
    pause_ = make_control(*locked_, "PauseButton", "⏸");
    continue_ = make_control(*locked_, "ContinueButton", "▶");
    locked_->set_visible(false);
}

// Both controls get the same place, at x = 306 - 72 - 12 = 222, and the same handler. That works
// because the handler toggles the pause and what_pause_button_to_draw shows just one of them at a
// time.
engine::Button* Factory_Button::make_control(engine::Node& parent, const char* name, const char* glyph) {
    auto* b = parent.make_child<engine::Button>(name, "", engine::Vec2{CONTROL, CONTROL});
    b->position = {WIDTH - CONTROL - 12, 14};
    b->set_glyph(glyph);
    b->pressed.connect(*this, "_on_PauseButton_pressed", [this] { _on_PauseButton_pressed(); });
    return b;
}

// May return null, so callers check the result before reading it. The pointer is used within one
// call and not stored.
orvik::factorySlot* Factory_Button::slot_data() const {
    return game_.FactoryManager->get_slot_data_by_zone_id(z_ID, button_id);
}

void Factory_Button::ready() {
    // Nothing to follow until init has found a product.
    bar_->set_visible(false);
}

// The button starts disabled and is enabled again only for an unlocked slot; a locked one keeps
// the padlock from the constructor. The zone is stored before the redraws below, because they find
// their record through it.
void Factory_Button::init(orvik::Zone zone_ID, Factory_UI& UI_parent) {
    button_->set_disabled(true);
    z_ID = zone_ID;
    if (game_.FactoryManager->is_slot_usable(zone_ID, button_id, level_needed)) unlocked = true;
    button_pressed.connect(UI_parent, "button_pressed",
                           [&UI_parent](int id) { UI_parent.button_pressed(id); });
    if (unlocked) {
        button_->set_disabled(false);
        locked_->set_visible(true);
        icon_->set_glyph("➕");
    }
    redraw_button();
    update_progress_bar();
    // Needed although redraw_button makes the same call: for a slot without a product that method
    // returns early, and the pause control would not be chosen.
    what_pause_button_to_draw();
}

// With no record or no product nothing changes here, so the picture and the bar stay as they were.
// An unknown recipe still shows the bar, with a question mark as its picture.
void Factory_Button::redraw_button() {
    const orvik::factorySlot* slot = slot_data();
    if (!slot || slot->productID.empty()) return;
    const orvik::Factory_Item_class* recipe = game_.FactoryManager->get_recipe_by_id(slot->productID);
    icon_->set_glyph(recipe ? recipe->factory_icon : "❓");
    name_->set_text(menu_parts::crop_title(slot->productID));
    bar_->set_visible(true);
    what_pause_button_to_draw();
}

// The range is set again on each refresh, since the slot may have been given another product. With
// a product_timer of 60 and a current count of 45 the bar stands at three quarters. The status is
// updated even without a record, because a locked slot still has to say what opens it.
void Factory_Button::update_progress_bar() {
    if (const orvik::factorySlot* slot = slot_data()) {
        bar_->set_range(0, slot->product_timer);
        bar_->set_value(slot->product_current_timer);
    }
    update_status();
}

// A missing record counts as not paused. A locked slot needs no choice, as the parent node of both
// controls is hidden.
void Factory_Button::what_pause_button_to_draw() {
    if (!unlocked) return;
    const orvik::factorySlot* slot = slot_data();
    const bool paused = slot && slot->paused;
    continue_->set_visible(paused);
    pause_->set_visible(!paused);
}

// The order of the cases decides which state wins. A finished product comes before the pause, so a
// paused slot with a full count reads "Ready" or "Shop full"; the pause in turn hides a missing
// ingredient.
void Factory_Button::update_status() {
    const orvik::factorySlot* slot = slot_data();
    const orvik::ZoneManager& zone = game_.zone_manager(z_ID);
    std::string status, line, needed;
    engine::Color colour = STATUS_FINE;
    if (!unlocked || !slot) {
        // Say what opens the slot: the player's level first, else the factory's.
        const bool level_short = level_needed > game_.Global->get_player_data().level;
        line = level_short ? "Opens at lvl." + std::to_string(level_needed) : "Upgrade the factory";
    } else if (slot->productID.empty()) {
        status = slot->paused ? "Paused" : "";
        line = "Tap to choose";
    } else {
        line = menu_parts::crop_title(slot->productID);
        if (slot->product_current_timer >= slot->product_timer) {
            const bool full = game_.InventoryManager->check_if_shop_and_item_filled(z_ID, slot->productID);
            status = full ? "Shop full" : "Ready";
            if (full) colour = STATUS_WAITING;
        } else if (slot->paused) {
            status = "Paused";
            colour = STATUS_WAITING;
        } else if (slot->no_res) {
            status = "Needs";
            colour = STATUS_WAITING;
            const orvik::Item_class* need = game_.ItemsDatabase->get_item_by_id(slot->ingredient_id);
            needed = need ? need->sprite : "❓";
        } else {
            // The seconds until it is delivered: the count still to go, then the delivery's own.
            const double left = (slot->product_timer - slot->product_current_timer) / zone.factory_step();
            // With 30 to count, 13 done and a step of 2, 17 / 2 = 8.5 is rounded up to 9, and one
            // more second for the delivery gives 10.
            status = orvik::Global::form_timer_string(std::ceil(left) + 1);
        }
    }
    // All the texts are written on every pass, so nothing from an earlier state lingers; an empty
    // needed string hides the ingredient picture.
    status_->set_text(status);
    status_->set_color(colour);
    name_->set_text(line);
    need_->set_glyph(needed);
    need_->set_visible(!needed.empty());
}

void Factory_Button::_on_TextureButton_pressed() {
    game_.SoundManager->play_click_sound();
    button_pressed.emit(button_id);
}

// Serves both pause controls by flipping the flag in the zone's record, also for a slot with no
// product yet. The flag is changed before the redraw, the save and the sprite update, so that they
// work from the new state. Without a record only the click is heard.
void Factory_Button::_on_PauseButton_pressed() {
    game_.SoundManager->play_click_sound();
    orvik::factorySlot* slot = slot_data();
    if (!slot) return;
    slot->paused = !slot->paused;
    what_pause_button_to_draw();
    update_status();
    game_.SaveLoadManager->Save_factory_Data();
    game_.Global->update_factory_sprites();
}

}  // namespace UI
