#pragma once
#include <string>
#include <vector>

#include "UI/Screen.h"
#include "engine/Animation.h"

namespace orvik {
class Game;
}
namespace engine {
class Label;
class Panel;
class Picture;
}  // namespace engine

namespace UI {

// The pop-up of a newly unlocked achievement: its picture and title slide in under the head-up
// display, stay a moment and slide away ("show"), then it removes itself. A second one at the
// same time stands below the first. It is a notice, not a screen: taps and the back key go to
// whatever is under it.
class Achievement_unlocked : public engine::Node {
public:
    static constexpr double SHOW_FOR = 3.0;  // seconds, sliding in and out included
    static constexpr float TOP = 150;        // under the head-up display
    static constexpr float HEIGHT = 130;

    explicit Achievement_unlocked(orvik::Game& game);

    // The achievement with that service identifier: its title (unless `ach_name` gives one) and
    // its picture; an identifier of no achievement sets nothing. "show" plays either way.
    void show_ach_popup(const std::string& ach_ID, const std::string& ach_name);
    void destroy_self();
    void ready() override;

    engine::AnimationPlayer* animation() const { return anim_; }
    engine::Label* Ach_Name() const { return name_; }
    engine::Picture* picture() const { return picture_; }

private:
    orvik::Game& game_;
    engine::Panel* banner_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Picture* picture_ = nullptr;
    engine::AnimationPlayer* anim_ = nullptr;
    float home_y_ = TOP;
};

// The game service's list of achievements, for a service that has no screen of its own (the
// desktop's): every achievement with its picture, those the service holds marked as unlocked.
class Achievements_list : public Screen {
public:
    Achievements_list(orvik::Game& game, const std::vector<std::string>& unlocked);
    void _on_close_pressed();
    bool cancel() override {
        _on_close_pressed();
        return true;
    }

private:
    orvik::Game& game_;
};

// AchievementManager's pop-up, attached to the screen layer.
engine::Node* show_ach_popup(orvik::Game& game, const std::string& ach_id);
engine::Node* open_achievements_list(orvik::Game& game, const std::vector<std::string>& unlocked);

}  // namespace UI
