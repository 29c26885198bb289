/*
 * Shows a button over a post that puts one chosen worker there, with a caption telling what the
 * press would change. The constructor builds the parts, init() ties them to a post and a worker,
 * and place_over() sets them over the object. Membership in GROUP is the shared state:
 * assign_mode_open() finds the mode by looking for live buttons in it.
 */
#include "UI/Assign_worker_button.h"

#include <algorithm>
#include <optional>

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/SoundManager.h"
#include "Managers/Tutorial.h"
#include "Managers/WorkersManager.h"
#include "Managers/ZoneManager.h"
#include "UI/MenuParts.h"
#include "UI/ScreenOpeners.h"
#include "UI/Widgets.h"
#include "engine/controls/Label.h"

namespace UI {

using namespace menu_parts;

namespace {
// The worker on a post of the zone, if any.
std::optional<int> worker_at(const orvik::ZoneManager& zone, int place) {
    // The compost and the factory store a plain id with 0 for nobody, while a plot already stores
    // an optional. Both forms come out as an optional here, and an unknown place counts as unheld.
    if (place == orvik::Global::PLOT_COMPOST)
        return zone.worker_assigned_to_compost != 0 ? std::optional(zone.worker_assigned_to_compost)
                                                    : std::nullopt;
    if (place == orvik::Global::PLOT_FACTORY)
        return zone.worker_assigned_to_factory != 0 ? std::optional(zone.worker_assigned_to_factory)
                                                    : std::nullopt;
    const orvik::plotData* plot = zone.get_plot_data_by_ID(place);
    return plot ? plot->worker_assigned_id : std::nullopt;
}
}  // namespace

Assign_worker_button::Assign_worker_button(orvik::Game& game)
    : PlotMenu(game, "Assign_worker_button", "UI/Assign_worker_button") {
    add_to_group(GROUP);
    button_ = add_icon_button(*this, "Assign_Button", "", "Post here", {0, 0, WIDTH, HEIGHT});
    as_assign(*button_);
    // The picture is found by its child name and type, so face_ can be null and init() checks it.
    face_ = dynamic_cast<engine::Picture*>(button_->find_child("Picture"));
    button_->pressed.connect(*this, "_on_button_pressed", [this] { _on_button_pressed(); });
    // Beside the button, on the grass between posts: above it stand the buildings' name signs.
    pointer_ = add_picture(*this, "tut_assign_pointer", "👉", {-50, (HEIGHT - 50) / 2, 50, 50});
    pointer_->set_visible(false);
}

void Assign_worker_button::init(int plotID, orvik::Zone zoneID, int workerID) {
    plot_id_ = plotID;
    zone_id_ = zoneID;
    worker_id_ = workerID;
    const orvik::c_worker* w = game_.WorkersManager->get_worker_by_id(zoneID, workerID);
    if (face_ && w) face_->set_glyph(w->look(w->level));
    // The caption tells what a press changes: nothing seen over the post the worker holds
    // (it is only posted anew), and another worker sent away over a post someone else holds.
    const std::optional<int> holder = worker_at(game_.zone_manager(zoneID), plotID);
    // Set only when somebody else holds the post: posting worker 4 where 7 stands looks up 7,
    // while 4 over its own post gives null.
    const orvik::c_worker* other =
        holder && *holder != workerID ? game_.WorkersManager->get_worker_by_id(zoneID, *holder) : nullptr;
    // An empty holder never equals workerID, so a free post falls through to "Post here", as does
    // a holder whose record is not found.
    if (auto* caption = dynamic_cast<engine::Label*>(button_->find_child("Caption")))
        caption->set_text(holder == workerID ? "Works here" : other ? other->name + " leaves" : "Post here");
    pointer_->set_visible(game_.Global->tutorial.shows(orvik::TutorialMark::AssignPointer));
}

void Assign_worker_button::place_over(engine::Vec2 size, float top) {
    // An object of 100 by 80 with top 0 gives x -20 and y 0: the button may overhang sideways but
    // not rise above top.
    position = {(size.x - WIDTH) / 2, std::max(top, (size.y - HEIGHT) / 2)};
}

void Assign_worker_button::_on_button_pressed() {
    game_.Global->tutorial.on(orvik::TutorialEvent::WorkerAssigned);
    game_.SoundManager->play_click_sound();
    close_all_UI_for_plots(game_);
    // The ids are read from this button after the menus were closed, so that closing must not
    // destroy it on the spot.
    game_.WorkersManager->assign_worker(worker_id_, zone_id_, plot_id_);
}

bool assign_mode_open(orvik::Game& game) {
    for (const engine::Node* n : game.tree().get_nodes_in_group(Assign_worker_button::GROUP))
        if (!n->is_queued_for_deletion()) return true;
    return false;
}

}  // namespace UI
