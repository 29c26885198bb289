/*
 * Lays out the workers' card as a three by three grid of boxes and places the tutorial's two
 * pointers on the first one. The constructor builds it all without a zone; init() then sets the
 * title, fills each box and shows the pointers the tutorial asks for. Afterwards the boxes handle
 * their own presses and report back through one signal, which moves the pointers on.
 */
#include "UI/Hire_UI/Hire_UI.h"

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/Tutorial.h"
#include "UI/Hire_UI/Hire_Box.h"
#include "UI/Style.h"
#include "UI/Widgets.h"

namespace UI {

namespace {
constexpr float CARD_X = 20;
constexpr float CARD_Y = 24;
constexpr float CARD_W = 680;
constexpr float GAP = 9;
// Centres the three columns: (680 - 3 * 214 - 2 * 9) / 2 = 10.
constexpr float BOXES_X = (CARD_W - 3 * Hire_Box::WIDTH - 2 * GAP) / 2;
constexpr float HINT_Y = 102;
constexpr float BOXES_Y = 134;
constexpr float CARD_H = BOXES_Y + 3 * Hire_Box::HEIGHT + 2 * GAP + 14;
}  // namespace

Hire_UI::Hire_UI(orvik::Game& game) : Screen("Hire_UI", "UI/Hire_UI"), game_(game) {
    auto* bg = make_child<Backdrop>("TextureRect", style::shade);
    bg->tapped.connect(*this, "_on_TextureRect_gui_input", [this] { _on_TextureRect_gui_input(); });
    auto* card = add_card(*this, "Panel", {CARD_X, CARD_Y, CARD_W, CARD_H}, "Workers");
    // The cast gives null if the path does not lead to a label, and init() uses title_ untested,
    // so the path must match what add_card() builds.
    title_ = dynamic_cast<engine::Label*>(card->get_node("Title_bar/Title"));
    auto* close = add_button(*card, "Close_Button", "", {CARD_W - 108, 4, 100, 96}, "✖️");
    style::as_close(*close);
    close->pressed.connect(*this, "_on_TextureRect_gui_input", [this] { _on_TextureRect_gui_input(); });
    // Nothing else tells a new player why a fresh worker leaves the ripe crops alone.
    add_label(*card, "Hint", "Workers fertilise crops. From lvl.2 they harvest too.",
              {BOXES_X, HINT_Y, CARD_W - 2 * BOXES_X, BOXES_Y - HINT_Y}, 22, engine::theme::text_dark);
    for (int i = 0; i < BOXES; ++i) {
        const std::string name = i == 0 ? "Hire_Box" : "Hire_Box" + std::to_string(i + 1);
        auto* b = card->make_child<Hire_Box>(game, name, i + 1);
        // Column from the remainder, row from the whole division: i = 4 gives column 1, row 1, so
        // x = 10 + 223 = 233 and y = 134 + 367 = 501.
        b->position = {BOXES_X + static_cast<float>(i % 3) * (Hire_Box::WIDTH + GAP),
                       BOXES_Y + static_cast<float>(i / 3) * (Hire_Box::HEIGHT + GAP)};
        b->check_for_tutorial_proceed.connect(*this, "check_for_tutorial_proceed",
                                              [this] { check_for_tutorial_proceed(); });
        boxes_[static_cast<std::size_t>(i)] = b;
    }
    // The tutorial's pointers at the first box's hire and post controls.
    tut_hire_pointer_ = add_picture(*boxes_[0], "tut_hire_pointer", "👇", {70, 196, 64, 64});
    // Under the worker's level, its tip on the post control.
    tut_place_pointer_ = add_picture(*boxes_[0], "tut_place_pointer", "👇", {138, 114, 48, 48});
    // Above the boxes' locked panel, which has z_index 10.
    for (engine::Node* p :
         {static_cast<engine::Node*>(tut_hire_pointer_), static_cast<engine::Node*>(tut_place_pointer_)})
        p->z_index = 20;
}

void Hire_UI::init(orvik::Zone z_ID) {
    title_->set_text(std::string(orvik::zone_facts(z_ID).travel_title) + " workers");
    for (Hire_Box* b : boxes_) b->init(z_ID);
    const orvik::Tutorial& tutorial = game_.Global->tutorial;
    tut_hire_pointer_->set_visible(tutorial.shows(orvik::TutorialMark::HirePointer));
    tut_place_pointer_->set_visible(tutorial.shows(orvik::TutorialMark::PlacePointer));
}

void Hire_UI::check_for_tutorial_proceed() {
    tut_hire_pointer_->set_visible(false);
    tut_place_pointer_->set_visible(game_.Global->tutorial.shows(orvik::TutorialMark::PlacePointer));
}

}  // namespace UI
