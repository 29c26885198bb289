// The build menu's booster panel: one entry per booster kind with its count, the time
// left of the running one, a start control and an information control.
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/SoundManager.h"
#include "Managers/Tutorial.h"
#include "Managers/UiPrefabs.h"
#include "UI/Item_Info.h"
#include "UI/ScreenTexts.h"
#include "UI/Style.h"
#include "UI/Widgets.h"
#include "UI/build_menu.h"

namespace UI {

namespace {
// The panel's y inside the card, shown and put away. With its height of 580 the open panel ends at
// 536 + 580 = 1116, just above the y where the closed one starts.
constexpr float PANEL_OPEN_Y = 536;
constexpr float PANEL_CLOSED_Y = 1130;
constexpr float ENTRY_H = 110;
constexpr float ROW_PAD = 4;
constexpr float ROW_CONTENT = 100;  // the height of the row's controls
constexpr float COUNT_H = 48;

// What differs between the booster rows. The two member pointers let a single loop wire every row
// to its own handlers.
struct EntryLayout {
    const char* node;
    const char* kind;
    const char* glyph;
    const char* title;
    const char* info_id;
    void (build_menu::*start)();
    void (build_menu::*info)();
};
// The order here is the order of the rows from top to bottom and of the entries in tokens_, so the
// table must hold at least as many rows as that array. The node names matter too:
// build_tokens_panel looks up "production_speed" to place the tutorial pointer.
const EntryLayout ENTRY_LAYOUTS[] = {
    {"shop_token", orvik::Global::TOKEN_TRAVEL_TIME, icon_token_travel, "Travel",
     orvik::Global::ID_INFO_TOKEN_TRAVEL, &build_menu::_on_travel_time_pressed,
     &build_menu::open_UI_travel_speed},
    {"production_speed", orvik::Global::TOKEN_PRODUCTION_SPEED, icon_token_prod_speed, "Speed",
     orvik::Global::ID_INFO_TOKEN_PROD_SPEED, &build_menu::_on_production_speed_pressed,
     &build_menu::open_UI_production_speed},
    {"building_token", orvik::Global::TOKEN_BUILDING_SPEED, icon_token_build, "Build",
     orvik::Global::ID_INFO_TOKEN_BUILD, &build_menu::_on_building_speed_pressed,
     &build_menu::open_UI_build_speed},
    {"double_money_token", orvik::Global::TOKEN_DOUBLE_MONEY, icon_token_money, "Money x2",
     orvik::Global::ID_INFO_TOKEN_MONEY, &build_menu::_on_double_money_pressed,
     &build_menu::open_UI_double_money},
    {"production_double", orvik::Global::TOKEN_DOUBLE_PRODUCTION, icon_token_prod_double, "Harvest x2",
     orvik::Global::ID_INFO_TOKEN_PROD_DOUBLE, &build_menu::_on_double_prod_pressed,
     &build_menu::open_UI_double_prod},
};
}  // namespace

// Builds the panel in its closed position and fills tokens_, which the label updates then walk;
// they must not run earlier, as the label pointers are still null. Across a row, the start button
// covers x 16 to 384, the count and timer 396 to 492 and the info button 508 to 608, within the
// width of 624.
void build_menu::build_tokens_panel(engine::Node& card) {
    tokens_panel_ =
        card.make_child<engine::Panel>("Tokens_panel", engine::Vec2{CARD_PANEL_W, 580}, style::section_fill);
    tokens_panel_->position = {24, PANEL_CLOSED_Y};
    tokens_panel_->blocks_taps = true;
    for (std::size_t i = 0; i < tokens_.size(); ++i) {
        const auto& layout = ENTRY_LAYOUTS[i];
        auto* row =
            tokens_panel_->make_child<engine::Control>(layout.node, engine::Vec2{CARD_PANEL_W, ENTRY_H});
        // Rows start 15 below the panel's top: the first at y 15, the fifth at 15 + 4 * 110 = 455,
        // ending at 565 inside the height of 580.
        row->position = {0, 15 + ENTRY_H * static_cast<float>(i)};
        auto* button = add_button(*row, "Button", layout.title, {16, 4, 368, 100}, layout.glyph);
        button->text_size = 30;
        auto* count =
            add_label(*row, "Label", "x 0", {396, ROW_PAD, 96, COUNT_H}, 30, engine::theme::text_dark);
        auto* timer = add_label(*row, "Timer", "", {396, ROW_PAD + COUNT_H, 96, ROW_CONTENT - COUNT_H}, 26,
                                engine::Color{46, 110, 36, 255});
        auto* info = add_button(*row, "Info", "?", {508, 4, 100, 100});
        style::as_info(*info);
        auto start = layout.start;
        auto show = layout.info;
        button->pressed.connect(*this, std::string("start:") + layout.node,
                                [this, start] { (this->*start)(); });
        info->pressed.connect(*this, std::string("info:") + layout.node, [this, show] { (this->*show)(); });
        tokens_[i] = {layout.node, layout.kind, button, count, timer, info};
    }
    // The lookup result is used unchecked, so this has to follow the loop that creates the rows.
    // The pointer lies over the right end of the start button, from x 300 to 376.
    pointer_use_booster_ = add_picture(*tokens_panel_->find_child("production_speed"),
                                       "Tutorial_pointer_use_booster", "👈", {300, 16, 76, 76});
    panel_anim_ = tokens_panel_->make_child<engine::Tween>("AnimationPlayer");
}

// Stops any slide under way before acting, so two never move the panel at once. "closed" puts it
// away immediately, while "close" slides from wherever the panel stands, so an interrupted opening
// turns back without a jump. Any other name just stops the current slide.
void build_menu::play_tokens_panel(const std::string& animation) {
    panel_anim_->stop();
    auto* panel = tokens_panel_;
    if (animation == "closed") {
        panel->position.y = PANEL_CLOSED_Y;
        panel->set_visible(false);
    } else if (animation == "open") {
        panel->set_visible(true);
        panel_anim_->animate(&panel->position, {24, PANEL_CLOSED_Y}, {24, PANEL_OPEN_Y}, 0.3,
                             engine::Ease::OutCubic);
    } else if (animation == "close") {
        panel_anim_->animate(&panel->position, panel->position, {24, PANEL_CLOSED_Y}, 0.25,
                             engine::Ease::InQuad);
        // Hidden only when the slide ends; hiding it at the start would make the panel vanish
        // instead of sliding out.
        panel_anim_->on_finished = [panel] { panel->set_visible(false); };
    }
}

void build_menu::_on_button_size_pressed() {
    game_.SoundManager->play_click_sound();
    orvik::Tutorial& tutorial = game_.Global->tutorial;
    // The event goes first because it may move the tutorial on, and the stage check below has to
    // see the stage after this press.
    tutorial.on(orvik::TutorialEvent::BoostersButtonPressed);
    if (tutorial.at(orvik::TutorialStage::UseSpeedBooster)) {
        pointer_open_boosters_->set_visible(false);
        pointer_use_booster_->set_visible(true);
    }
    // The flag holds the state the panel is heading for, not what is on screen: it is already
    // false while the panel still slides out.
    show_tokens_panel = !show_tokens_panel;
    play_tokens_panel(show_tokens_panel ? "open" : "close");
}

void build_menu::update_tokens_labels() {
    for (auto& t : tokens_)
        t.count->set_text("x " + std::to_string(game_.Global->check_if_token_available(t.kind)));
    update_token_timer_labels();
}

// Writes the time texts and then places each count by them: an empty text means no booster of that
// kind is running. With a row of 100 and a count of 48, the count stands at y 4 + 52 / 2 = 30 when
// idle and at 4 when the timer shows beneath it.
void build_menu::update_token_timer_labels() {
    for (auto& t : tokens_) {
        t.timer->set_text(orvik::Global::form_timer_string(game_.Global->get_token_timer(t.kind)));
        // The count stands in the middle of its row, and moves up over the time while one runs.
        const bool running = !t.timer->text().empty();
        t.count->position.y = running ? ROW_PAD : ROW_PAD + (ROW_CONTENT - COUNT_H) / 2;
        t.timer->set_visible(running);
    }
}

// The shared end of the five start handlers. The labels are refreshed whatever Global made of the
// request, so the panel shows its current counts and times.
void build_menu::use_token(const char* kind) {
    game_.SoundManager->play_click_sound();
    game_.Global->use_token(kind);
    update_tokens_labels();
}

void build_menu::_on_travel_time_pressed() {
    use_token(orvik::Global::TOKEN_TRAVEL_TIME);
}
void build_menu::_on_double_prod_pressed() {
    use_token(orvik::Global::TOKEN_DOUBLE_PRODUCTION);
}
void build_menu::_on_building_speed_pressed() {
    use_token(orvik::Global::TOKEN_BUILDING_SPEED);
}
void build_menu::_on_double_money_pressed() {
    use_token(orvik::Global::TOKEN_DOUBLE_MONEY);
}

void build_menu::_on_production_speed_pressed() {
    // The pointer goes away only when the tutorial accepts this press as its step; at other times
    // the button just uses a booster.
    if (game_.Global->tutorial.on(orvik::TutorialEvent::SpeedBoosterPressed))
        pointer_use_booster_->set_visible(false);
    use_token(orvik::Global::TOKEN_PRODUCTION_SPEED);
}

engine::Node* build_menu::open_info_UI(const std::string& id) {
    game_.SoundManager->play_click_sound();
    auto screen = game_.UiPrefabs->instance_as<Item_Info>("item_info_UI");
    if (!screen) return nullptr;
    // Must come before add_child, since the move there leaves this pointer empty.
    screen->init(id);
    return add_child(std::move(screen));
}

void build_menu::open_UI_double_prod() {
    open_info_UI(orvik::Global::ID_INFO_TOKEN_PROD_DOUBLE);
}
void build_menu::open_UI_double_money() {
    open_info_UI(orvik::Global::ID_INFO_TOKEN_MONEY);
}
void build_menu::open_UI_production_speed() {
    open_info_UI(orvik::Global::ID_INFO_TOKEN_PROD_SPEED);
}
void build_menu::open_UI_travel_speed() {
    open_info_UI(orvik::Global::ID_INFO_TOKEN_TRAVEL);
}
void build_menu::open_UI_build_speed() {
    open_info_UI(orvik::Global::ID_INFO_TOKEN_BUILD);
}

}  // namespace UI
