#pragma once
#include <array>
#include <string>

#include "UI/Screen.h"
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

// The game's main menu over the whole screen: build mode, hiring, travel, boosters,
// sound switches, the free chest, the game service, the credits and the tutorial skip.
class build_menu : public Screen {
public:
    explicit build_menu(orvik::Game& game);

    void ready() override;

    bool show_tokens_panel = false;

    void update_tokens_labels();
    void update_token_timer_labels();
    void check_what_sfx_button_to_show();
    void check_what_sound_button_to_show();
    // The booster information screen, attached to this menu so it closes with it.
    engine::Node* open_info_UI(const std::string& id);

    void _on_close_button_pressed();
    bool cancel() override {
        _on_close_button_pressed();
        return true;
    }
    void _on_TextureRect_gui_input();
    void _on_build_button_pressed();
    void _on_button_pressed();
    // The travel buttons: "_on_farm_button_pressed" and its twins.
    void _on_zone_button_pressed(orvik::Zone zone);
    void _on_on_pressed();
    void _on_off_pressed();
    void _on_sound_on_pressed();
    void _on_sound_off_pressed();
    void _on_TextureButton_pressed();
    void _on_button_size_pressed();
    void _on_travel_time_pressed();
    void _on_double_prod_pressed();
    void _on_production_speed_pressed();
    void _on_building_speed_pressed();
    void _on_double_money_pressed();
    void open_UI_double_prod();
    void open_UI_double_money();
    void open_UI_production_speed();
    void open_UI_travel_speed();
    void open_UI_build_speed();
    void _on_achievements_pressed();
    void _on_enter_GPG_Services_pressed();
    void _on_cloud_pressed();
    void _on_credits_pressed();
    // The save as one file, to carry to another machine.
    void _on_save_file_pressed();
    void _on_Skip_tutorial_pressed();

    // One entry of the booster panel.
    struct TokenEntry {
        const char* node;  // "shop_token"
        const char* kind;  // Global's booster key
        engine::Button* button = nullptr;
        engine::Label* count = nullptr;  // `Label`
        engine::Label* timer = nullptr;  // `Timer`
        engine::Button* info = nullptr;
    };
    const std::array<TokenEntry, 5>& token_entries() const { return tokens_; }
    engine::Button* travel_button(orvik::Zone zone) const {
        return travel_[static_cast<std::size_t>(zone)].button;
    }
    engine::Panel* tokens_panel() const { return tokens_panel_; }
    engine::Control* chest_row() const { return chest_row_; }

    // The panel and the free-chest row play these: "open", "close", "closed"; "appear", "iddle".
    void play_tokens_panel(const std::string& animation);
    void play_chest_row(const std::string& animation);

    static constexpr float CARD_PANEL_W = 624;

private:
    void build_layout();
    void build_tokens_panel(engine::Node& card);
    void use_token(const char* kind);
    void show_tutorial_pointers();

    orvik::Game& game_;
    engine::Panel* card_ = nullptr;
    // One per zone, in the order of zones(); the level label stays empty for the farm.
    struct TravelEntry {
        engine::Button* button = nullptr;
        engine::Label* lvl_needed = nullptr;
    };
    std::array<TravelEntry, 3> travel_{};
    engine::Button* sfx_on_ = nullptr;
    engine::Button* sfx_off_ = nullptr;
    engine::Button* sound_on_ = nullptr;
    engine::Button* sound_off_ = nullptr;
    engine::Control* chest_row_ = nullptr;
    engine::Button* skip_ = nullptr;
    engine::Button* panel_button_ = nullptr;
    engine::Panel* tokens_panel_ = nullptr;
    engine::Tween* panel_anim_ = nullptr;
    engine::Tween* chest_anim_ = nullptr;
    engine::Picture* pointer_build_ = nullptr;
    engine::Picture* pointer_open_boosters_ = nullptr;
    engine::Picture* pointer_use_booster_ = nullptr;
    std::array<TokenEntry, 5> tokens_{};
};

}  // namespace UI
