/*
 * Lets the player choose what a factory slot makes. FactoryProduction_Choose lists the zone's
 * available recipes in a card, one Factory_choose_product_button each, and every row carries the
 * recipe, slot and zone ids it needs to act alone. A press hands those ids to FactoryManager and,
 * if the choice is accepted, reopens the factory's menu and refreshes its sprites. init() must
 * follow construction for both types, since the constructors build only empty parts.
 */
#include "UI/FactoryProduction_Choose.h"

#include <algorithm>

#include "Items/Inventory.h"
#include "Managers/FactoryManager.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/InventoryManager.h"
#include "Managers/ItemsDatabase.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/SoundManager.h"
#include "Managers/UiPrefabs.h"
#include "UI/MenuParts.h"
#include "UI/ScreenOpeners.h"
#include "UI/Style.h"
#include "UI/Widgets.h"
#include "engine/Log.h"

namespace UI {

namespace {
constexpr float CARD_W = 648;
constexpr float ROW_GAP = 12;
constexpr float TOP = 100;  // under the card's title bar
constexpr float ROW_H = Factory_choose_product_button::HEIGHT;

// One item may lie in several inventory entries, so the quantities are added up: entries of 20 and
// 5 give 25. Entries without an item are passed over.
int units_held(const orvik::Game& game, const std::string& item_id) {
    int n = 0;
    for (const auto& s : game.InventoryManager->get_items())
        if (s->item_reference && s->item_reference->ID == item_id) n += s->quantity;
    return n;
}
}  // namespace

FactoryProduction_Choose::FactoryProduction_Choose(orvik::Game& game)
    : Screen("FactoryProduction_Choose", "UI/FactoryProduction_Choose"), game_(game) {
    auto* bg = make_child<Backdrop>("Background", engine::Color{16, 12, 8, 110});
    bg->tapped.connect(*this, "close", [this] { close(); });
    // The height and y here are provisional; init() replaces them once the rows are counted.
    card_ = add_card(*this, "Panel", {(engine::LOGICAL_WIDTH - CARD_W) / 2, 300, CARD_W, 400}, "Make what?");
}

bool FactoryProduction_Choose::check_for_availability(const std::string& id) const {
    return game_.FactoryManager->is_recipe_available(id);
}

// Meant to run once per screen: rows are appended and y starts again at TOP, so a second call
// would lay new rows over the old ones.
void FactoryProduction_Choose::init(orvik::Zone zone_id, int slot_id) {
    float y = TOP;
    for (const orvik::Factory_Item_class* rec : game_.FactoryManager->get_recipes_by_zone(zone_id)) {
        if (!check_for_availability(rec->ID)) continue;
        auto row =
            game_.UiPrefabs->instance_as<Factory_choose_product_button>("factory_choose_product_button");
        if (!row) continue;
        // `row` is empty after the move, so the work goes on through the returned pointer. The
        // cast holds because the row was created as this type.
        auto* r = static_cast<Factory_choose_product_button*>(card_->add_child(std::move(row)));
        r->init(rec->ID, slot_id, zone_id);
        r->position = {(CARD_W - Factory_choose_product_button::WIDTH) / 2, y};
        y += ROW_H + ROW_GAP;
        rows_.push_back(r);
    }
    if (rows_.empty())
        engine::log_line(std::string("FactoryProduction_Choose: no recipe of ") + orvik::zone_word(zone_id) +
                         " is available");
    // y already includes the gap after the last row, so two rows end 24 above the card's edge (12
    // of gap and 12 of margin). With no rows the card keeps the height of one.
    const float h = std::max(TOP + ROW_H, y) + 12;
    card_->set_size({CARD_W, h});
    // The card sits in the lower middle, where a thumb reaches.
    card_->position = {(engine::LOGICAL_WIDTH - CARD_W) / 2,
                       std::max(160.0f, (engine::LOGICAL_HEIGHT - h) / 2 + 80)};
}

Factory_choose_product_button::Factory_choose_product_button(orvik::Game& game)
    : Control("Factory_choose_product_button", {WIDTH, HEIGHT}), game_(game) {
    button_ = make_child<engine::Button>("Button", "", engine::Vec2{WIDTH, HEIGHT});
    button_->normal_look.fill = {120, 178, 84, 255};
    button_->pressed.connect(*this, "_on_pressed", [this] { _on_pressed(); });
    picture_ = button_->make_child<engine::Picture>("Picture", "", engine::Vec2{76, 76});
    picture_->position = {16, (HEIGHT - 76) / 2};
    name_ = button_->make_child<engine::Label>("Name", "", engine::Vec2{300, HEIGHT - 8});
    name_->position = {104, 0};
    name_->h_align = engine::HAlign::Left;
    name_->set_color(engine::theme::text_light);
    name_->set_font_size(34);
    // The ingredient and how many the player holds, and the time one product takes.
    ingredient_ = button_->make_child<engine::Picture>("Ingredient", "", engine::Vec2{48, 48});
    ingredient_->position = {WIDTH - 186, 8};
    stock_ = button_->make_child<engine::Label>("Stock", "", engine::Vec2{110, 48});
    stock_->position = {WIDTH - 134, 8};
    stock_->h_align = engine::HAlign::Left;
    stock_->set_color(engine::theme::text_light);
    stock_->set_font_size(28);
    time_ = button_->make_child<engine::Label>("Time", "", engine::Vec2{160, 40});
    time_->position = {WIDTH - 186, 58};
    time_->h_align = engine::HAlign::Left;
    time_->set_color(engine::theme::text_light);
    time_->set_font_size(26);
}

// The ids are stored before the recipe is looked up, so an unknown recipe leaves a row with its
// ids and name but no picture or texts.
void Factory_choose_product_button::init(const std::string& recid, int fac_slotid, orvik::Zone zoneid) {
    rec_id = recid;
    fac_slot_id = fac_slotid;
    zone_id = zoneid;
    set_name(recid);
    const orvik::Factory_Item_class* rec = game_.FactoryManager->get_recipe_by_id(recid);
    if (!rec) return;
    // These textures are glyph strings; process() picks among them as the button's state changes.
    texture_normal = rec->button_up_texture;
    texture_pressed = rec->button_down_texture;
    texture_disabled = rec->button_disabled_texture;
    picture_->set_glyph(texture_normal);
    name_->set_text(menu_parts::crop_title(recid));
    const orvik::Item_class* ingredient = game_.ItemsDatabase->get_item_by_id(rec->ingredient_ID);
    // An ingredient missing from the database shows a question mark, and its row still works.
    ingredient_->set_glyph(ingredient ? ingredient->sprite : "❓");
    // Counted once, when the row is set up; the number does not follow later changes to the
    // inventory.
    stock_->set_text("×" + std::to_string(units_held(game_, rec->ingredient_ID)));
    time_->set_text(orvik::Global::form_timer_string(rec->production_time));
}

void Factory_choose_product_button::process(double) {
    // The picture follows the button's state, as a texture button's would.
    const std::string& want = button_->disabled()          ? texture_disabled
                              : button_->showing_pressed() ? texture_pressed
                                                           : texture_normal;
    // A state without a texture keeps the picture shown so far, and the glyph is set only when it
    // differs, not on every frame.
    if (!want.empty() && picture_->glyph() != want) picture_->set_glyph(want);
}

void Factory_choose_product_button::_on_pressed() {
    game_.SoundManager->play_anvil_sound();
    // A refused choice ends here with the list still open and the slot's pause untouched; the
    // anvil has sounded already.
    if (!game_.FactoryManager->choose_recipe(zone_id, fac_slot_id, rec_id)) return;
    // A slot chosen for while paused starts at once; the file must say so too.
    if (orvik::factorySlot* slot = game_.FactoryManager->get_slot_data_by_zone_id(zone_id, fac_slot_id);
        slot && slot->paused) {
        slot->paused = false;
        game_.SaveLoadManager->Save_factory_Data();
    }
    // The menu is closed and opened anew rather than updated in place. This row's game_ and
    // zone_id are still read afterwards, so it has to outlive the closing call.
    game_.Global->close_factory_UI();
    open_factory(game_, zone_id);
    // Comes last, so the sprites are refreshed after both the recipe and the pause flag have
    // changed.
    game_.Global->update_factory_sprites();
}

}  // namespace UI
