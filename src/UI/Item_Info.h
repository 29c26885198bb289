/*
 * Declares the booster card together with the glyphs it can show. The glyphs are ordinary public
 * members, copied from the shared ones when a screen is made, so a change to one affects that
 * screen alone and shows at its next init().
 */
#pragma once
#include <string>

#include "UI/Screen.h"
#include "UI/ScreenTexts.h"
#include "UI/Widgets.h"
#include "engine/controls/Label.h"
#include "engine/controls/Picture.h"

namespace orvik {
class Game;
}

namespace UI {

// What a booster does: its picture, name and description.
class Item_Info : public Screen {
public:
    explicit Item_Info(orvik::Game& game);

    void init(const std::string& info_id);
    void _on_Close_button_pressed();
    void _on_dark_bg_gui_input();
    bool cancel() override {
        _on_Close_button_pressed();
        return true;
    }

    // The UI:: prefix is needed: without it the name would mean the member itself, which would
    // then be initialised from itself.
    std::string icon_token_build = UI::icon_token_build;
    std::string icon_token_travel = UI::icon_token_travel;
    std::string icon_token_prod_double = UI::icon_token_prod_double;
    std::string icon_token_prod_speed = UI::icon_token_prod_speed;
    std::string icon_token_money = UI::icon_token_money;

    engine::Label* item_name() const { return name_; }
    TextBlock* item_description() const { return description_; }
    engine::Picture* item_icon() const { return icon_; }

private:
    orvik::Game& game_;
    engine::Label* name_ = nullptr;
    TextBlock* description_ = nullptr;
    engine::Picture* icon_ = nullptr;
};

}  // namespace UI
