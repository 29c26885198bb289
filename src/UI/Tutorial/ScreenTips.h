#pragma once
#include "engine/Node.h"

namespace orvik {
class Game;
}

// The tutorial's tips and pointers inside the shop and quest screens, placed on the screens'
// own layout. Each screen asks for its tip at the stage that shows it.
namespace UI::Tutorial {

// The shop screen at the selling lesson: the tip, a pointer at the first box and one at the
// send control. Opening the screen hides the holder's own tip about the shop.
engine::Node* add_sell_tip(orvik::Game& game, engine::Node& shop_screen);
// The first pointer while nothing is marked, the second once something is.
void follow_marks(engine::Node& sell_tip, bool anything_marked);
// The pointer at the shop screen's client control, shown at the quest lesson.
engine::Node* add_quest_pointer(orvik::Game& game, engine::Node& client_button);
// The quest screen's tip, shown while the first quest is under way.
engine::Node* add_quest_tip(orvik::Game& game, engine::Node& quest_screen);

}  // namespace UI::Tutorial
