/*
 * Adds the tutorial's cards and pointers to the shop and quest screens, asking the tutorial first
 * which mark is due. The two tips are not built at all when their mark is off, and null is
 * returned; the quest pointer is built either way and only hidden. Positions are fixed numbers
 * that match the screens' layouts, so they have to move along with them.
 */
#include "UI/Tutorial/ScreenTips.h"

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/Tutorial.h"
#include "UI/Tutorial/Tutorial_UI.h"
#include "UI/Widgets.h"

namespace UI::Tutorial {

namespace {
constexpr int SELL_TEXT = 8;
constexpr int QUEST_TEXT = 10;
constexpr float POINTER = 84;
// On the shop screen's layout: its first box, and the send control under the income line.
constexpr engine::Vec2 FIRST_BOX_BOTTOM{62 + 70, 362 + 140};
constexpr engine::Vec2 SEND_TOP_RIGHT{62 + 560, 930};
}  // namespace

engine::Node* add_sell_tip(orvik::Game& game, engine::Node& shop_screen) {
    orvik::Tutorial& tutorial = game.Global->tutorial;
    if (!tutorial.shows(orvik::TutorialMark::SellTip)) return nullptr;
    tutorial.set_all_tut_invisible();
    // Stands at the origin, so the positions below are in the shop screen's coordinates, and holds
    // both pointers where follow_marks() looks for them.
    auto* tip = shop_screen.make_child<engine::Control>("tut_UI", engine::Vec2{0, 0});
    add_tutorial_tip(*tip, "Tip", Tutorial_UI::text(SELL_TEXT), {30, 1166, 660, 108});
    // Centred on the middle of the box's lower edge: that point is (132, 502), so the picture
    // starts at (90, 460).
    add_picture(*tip, "Pointer1", "👆",
                {FIRST_BOX_BOTTOM.x - POINTER / 2, FIRST_BOX_BOTTOM.y - POINTER / 2, POINTER, POINTER});
    // Starts at (518, 862) and ends at y 946, its tip reaching 16 into the control that begins at
    // 930.
    add_picture(*tip, "Pointer2", "👇",
                {SEND_TOP_RIGHT.x - POINTER - 20, SEND_TOP_RIGHT.y - POINTER + 16, POINTER, POINTER});
    follow_marks(*tip, false);
    return tip;
}

// A pointer that is not found is passed over.
void follow_marks(engine::Node& sell_tip, bool anything_marked) {
    if (auto* first = sell_tip.find_child("Pointer1")) first->set_visible(!anything_marked);
    if (auto* second = sell_tip.find_child("Pointer2")) second->set_visible(anything_marked);
}

engine::Node* add_quest_pointer(orvik::Game& game, engine::Node& client_button) {
    // In the control's free end, clear of its label.
    auto* pointer = add_picture(client_button, "tut_quest", "👈", {240, 24, 48, 48});
    pointer->set_visible(game.Global->tutorial.shows(orvik::TutorialMark::QuestPointer));
    return pointer;
}

engine::Node* add_quest_tip(orvik::Game& game, engine::Node& quest_screen) {
    if (!game.Global->tutorial.shows(orvik::TutorialMark::QuestTip)) return nullptr;
    return add_tutorial_tip(quest_screen, "tut_UI", Tutorial_UI::text(QUEST_TEXT), {30, 1062, 660, 120});
}

}  // namespace UI::Tutorial
