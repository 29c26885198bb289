#pragma once
#include <array>
#include <string>

#include "Chests/Loot.h"
#include "UI/Screen.h"
#include "engine/Animation.h"
#include "engine/Timer.h"
#include "engine/controls/Button.h"
#include "engine/controls/Label.h"
#include "engine/controls/Panel.h"
#include "engine/controls/Picture.h"

namespace orvik {
class Game;
}

namespace UI::Ad_UI {

// One of the three things a chest gives: its picture and how many.
class Loot_item : public engine::Control {
public:
    static constexpr float SIDE = 150;
    static constexpr double APPEAR_SECONDS = 0.45;

    Loot_item(std::string name, std::function<void()> appeared);
    void show(const std::string& glyph, const std::string& caption, long long amount);

    engine::Picture* picture() const { return picture_; }
    engine::Label* quant() const { return quant_; }
    engine::AnimationPlayer* animation() const { return anim_; }

private:
    engine::Picture* picture_;
    engine::Label* quant_;
    engine::Label* caption_;
    engine::AnimationPlayer* anim_;
};

// The chest-opening screen: four taps open the chest, three items of loot appear, and once
// the close timer has fired the next tap closes it. The loot is paid and saved before it shows.
class Chest_rew_interactive : public Screen {
public:
    static constexpr int LAST_PHASE = 3;
    static constexpr double HINT_SECONDS = 1.5;
    static constexpr double CLOSE_SECONDS = 1.0;
    static constexpr double PHASE_SECONDS = 0.3;
    static constexpr double OPENED_SECONDS = 0.6;

    explicit Chest_rew_interactive(orvik::Game& game);

    // The daily chest: the same screen with the day's caption.
    void daily_reward_show();
    void change_chest_phase();
    void generate_loot();
    orvik::Chests::LootItem generate_item(int number);
    void write_item_by_id(const std::string& id, long long amount);
    static const char* get_item_texture_by_id(const std::string& id);
    static const char* get_item_name_by_id(const std::string& id);
    void close_allowed();
    void Change_anim_to_iddle_1() { item(1).animation()->play("iddle"); }
    void Change_anim_to_iddle_2() { item(2).animation()->play("iddle"); }
    void Change_anim_to_iddle_3() { item(3).animation()->play("iddle"); }

    int phase = 0;
    bool allow_to_close = false;

    engine::Button* chest() const { return chest_; }
    Loot_item& item(int number) const { return *items_[static_cast<std::size_t>(number - 1)]; }
    engine::Label* hint() const { return hint_; }
    engine::Label* close_hint() const { return close_hint_; }
    engine::Label* daily_caption() const { return daily_; }
    engine::AnimationPlayer* chest_animation() const { return chest_anim_; }

    void ready() override;
    bool cancel() override;

private:
    void _on_chest_pressed();
    void _on_background_tapped();
    void _on_hint_timer();

    orvik::Game& game_;
    engine::Button* chest_ = nullptr;
    std::array<Loot_item*, 3> items_{};
    engine::Label* hint_ = nullptr;
    engine::Label* close_hint_ = nullptr;
    engine::Label* daily_ = nullptr;
    engine::Label* free_title_ = nullptr;
    engine::Timer* hint_timer_ = nullptr;
    engine::Timer* close_timer_ = nullptr;
    engine::AnimationPlayer* chest_anim_ = nullptr;
    engine::AnimationPlayer* hint_anim_ = nullptr;
};

}  // namespace UI::Ad_UI
