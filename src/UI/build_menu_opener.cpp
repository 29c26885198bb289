#include "UI/build_menu_opener.h"

#include "Game.h"
#include "Managers/SoundManager.h"
#include "UI/GameLinks.h"
#include "UI/ScreenOpeners.h"

namespace UI {

engine::Node* on_build_building_tapped(orvik::Game& game) {
    game.SoundManager->play_click_sound();
    switch (links::tutorial_stage(game)) {
        case 1:
            links::set_tutorial_stage(game, 2);
            break;
        case 4:
            links::set_tutorial_stage(game, 5);
            break;
        case 13:
            // The factory lesson starts with the money to build one.
            links::give_money(game, 700);
            links::set_tutorial_stage(game, 14);
            break;
        case 15:
            links::set_tutorial_stage(game, 16);
            break;
        case 24:
            links::set_tutorial_stage(game, 25);
            break;
        default:
            break;
    }
    return open_build_menu(game);
}

bool build_menu_opener::hit_test(engine::Vec2 p) const {
    return is_visible_in_tree() && parent() && parent()->hit_test(p);
}

bool build_menu_opener::on_tap(engine::Vec2) {
    on_build_building_tapped(game_);
    return true;
}

}  // namespace UI
