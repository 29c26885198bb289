#include "UI/plant_crops_menu.h"

#include "Managers/Game.h"
#include "Managers/PlantDatabase.h"
#include "Managers/UiPrefabs.h"
#include "UI/Style.h"
#include "UI/Widgets.h"
#include "UI/plant_menu/plant_button.h"
#include "engine/Log.h"
#include "plants/plant_resource.h"

namespace UI {

namespace {
constexpr float CARD_W = 648;
constexpr float ROW_GAP = 12;
constexpr float TOP = 100;  // under the card's title bar
constexpr float ROW_H = plant_menu::plant_button::HEIGHT;
}  // namespace

plant_crops_menu::plant_crops_menu(orvik::Game& game)
    : Screen("plant_crops_menu", "UI/plant_crops_menu"), game_(game) {
    auto* bg = make_child<Backdrop>("Background", style::shade);
    bg->tapped.connect(*this, "_on_background_pressed", [this] { _on_background_pressed(); });
    card_ =
        add_card(*this, "Panel", {(engine::LOGICAL_WIDTH - CARD_W) / 2, 300, CARD_W, 400}, "Plant a crop");
    list_ = card_->make_child<engine::Node>("List");
}

void plant_crops_menu::init(orvik::Zone z_ID, int p_ID) {
    for (const orvik::plant_resource* plant : game_.PlantDatabase->get_plants_by_zone(z_ID)) {
        auto row = game_.UiPrefabs->instance_as<plant_menu::plant_button>("plant_crops_button");
        if (!row) continue;
        auto* r = static_cast<plant_menu::plant_button*>(list_->add_child(std::move(row)));
        r->init_button(plant->plant_ID, z_ID, p_ID);
        // A row of a locked crop has removed itself; the list keeps only rows that stay.
        if (!r->is_queued_for_deletion()) plants_buttons.push_back(r);
    }
    lay_out_rows();
}

void plant_crops_menu::ready() {
    lay_out_rows();
}

void plant_crops_menu::lay_out_rows() {
    // Rows of crops still locked are gone; the rest close up.
    float y = TOP;
    int shown = 0;
    for (auto* row : plants_buttons) {
        row->position = {(CARD_W - plant_menu::plant_button::WIDTH) / 2, y};
        y += ROW_H + ROW_GAP;
        ++shown;
    }
    const float h = std::max(TOP + ROW_H, y) + 12;
    card_->set_size({CARD_W, h});
    // The card sits in the lower middle, where a thumb reaches.
    card_->position = {(engine::LOGICAL_WIDTH - CARD_W) / 2,
                       std::max(160.0f, (engine::LOGICAL_HEIGHT - h) / 2 + 80)};
    if (shown == 0) engine::log_line("plant_crops_menu: no crop of this zone is unlocked yet");
}

void plant_crops_menu::_on_background_pressed() {
    close();
}

}  // namespace UI
