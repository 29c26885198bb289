#pragma once
#include <string>
#include <vector>

#include "UI/Screen.h"
#include "UI/ScreenTexts.h"
#include "Zones/Zone.h"
#include "engine/Tween.h"
#include "engine/controls/Button.h"
#include "engine/controls/Label.h"
#include "engine/controls/Panel.h"
#include "engine/controls/Picture.h"

namespace orvik {
class Game;
}

namespace UI {

// Shown at every level-up: the new level and, at some levels, what it opens. Level-ups that
// come while one is on view wait hidden behind it and drop in one after the other as each is
// closed, so the levels are read in the order they were reached.
class LevelUp_UI : public Screen {
public:
    explicit LevelUp_UI(orvik::Game& game);

    void init(int level);
    void ready() override;
    void should_i_show_unlocked_node();
    void close_UI() { leave(); }
    // Its close control.
    bool cancel() override {
        close_UI();
        return true;
    }
    void destroy_self() { leave(); }
    // Waiting behind an earlier level-up screen, not yet shown.
    bool waiting() const { return waiting_; }

    bool show_unlocked = false;
    std::string plane_unlock = orvik::zone_facts(orvik::Zone::PLANE).unlock_picture;
    std::string cave_unlock = orvik::zone_facts(orvik::Zone::CAVE).unlock_picture;

    engine::Label* level_label() const { return level_label_; }
    engine::Control* unlocked_node() const { return unlocked_; }
    engine::Label* unlocked_label() const { return unlocked_label_; }
    engine::Picture* unlocked_picture() const { return unlocked_picture_; }

private:
    void play_levelup();
    void leave();
    // The other level-up screens beside this one on the screen layer, in the order they opened.
    std::vector<LevelUp_UI*> others() const;

    bool waiting_ = false;
    engine::Panel* card_ = nullptr;
    engine::Label* level_label_ = nullptr;
    engine::Button* close_ = nullptr;
    engine::Control* unlocked_ = nullptr;
    engine::Label* unlocked_label_ = nullptr;
    engine::Picture* unlocked_picture_ = nullptr;
    engine::Tween* anim_ = nullptr;
    engine::Vec2 card_home_{};
};

}  // namespace UI
