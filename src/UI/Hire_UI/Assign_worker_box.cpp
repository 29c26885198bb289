/*
 * Fills one row of the assignment list and acts on its press. init() stores the worker, zone and
 * plot ids, then adds the labels and pictures as new children, so it is meant to run once per row.
 * The press handler works from those stored ids alone and does not go back to the worker's record.
 */
#include "UI/Hire_UI/Assign_worker_box.h"

#include "Client_Worker_nodes/c_worker.h"
#include "Managers/Game.h"
#include "Managers/SoundManager.h"
#include "Managers/WorkersManager.h"
#include "Managers/ZoneManager.h"
#include "UI/Hire_UI/PostPicture.h"
#include "UI/MenuParts.h"
#include "UI/ScreenOpeners.h"
#include "UI/Widgets.h"

namespace UI {

Assign_worker_box::Assign_worker_box(orvik::Game& game)
    : Button("Assign_worker_box", "", {WIDTH, HEIGHT}), game_(game) {
    menu_parts::as_assign(*this);
    pressed.connect(*this, "_on_pressed", [this] { _on_pressed(); });
}

void Assign_worker_box::init(const orvik::c_worker& data, orvik::Zone z_ID, int p_ID) {
    worker_id_ = data.ID;
    zone_id_ = z_ID;
    plot_id_ = p_ID;
    set_name("Worker_" + std::to_string(data.ID));
    const auto light = engine::theme::text_light;
    add_picture(*this, "Portrait", data.look(data.level), {12, 8, 96, 96});
    auto* name = add_label(*this, "Name", data.name + "  lvl." + std::to_string(data.level),
                           {124, 8, 280, 50}, 32, light);
    name->h_align = engine::HAlign::Left;
    const auto post = game_.zone_manager(z_ID).get_plot_id_for_worker(data.ID);
    const PostPicture pic = post_picture(post);
    // An empty post never equals p_ID, so a worker without one gets the "No post" caption.
    auto* where =
        add_label(*this, "Post", post == p_ID ? "works here" : pic.caption, {124, 58, 280, 44}, 26, light);
    where->h_align = engine::HAlign::Left;
    add_picture(*this, "Post_picture", pic.glyph, {WIDTH - 100, 16, 80, 80});
}

void Assign_worker_box::_on_pressed() {
    game_.SoundManager->play_click_sound();
    close_all_UI_for_plots(game_);
    // The ids are read after the plot menus close, so the row has to outlive that call.
    game_.WorkersManager->assign_worker(worker_id_, zone_id_, plot_id_);
}

}  // namespace UI
