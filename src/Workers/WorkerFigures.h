#pragma once

namespace orvik {

class Game;

// The templates of the worker figure and its three tools, given to the two registries.
void register_worker_figures(Game& game);

}  // namespace orvik
