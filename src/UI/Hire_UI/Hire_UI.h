#pragma once
#include <array>

#include "UI/Screen.h"
#include "Zones/Zone.h"
#include "engine/controls/Label.h"
#include "engine/controls/Panel.h"
#include "engine/controls/Picture.h"

namespace orvik {
class Game;
}

namespace UI {

class Hire_Box;

// The tavern's screen: the nine workers of the shown zone, each in its box. A tap on the dark
// background (or the close control, or Escape) closes it; so does sending a worker to a post,
// which opens the worker-assignment mode over the zone.
class Hire_UI : public Screen {
public:
    static constexpr int BOXES = 9;

    explicit Hire_UI(orvik::Game& game);

    // Fills every box for the zone.
    void init(orvik::Zone z_ID);
    void check_for_tutorial_proceed();
    void _on_TextureRect_gui_input() { close(); }
    bool cancel() override {
        close();
        return true;
    }

    Hire_Box* box(int worker_id) const { return boxes_[static_cast<std::size_t>(worker_id - 1)]; }
    engine::Node* tut_hire_pointer() const { return tut_hire_pointer_; }
    engine::Node* tut_place_pointer() const { return tut_place_pointer_; }

private:
    orvik::Game& game_;
    engine::Label* title_ = nullptr;
    std::array<Hire_Box*, BOXES> boxes_{};
    engine::Picture* tut_hire_pointer_ = nullptr;
    engine::Picture* tut_place_pointer_ = nullptr;
};

}  // namespace UI
