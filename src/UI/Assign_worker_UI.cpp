/*
 * Builds the list from which a worker is picked for one post. The constructor lays down only the
 * shaded backdrop; init() asks WorkersManager for the zone's available workers, sizes a card to
 * their number and hands each row the worker, zone and post it stands for.
 */
#include "UI/Assign_worker_UI.h"

#include <algorithm>

#include "Managers/Game.h"
#include "Managers/UiPrefabs.h"
#include "Managers/WorkersManager.h"
#include "UI/Hire_UI/Assign_worker_box.h"
#include "UI/Hire_UI/PostPicture.h"
#include "UI/Style.h"
#include "UI/Widgets.h"

namespace UI {

namespace {
constexpr float CARD_W = 660;
constexpr float ROWS_Y = 150;
constexpr float ROW_STEP = Assign_worker_box::HEIGHT + 10;
}  // namespace

Assign_worker_UI::Assign_worker_UI(orvik::Game& game)
    : Screen("Assign_worker_UI", "UI/Assign_worker_UI"), game_(game) {
    auto* bg = make_child<Backdrop>("TextureRect", style::shade);
    bg->tapped.connect(*this, "close", [this] { close(); });
}

void Assign_worker_UI::init(orvik::Zone zone_ID, int plot_ID) {
    const auto workers = game_.WorkersManager->get_available_workers_by_zone(zone_ID);
    // Three workers give a card of 150 + 3 * ROW_STEP + 20; an empty list keeps 120 for its
    // message. A card too tall to centre starts at y 40.
    const float rows_h = workers.empty() ? 120 : static_cast<float>(workers.size()) * ROW_STEP;
    const float h = ROWS_Y + rows_h + 20;
    card_ = add_card(*this, "Panel", {30, std::max(40.0f, (engine::LOGICAL_HEIGHT - h) / 2), CARD_W, h},
                     "Post to " + post_picture(plot_ID).caption);
    auto* close_button = add_button(*card_, "Close_Button", "", {CARD_W - 108, 4, 100, 96}, "✖️");
    style::as_close(*close_button);
    close_button->pressed.connect(*this, "close", [this] { close(); });
    auto* hint = add_label(*card_, "Hint", "", {30, 90, CARD_W - 60, 56}, 26, engine::theme::text_dark);
    if (workers.empty()) {
        hint->set_text("No workers hired yet: hire them at the tavern.");
        hint->position.y = ROWS_Y;
        return;
    }
    hint->set_text("Choose a worker:");
    float y = ROWS_Y;
    for (const orvik::c_worker* w : workers) {
        auto row = game_.UiPrefabs->instance_as<Assign_worker_box>("Assign_Box");
        // Skipping before y advances leaves no gap in the list.
        if (!row) continue;
        row->position = {30, y};
        row->init(*w, zone_ID, plot_ID);
        // The row is set up first because `row` is empty after this move.
        card_->add_child(std::move(row));
        y += ROW_STEP;
    }
}

}  // namespace UI
