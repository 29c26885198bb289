#pragma once
#include <string>

#include "Zones/Zone.h"
#include "engine/Node.h"
#include "engine/Signal.h"

namespace orvik {
class Game;
class ZoneManager;
}  // namespace orvik

namespace orvik::Buildings {

// The compost heap of a zone: a tap makes compost, the badge shows the stock.
class compost : public engine::Node {
public:
    static constexpr float BUMP_SCALE = 0.5f;

    compost(Game& game, Zone zone, engine::Vec2 pos);

    Zone zone_ID = Zone::FARM;
    float WIDTH = 170;  // the tap area, from the layout
    float HEIGHT = 150;
    // Where the stock badge stands, from the top of the heap's box.
    static constexpr float BADGE_TOP = 4;
    static constexpr float BADGE_H = 40;
    bool worker_assigned = false;
    engine::Signal<> worker_action;

    // What the heap shows: the animation of its zone, the frame of its level, the badge text.
    std::string animation;
    int frame = 0;
    std::string badge_text;
    float badge_scale_x = 1;
    float badge_scale_y = 1;

    ZoneManager* manager() const;

    void update_sprite();
    void _change_compost_label();
    void add_compost_by_worker();
    void emit_signal_for_worker() { worker_action.emit(); }
    void open_plot_menu();
    void open_assign_menu(int workerID);
    // The heap's worker arrives or leaves; the zone arguments let the other zones' heaps ignore it.
    void add_worker_to_compost(Zone z_ID);
    void remove_worker_from_compost(Zone z_ID);
    // Makes the figure of the heap's worker, when it is this zone's and the heap has none.
    void check_if_worker_on_a_compost(Zone z_ID, int worker_id);
    void _bump_scale();
    // The tap as the player makes it; false while the heap is hidden.
    bool tap_heap();

    void ready() override;
    void process(double dt) override;
    void draw(engine::Canvas& canvas) override;
    bool hit_test(engine::Vec2 global_point) const override;
    bool on_tap(engine::Vec2 /*global_point*/) override { return tap_heap(); }
    std::string display_text() const override { return badge_text; }

private:
    Game& game_;
};

}  // namespace orvik::Buildings
