#pragma once
#include "UI/Screen.h"
#include "Zones/Zone.h"
#include "engine/controls/Panel.h"

namespace orvik {
class Game;
}

namespace UI {

// The list a post's menu opens: every hired worker of the zone, one row each; choosing a row
// posts that worker there. A tap on the dark background closes it.
class Assign_worker_UI : public Screen {
public:
    explicit Assign_worker_UI(orvik::Game& game);

    void init(orvik::Zone zone_ID, int plot_ID);
    bool cancel() override {
        close();
        return true;
    }

    engine::Panel* card() const { return card_; }

private:
    orvik::Game& game_;
    engine::Panel* card_ = nullptr;
};

}  // namespace UI
