#pragma once
#include <string>
#include <utility>

#include "UI/Screen.h"
#include "engine/controls/Button.h"
#include "engine/controls/Label.h"
#include "engine/controls/Picture.h"

namespace orvik {
class Game;
}

namespace UI::Quest_UI {

// One good the current quest still wants: its picture and " x" with the amount left. A row whose
// amount is used up removes itself, so the screen lists only what is still wanted.
class Item_button : public engine::Button {
public:
    explicit Item_button(orvik::Game& game);

    void init(const std::pair<std::string, int>& item);
    void update_caption();
    const std::string& item_id() const { return item_id_; }

private:
    void show(int amount);

    orvik::Game& game_;
    std::string item_id_;
};

// What the quest client asks for and what it gives.
class Quest_UI : public Screen {
public:
    explicit Quest_UI(orvik::Game& game);

    void init();
    // The quest has been handed in: this screen closes.
    void quest_complete() { close(); }
    void _on_TextureRect_gui_input() { close(); }
    // Escape: a tap on its background.
    bool cancel() override {
        _on_TextureRect_gui_input();
        return true;
    }

    engine::Node* rows() const { return rows_; }
    engine::Picture* reward() const { return reward_; }
    engine::Label* done_hint() const { return done_; }

    void ready() override;
    void process(double dt) override;

private:
    orvik::Game& game_;
    engine::Node* rows_ = nullptr;
    engine::Picture* reward_ = nullptr;
    engine::Label* done_ = nullptr;
};

}  // namespace UI::Quest_UI
