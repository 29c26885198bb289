#pragma once
#include "Zones/Zone.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Signal.h"

namespace orvik {

class Game;

// What the plots, the heap and the factory share as posts of a worker.
namespace worker_post {

// Makes the figure of a worker at the post, walking from `from` to `to` (in the post's own
// coordinates), and ties it to the post's worker_action. nullptr when no figure can be made.
engine::Node* add_worker_figure(Game& game, engine::Node& post, engine::Signal<>& worker_action,
                                int worker_id, int plot_ID, Zone zone, int level, engine::Vec2 from,
                                engine::Vec2 to);

// The worker-assignment mode's button over a post `size` large, its top no higher than `top`.
void add_assign_button(Game& game, engine::Node& post, int plot_ID, Zone zone, int worker_id,
                       engine::Vec2 size, float top = 0);

}  // namespace worker_post
}  // namespace orvik
