#pragma once
#include "UI/PlotMenu.h"
#include "Zones/Zone.h"
#include "engine/controls/Button.h"
#include "engine/controls/Picture.h"

namespace orvik {
class Game;
}

namespace UI {

// The worker-assignment mode's button over one post of the shown zone: the worker's face and
// "Post here" ("Works here" over the post it holds, "Bram leaves" over Bram's). A press posts
// the worker there and closes the mode.
class Assign_worker_button : public PlotMenu {
public:
    // Every assign button is in this group while the mode stands open.
    static constexpr const char* GROUP = "assign_buttons";
    static constexpr float WIDTH = 140;
    static constexpr float HEIGHT = 116;

    explicit Assign_worker_button(orvik::Game& game);

    void init(int plotID, orvik::Zone zoneID, int workerID);
    // Centred over a world object of that size, its top no higher than `top`.
    void place_over(engine::Vec2 size, float top = 0);
    void _on_button_pressed();

    engine::Button* button() const { return button_; }
    engine::Picture* tut_assign_pointer() const { return pointer_; }
    int plot_ID() const { return plot_id_; }
    int worker_ID() const { return worker_id_; }

private:
    engine::Button* button_ = nullptr;
    engine::Picture* face_ = nullptr;
    engine::Picture* pointer_ = nullptr;
    int plot_id_ = 0;
    orvik::Zone zone_id_ = orvik::Zone::FARM;
    int worker_id_ = 0;
};

// Whether the worker-assignment mode stands open anywhere (its buttons are up).
bool assign_mode_open(orvik::Game& game);

}  // namespace UI
