/*
 * Puts a worker's figure and the assignment button onto a post. Both functions take a node from a
 * prefab table, set it up while they still own it, then hand it to the post as a child. When the
 * prefab gives no node of the expected type, the post is left unchanged.
 */
#include "Plot_nodes/worker_post.h"

#include "Managers/CharPrefabs.h"
#include "Managers/Game.h"
#include "Managers/UiPrefabs.h"
#include "Managers/WorldObjects.h"
#include "UI/Assign_worker_button.h"
#include "engine/Log.h"

namespace orvik::worker_post {

namespace {
// Over the post's crop, sign and bar, under its menus.
constexpr int FIGURE_Z = 5;
constexpr int BUTTON_Z = 10;
}  // namespace

engine::Node* add_worker_figure(Game& game, engine::Node& post, engine::Signal<>& worker_action,
                                int worker_id, int plot_ID, Zone zone, int level, engine::Vec2 from,
                                engine::Vec2 to) {
    auto made = game.CharPrefabs->instance("worker");
    auto* figure = dynamic_cast<WorkerFigure*>(made.get());
    // Null covers both failures: no node was made, or the node is not a WorkerFigure.
    if (!figure) {
        engine::log_line("no worker figure can be made for worker " + std::to_string(worker_id));
        return nullptr;
    }
    figure->init(worker_id, plot_ID, zone, level);
    figure->set_path(from, to);
    made->z_index = FIGURE_Z;
    engine::Node* node = post.add_child(std::move(made));
    // The raw figure pointer still holds after the move above, because only the ownership went to
    // the post.
    worker_action.connect(*node, "action", [figure] { figure->action(); });
    return node;
}

void add_assign_button(Game& game, engine::Node& post, int plot_ID, Zone zone, int worker_id,
                       engine::Vec2 size, float top) {
    auto button = game.UiPrefabs->instance_as<UI::Assign_worker_button>("assign_menu");
    if (!button) return;
    button->init(plot_ID, zone, worker_id);
    button->place_over(size, top);
    button->z_index = BUTTON_Z;
    post.add_child(std::move(button));
}

}  // namespace orvik::worker_post
