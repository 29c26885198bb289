#pragma once
#include "Zones/Zone.h"
#include "engine/controls/Button.h"

namespace orvik {
class Game;
struct c_worker;
}  // namespace orvik

namespace UI {

// A row of the assignment list: one hired worker with its level and where it works now. A
// press posts it to the list's place.
class Assign_worker_box : public engine::Button {
public:
    static constexpr float WIDTH = 600;
    static constexpr float HEIGHT = 112;

    explicit Assign_worker_box(orvik::Game& game);

    void init(const orvik::c_worker& data, orvik::Zone z_ID, int p_ID);
    void _on_pressed();
    int worker_ID() const { return worker_id_; }

private:
    orvik::Game& game_;
    int worker_id_ = 0;
    orvik::Zone zone_id_ = orvik::Zone::FARM;
    int plot_id_ = 0;
};

}  // namespace UI
