/*
 * Lays out a zone's slot buttons on a card and links them to the screen's timer and to the recipe
 * chooser. init must run before ready: it creates the buttons, and ready then binds each one to
 * the zone and to timer_fired. A press comes back as a slot number, which button_pressed hands to
 * a new chooser.
 */
#include "UI/Factory_UI.h"

#include "Managers/FactoryManager.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/TemplateRegistry.h"
#include "Managers/UiPrefabs.h"
#include "UI/FactoryProduction_Choose.h"
#include "UI/Factory_Button.h"
#include "UI/Style.h"
#include "UI/Widgets.h"

namespace UI {

namespace {

constexpr float GAP = 16;
constexpr float TOP = 100;  // under the title bar
constexpr float HINT = 64;  // the line under the slots
constexpr float CARD_Y = 150;

}  // namespace

Factory_UI::Factory_UI(orvik::Game& game) : Screen("Factory_UI", "UI/Factory_UI"), game_(game) {
    auto* bg = make_child<Backdrop>("Background", style::shade);
    bg->tapped.connect(*this, "_on_background_pressed", [this] { _on_background_pressed(); });
}

void Factory_UI::init(orvik::Zone zID) {
    zoneID = zID;
    // The slots stand in columns of four, one column per row of the factory.
    const int rows = orvik::FactoryManager::slot_rows(zID);
    const int per_row = orvik::FactoryManager::SLOTS_PER_ROW;
    // Two rows give a width of 16 + 2 * (306 + 16) = 660; the card is then centred on the logical
    // width.
    const float w = GAP + rows * (Factory_Button::WIDTH + GAP);
    const float h = TOP + per_row * (Factory_Button::HEIGHT + GAP) + HINT;
    card_ = add_card(*this, "Panel", {(engine::LOGICAL_WIDTH - w) / 2, CARD_Y, w, h}, "Factory");
    // Ids count from 1 and the level table from 0. The table has eight entries, so rows * per_row
    // must not go above 8.
    for (int id = 1; id <= rows * per_row; ++id) {
        auto* b = card_->make_child<Factory_Button>(game_, id, FACTORY_SLOT_LEVEL_NEEDED[id - 1]);
        // With four slots per row, id 6 gives column 1 and place 1, hence x = 16 + 322 = 338 and y
        // = 100 + 216 = 316.
        const int column = (id - 1) / per_row, place = (id - 1) % per_row;
        b->position = {GAP + column * (Factory_Button::WIDTH + GAP),
                       TOP + place * (Factory_Button::HEIGHT + GAP)};
        buttons_.push_back(b);
    }
    auto* hint =
        card_->make_child<TextBlock>("Hint", "Tap a slot to choose what it makes.",
                                     engine::Vec2{w - 2 * GAP, HINT - 12}, 24, engine::theme::text_dark);
    hint->position = {GAP, h - HINT};
}

void Factory_UI::ready() {
    for (Factory_Button* b : buttons_) {
        b->init(zoneID, *this);
        timer_fired.connect(*b, "update_progress_bar", [b] { b->update_progress_bar(); });
    }
    game_.Global->connect_close_factory_signal(*this);
}

void register_factory_templates(orvik::TemplateRegistry& registry) {
    registry.set_template<Factory_UI>("UI/Factory_UI");
    registry.set_template<Factory_Button>("UI/Factory_Button");
    registry.set_template<FactoryProduction_Choose>("UI/FactoryProduction_Choose");
    registry.set_template<Factory_choose_product_button>("UI/Factory_choose_product_button");
}

// The chooser learns its zone and slot before it joins the tree as a child of this screen. If the
// prefab gives no chooser, the press does nothing.
void Factory_UI::button_pressed(int but_id) {
    auto chooser = game_.UiPrefabs->instance_as<FactoryProduction_Choose>("factory_production_choose");
    if (!chooser) return;
    chooser->init(zoneID, but_id);
    add_child(std::move(chooser));
}

}  // namespace UI
