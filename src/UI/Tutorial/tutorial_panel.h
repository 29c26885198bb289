#pragma once
#include <optional>
#include <string>

#include "engine/Node.h"
#include "engine/controls/Picture.h"

namespace orvik {
class Game;
}

namespace UI::Tutorial {

class Tutorial_UI;

// The tutorial holder, a layer of the world over the zones: the twelve text panels and the
// two world pointers, each shown only at its stage. It shows the stored stage again when it
// starts and follows every change of it.
class tutorial_panel : public engine::Node {
public:
    static constexpr int PANELS = 12;
    static constexpr float POINTER = 84;

    explicit tutorial_panel(orvik::Game& game);

    // The panel that shows text `n` (tut_UI for 1, tut_UI2 ... tut_UI12).
    static std::string panel_name(int n);
    Tutorial_UI* panel(int n) const;
    engine::Picture* pointer_buy_plot() const { return pointer_buy_plot_; }
    engine::Picture* pointer_fertilize() const { return pointer_fertilize_; }

    void set_all_tut_invisible();
    // Shows the element of the current stage, nothing else.
    void show_stage();

    void ready() override;

private:
    // Stands a world pointer under the plot it points at; false when there is none.
    bool place_at_plot(engine::Picture& pointer, bool for_sale);

    orvik::Game& game_;
    engine::Picture* pointer_buy_plot_ = nullptr;
    engine::Picture* pointer_fertilize_ = nullptr;
};

}  // namespace UI::Tutorial
