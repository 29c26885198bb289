#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Zones/Zone.h"

namespace engine {
class Node;
}

namespace orvik {

class Game;
class World;

// The screens as the rules see them: the ones the rules open, the back key and the list the
// driver dumps. The screen layer implements it.
class Screens {
public:
    virtual ~Screens() = default;

    virtual void open_levelup_UI() = 0;
    virtual void open_Restart_UI() = 0;
    virtual void open_thank_you_UI() = 0;
    virtual void open_Ask_forRew_UI() = 0;
    virtual void open_daily_chest_UI() = 0;
    virtual void open_quest_complete_UI(const std::string& reward_sprite) = 0;
    // The game service's and the cloud's screens, the achievement pop-up, and the service's list
    // of achievements for a service without a screen of its own (the desktop's).
    virtual void open_Cloud_UI() = 0;
    virtual void open_GPG_question_UI() = 0;
    virtual void open_Cloud_load_failed() = 0;
    virtual void open_Cloud_save_success() = 0;
    virtual void open_Cloud_save_failed() = 0;
    virtual void show_ach_popup(const std::string& ach_id) = 0;
    virtual void open_achievements_list(const std::vector<std::string>& unlocked) = 0;
    // Build mode: every plot menu closes and the shown zone's objects open theirs.
    virtual void open_build_menu_for_each_plot() = 0;
    // Closes the top-most open screen, or else the open plot menus; false when nothing was open.
    virtual bool close_top_screen() = 0;
    // The template paths of every open screen, in tree order.
    virtual std::vector<std::string> open_screens() const = 0;
    // What a template stands as before its screen (or figure, or sign) is built: a node named
    // after the path's last part that says so on the console once.
    virtual std::unique_ptr<engine::Node> placeholder(std::string_view template_path, bool screen) const = 0;
};

// The world as the rules see it: the scene holding the zone roots, their objects, the screen
// layer and the one-second clock. The world side implements it; the Game makes it with
// make_world_side() and reaches the world only through it.
class WorldSide {
public:
    virtual ~WorldSide() = default;

    // Wave one of the start-up, in two steps: a fresh World under the tree's root with its zone
    // roots, screen layer and clock; then, once the Game holds it, its plots, buildings, sound
    // players and head-up display. None of it has started unless the tree has.
    virtual void new_world() = 0;
    virtual void furnish_world() = 0;
    // The World while one stands; nullptr from the moment it goes.
    virtual World* world() const = 0;
    // The World goes at the end of this frame; until then it stands.
    virtual void discard_world() = 0;
    // The World itself starts, last of all: the tutorial panel goes once the tutorial is over;
    // after a cloud load the restart screen opens, otherwise the clock drives Global.on_Timer.
    virtual void world_started() = 0;
    // One firing of the World's one-second timer, as the timer does it.
    virtual void fire_clock() = 0;
    // Shows or hides a zone's root with everything in it.
    virtual void set_zone_shown(Zone zone, bool shown) = 0;
    // A zone's root (/root/World/Farm and its twins); nullptr without a world.
    virtual engine::Node* zone_root(Zone zone) const = 0;
    // The node screens are attached to (/root/World/UI); nullptr without a world.
    virtual engine::Node* screen_layer() const = 0;
    virtual Screens& screens() = 0;
};

// Defined by the world side, which the rules never include.
std::unique_ptr<WorldSide> make_world_side(Game& game);

}  // namespace orvik
