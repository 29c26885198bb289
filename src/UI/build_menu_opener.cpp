/*
 * Turns a tap on the building into a click sound, a tutorial event and then the build menu.
 * Without a parent the opener node is never hit, and its on_tap opens nothing.
 */
#include "UI/build_menu_opener.h"

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/SoundManager.h"
#include "Managers/Tutorial.h"
#include "UI/ScreenOpeners.h"

namespace UI {

engine::Node* on_build_building_tapped(orvik::Game& game, engine::Node& building) {
    game.SoundManager->play_click_sound();
    game.Global->tutorial.on(orvik::TutorialEvent::BuildBuildingTapped);
    return open_build_menu(game, building);
}

bool build_menu_opener::hit_test(engine::Vec2 p) const {
    return is_visible_in_tree() && parent() && parent()->hit_test(p);
}

bool build_menu_opener::on_tap(engine::Vec2) {
    if (parent()) on_build_building_tapped(game_, *parent());
    return true;
}

}  // namespace UI
