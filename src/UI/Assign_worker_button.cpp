#include "UI/Assign_worker_button.h"

#include <algorithm>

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

Assign_worker_button::Assign_worker_button(orvik::Game& game)
    : PlotMenu(game, "Assign_worker_button", "UI/Assign_worker_button") {
    add_to_group(GROUP);
    button_ = add_icon_button(*this, "Assign_Button", "", "Post here", {0, 0, WIDTH, HEIGHT});
    as_assign(*button_);
    face_ = dynamic_cast<engine::Picture*>(button_->find_child("Picture"));
    button_->pressed.connect(*this, "_on_button_pressed", [this] { _on_button_pressed(); });
    pointer_ = add_picture(*this, "tut_assign_pointer", "👇", {(WIDTH - 64) / 2, -60, 64, 64});
    pointer_->set_visible(false);
}

void Assign_worker_button::init(int plotID, orvik::Zone zoneID, int workerID) {
    plot_id_ = plotID;
    zone_id_ = zoneID;
    worker_id_ = workerID;
    const orvik::c_worker* w = game_.WorkersManager->get_worker_by_id(zoneID, workerID);
    if (face_ && w) face_->set_glyph(w->look(w->level));
    // Over the post the worker already holds, the button says so: a press there only posts
    // the worker anew, which shows no change.
    if (auto* caption = dynamic_cast<engine::Label*>(button_->find_child("Caption")))
        caption->set_text(game_.zone_manager(zoneID).get_plot_id_for_worker(workerID) == plotID
                              ? "Works here"
                              : "Post here");
    pointer_->set_visible(game_.Global->tutorial.shows(orvik::TutorialMark::AssignPointer));
}

void Assign_worker_button::place_over(engine::Vec2 size, float top) {
    position = {(size.x - WIDTH) / 2, std::max(top, (size.y - HEIGHT) / 2)};
}

void Assign_worker_button::_on_button_pressed() {
    game_.Global->tutorial.on(orvik::TutorialEvent::WorkerAssigned);
    game_.SoundManager->play_click_sound();
    close_all_UI_for_plots(game_);
    game_.WorkersManager->assign_worker(worker_id_, zone_id_, plot_id_);
}

bool assign_mode_open(orvik::Game& game) {
    for (const engine::Node* n : game.tree().get_nodes_in_group(Assign_worker_button::GROUP))
        if (!n->is_queued_for_deletion()) return true;
    return false;
}

}  // namespace UI
