/*
 * Builds the game's main menu and carries out what its buttons ask for. The constructor lays out
 * all the controls once; ready() then sets what depends on the game: tutorial pointers, open
 * zones, sound buttons and the chest row. Handlers that lead elsewhere open the next thing first
 * and then close the menu, while the sound and skip handlers leave it open and refresh their own
 * controls. The sound buttons are pairs in one place, of which one is visible at a time.
 */
#include "UI/build_menu.h"

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/LevelChanger.h"
#include "Managers/SoundManager.h"
#include "Managers/Tutorial.h"
#include "Managers/UiPrefabs.h"
#include "UI/Item_Info.h"
#include "UI/Layers.h"
#include "UI/ScreenOpeners.h"
#include "UI/Style.h"
#include "UI/Widgets.h"

namespace UI {

namespace {
// CARD_W is also where the chest button starts its slide, to the right of its row.
constexpr float CARD_W = 672;
constexpr float CARD_H = 1130;
}  // namespace

build_menu::build_menu(orvik::Game& game) : Screen("build_menu", "UI/build_menu"), game_(game) {
    set_layer(layers::SCREENS);
    build_layout();
}

// Creates nodes only and reads almost no game state; what can differ between openings is set in
// ready(), which needs the pointers stored here.
void build_menu::build_layout() {
    // Added first, so it lies under the card. A tap that misses the card lands on it and closes
    // the menu.
    auto* bg = make_child<Backdrop>("TextureRect", style::shade);
    bg->tapped.connect(*this, "_on_TextureRect_gui_input", [this] { _on_TextureRect_gui_input(); });

    card_ = add_card(*this, "Panel", {24, 70, CARD_W, CARD_H}, "Menu");
    auto& card = *card_;
    // Joins a button to a handler under the name given in op. The handler pointer is captured by
    // value, because the connection outlives this helper's call.
    auto connect = [this](engine::Button* b, const char* op, void (build_menu::*fn)()) {
        b->pressed.connect(*this, op, [this, fn] { (this->*fn)(); });
    };

    auto* close = add_button(card, "Close_Button", "", {566, 4, 100, 96}, "✖️");
    style::as_close(*close);
    connect(close, "_on_close_button_pressed", &build_menu::_on_close_button_pressed);

    // The card's columns: two controls 300 wide at x 24 and 348, which leaves 24 between them and
    // the same at the right edge of the 672 wide card.
    connect(add_button(card, "Build_Button", "Build", {24, 108, 300, 110}, "🔨"), "_on_build_button_pressed",
            &build_menu::_on_build_button_pressed);
    connect(add_button(card, "Hire_Button", "Hire", {348, 108, 300, 110}, "👷"), "_on_button_pressed",
            &build_menu::_on_button_pressed);

    add_label(card, "Travel_caption", "Travel", {24, 226, 624, 40}, 30, engine::theme::text_dark);
    for (const orvik::ZoneFacts& zone : orvik::zones()) {
        // The zone's enum value is both its index in travel_ and its column, so it has to stay
        // within the array.
        TravelEntry& t = travel_[static_cast<std::size_t>(zone.zone)];
        // Columns are 216 apart, a 192 wide button and a gap of 24: value 0 gives x 24, 1 gives
        // 240 and 2 gives 456.
        const float x = 24 + 216 * static_cast<float>(zone.zone);
        t.button =
            add_button(card, zone.travel_button, zone.travel_title, {x, 268, 192, 110}, zone.travel_icon);
        // Copied so that the connection keeps the zone itself and not a reference to the loop
        // variable.
        const orvik::Zone z = zone.zone;
        t.button->pressed.connect(*this, std::string("_on_") + zone.word + "_button_pressed",
                                  [this, z] { _on_zone_button_pressed(z); });
        // A zone open from level 1 gets no label, which is why ready() tests lvl_needed before
        // using it. The label hangs just below the button, which is 110 high.
        if (zone.unlock_level > 1)
            t.lvl_needed = add_label(*t.button, "lvl_needed", "lvl." + std::to_string(zone.unlock_level),
                                     {0, 112, 192, 34}, 24, engine::Color{150, 40, 30, 255});
    }

    panel_button_ = add_button(card, "button_size", "Boosters", {24, 426, 624, 100}, "🎁");
    style::as_gold(*panel_button_);
    connect(panel_button_, "_on_button_size_pressed", &build_menu::_on_button_size_pressed);

    // Holds both music buttons at the same spot; check_what_sfx_button_to_show() picks the visible
    // one.
    auto* sfx = card.make_child<engine::Control>("SFX", engine::Vec2{300, 100});
    sfx->position = {24, 546};
    sfx_on_ = add_button(*sfx, "on", "Music on", {0, 0, 300, 100}, "🎵");
    connect(sfx_on_, "_on_on_pressed", &build_menu::_on_on_pressed);
    sfx_off_ = add_button(*sfx, "off", "Music off", {0, 0, 300, 100}, "🔇");
    style::as_off(*sfx_off_);
    connect(sfx_off_, "_on_off_pressed", &build_menu::_on_off_pressed);

    // Built the same way for the sound effects. Its buttons are also named "on" and "off", kept
    // apart from the music ones by their parent.
    auto* sound = card.make_child<engine::Control>("sound", engine::Vec2{300, 100});
    sound->position = {348, 546};
    sound_on_ = add_button(*sound, "on", "Sound on", {0, 0, 300, 100}, "🔊");
    connect(sound_on_, "_on_sound_on_pressed", &build_menu::_on_sound_on_pressed);
    sound_off_ = add_button(*sound, "off", "Sound off", {0, 0, 300, 100}, "🔈");
    style::as_off(*sound_off_);
    connect(sound_off_, "_on_sound_off_pressed", &build_menu::_on_sound_off_pressed);

    // The hint and the chest button fill the same row, and play_chest_row() shows one or the
    // other. It finds them by name, so the two names must match there.
    chest_row_ = card.make_child<engine::Control>("Chest_row", engine::Vec2{624, 100});
    chest_row_->position = {24, 666};
    add_label(*chest_row_, "Chest_hint", "A free chest comes every 10 minutes", {0, 0, 624, 100}, 26,
              engine::Color{120, 100, 80, 255});
    auto* chest = add_button(*chest_row_, "TextureButton", "Free chest!", {0, 0, 624, 100}, "🧰");
    style::as_gold(*chest);
    connect(chest, "_on_TextureButton_pressed", &build_menu::_on_TextureButton_pressed);
    chest_anim_ = chest_row_->make_child<engine::Tween>("AnimationPlayer");

    connect(add_button(card, "Achievements_Button", "Trophies", {24, 786, 300, 96}, "🏆"),
            "_on_achievements_pressed", &build_menu::_on_achievements_pressed);
    connect(add_button(card, "GPG_Button", "Play Games", {348, 786, 300, 96}, "🎮"),
            "_on_enter_GPG_Services_pressed", &build_menu::_on_enter_GPG_Services_pressed);
    connect(add_button(card, "Cloud_Button", "Cloud save", {24, 896, 300, 96}, "☁️"), "_on_cloud_pressed",
            &build_menu::_on_cloud_pressed);
    auto* credits = add_button(card, "Credits_Button", "Credits", {348, 896, 300, 96}, "📜");
    style::as_info(*credits);
    connect(credits, "_on_credits_pressed", &build_menu::_on_credits_pressed);

    // One control with two uses: ready() renames it for the tutorial's last stage, and the handler
    // stays the same.
    skip_ = add_button(card, "Skip_tut_button", "Skip tutorial", {24, 1006, 300, 96}, "⏭️");
    style::as_off(*skip_);
    connect(skip_, "_on_Skip_tutorial_pressed", &build_menu::_on_Skip_tutorial_pressed);
    // Only where the platform has a folder for the file (not in the browser).
    if (game_.services().transfer)
        connect(add_button(card, "Save_file_Button", "Save file", {348, 1006, 300, 96}, "💾"),
                "_on_save_file_pressed", &build_menu::_on_save_file_pressed);

    build_tokens_panel(card);

    // In the build control's free end, clear of its label.
    pointer_build_ = add_picture(card, "Tutorial_pointer_build", "👈", {262, 133, 60, 60});
    // Lies over the right end of the Boosters button, which spans x 24 to 648 and y 426 to 526.
    pointer_open_boosters_ = add_picture(card, "Tutorial_pointer_open_boosters", "👈", {560, 438, 76, 76});
    // Hidden until show_tutorial_pointers() decides in ready().
    for (auto* p : {pointer_build_, pointer_open_boosters_}) p->set_visible(false);
}

void build_menu::ready() {
    // 1-2: the tutorial's pointers and skip control.
    skip_->set_visible(false);
    show_tutorial_pointers();
    // Hidden just above and shown only on offer, so outside the tutorial the control does not
    // appear.
    if (game_.Global->tutorial.skip_offered()) skip_->set_visible(true);
    // At the tutorial's last stage the control is how it ends, not a way out of it.
    if (game_.Global->tutorial.at(orvik::TutorialStage::SkipToFinish)) {
        // The look changes with the text, from the "off" style set in the layout to that of an
        // ordinary button.
        skip_->set_text("Finish tutorial");
        skip_->normal_look = {engine::theme::button_fill, engine::theme::text_light,
                              engine::theme::button_border};
    }
    // 3: the zones open with the level; the farm is always open.
    int level = game_.Global->player_data.level;
    for (const orvik::ZoneFacts& zone : orvik::zones()) {
        const TravelEntry& t = travel_[static_cast<std::size_t>(zone.zone)];
        // Reaching the level is enough: a zone that opens at 5 is disabled and labelled at level
        // 4, and enabled without a label at level 5.
        t.button->set_disabled(level < zone.unlock_level);
        if (t.lvl_needed) t.lvl_needed->set_visible(level < zone.unlock_level);
    }
    // 4-5: the booster times follow the clock while the menu is open; the menu already covers the screen.
    game_.Global->build_menu_tokens_timer_connect(*this);
    // 6-9.
    check_what_sfx_button_to_show();
    check_what_sound_button_to_show();
    play_tokens_panel("closed");
    // The resting state comes first, because it stops the tween and hides the button; run after
    // "appear" it would undo it.
    play_chest_row("iddle");
    update_tokens_labels();
    // Read once on opening; this method does not watch for a chest that arrives later.
    if (game_.Global->player_data.rewarded_chest_here) play_chest_row("appear");
}

// Can be called again at any time to match the tutorial's present stage. The booster-use pointer
// is always hidden by it.
void build_menu::show_tutorial_pointers() {
    const orvik::Tutorial& tutorial = game_.Global->tutorial;
    pointer_build_->set_visible(tutorial.shows(orvik::TutorialMark::BuildPointer));
    pointer_open_boosters_->set_visible(tutorial.shows(orvik::TutorialMark::OpenBoostersPointer));
    pointer_use_booster_->set_visible(false);
}

// This pair is labelled "Music" and follows is_sound_on(); the "Sound" pair follows
// should_i_play_sounds(). The visible button names the present state, so pressing "Music on" turns
// the music off.
void build_menu::check_what_sfx_button_to_show() {
    bool on = game_.SoundManager->is_sound_on();
    sfx_on_->set_visible(on);
    sfx_off_->set_visible(!on);
}

void build_menu::check_what_sound_button_to_show() {
    bool on = game_.SoundManager->should_i_play_sounds();
    sound_on_->set_visible(on);
    sound_off_->set_visible(!on);
}

// Knows two names, "iddle" for the hint and "appear" for the chest; the spelling has to match, as
// any other name does nothing.
void build_menu::play_chest_row(const std::string& animation) {
    auto* button = chest_row_->find_child("TextureButton");
    auto* hint = chest_row_->find_child("Chest_hint");
    if (animation == "iddle") {
        // Ends a slide still under way, so it does not go on moving the hidden button.
        chest_anim_->stop();
        button->set_visible(false);
        hint->set_visible(true);
    } else if (animation == "appear") {
        // Visible before the slide begins. It starts at x 672, beyond the row's width of 624, and
        // comes to rest at 0 after 0.35 seconds.
        button->set_visible(true);
        hint->set_visible(false);
        // Slides in from the right edge.
        chest_anim_->animate(&button->position, {CARD_W, 0}, {0, 0}, 0.35, engine::Ease::OutBack);
    }
}

// --- controls that close the menu ---

void build_menu::_on_close_button_pressed() {
    game_.SoundManager->play_click_sound();
    close();
}

// A tap beside the card closes the menu like the close button, but without a click sound.
void build_menu::_on_TextureRect_gui_input() {
    close();
}

void build_menu::_on_build_button_pressed() {
    // The tutorial is told of the press before the plots' menus open.
    game_.Global->tutorial.on(orvik::TutorialEvent::BuildButtonPressed);
    game_.SoundManager->play_click_sound();
    open_build_menu_for_each_plot(game_);
    close();
}

// The Hire button's handler; only the connection in build_layout() shows that.
void build_menu::_on_button_pressed() {
    game_.SoundManager->play_click_sound();
    open_hire_menu(game_);
    close();
}

// Shared by all the travel buttons, each passing its own zone. The level is not checked here:
// ready() disables the buttons of zones not yet open.
void build_menu::_on_zone_button_pressed(orvik::Zone zone) {
    game_.SoundManager->play_travel_sound();
    game_.LevelChanger->goto_zone(zone);
    close();
}

// The chest button is hidden while the row rests, so this can be reached only after "appear".
void build_menu::_on_TextureButton_pressed() {
    game_.SoundManager->play_click_sound();
    open_rewarded_chest_UI(game_);
    close();
}

void build_menu::_on_achievements_pressed() {
    game_.SoundManager->play_click_sound();
    show_achievements_list(game_);
    close();
}

void build_menu::_on_enter_GPG_Services_pressed() {
    game_.SoundManager->play_click_sound();
    open_GPG_question_UI(game_);
    close();
}

void build_menu::_on_cloud_pressed() {
    game_.SoundManager->play_click_sound();
    open_Cloud_UI(game_);
    close();
}

void build_menu::_on_save_file_pressed() {
    game_.SoundManager->play_click_sound();
    // This screen is loaded by its template path and attached here; the other handlers leave both
    // to an opener function.
    attach_screen(game_, game_.UiPrefabs->load("UI/Save_transfer"));
    close();
}

void build_menu::_on_credits_pressed() {
    game_.SoundManager->play_click_sound();
    open_Credits_UI(game_);
    close();
}

// --- controls that leave it open ---

void build_menu::_on_on_pressed() {
    game_.SoundManager->play_click_sound();
    // The visible button shows the present state, so the handler of "on" turns the music off, and
    // that of "off" turns it on.
    game_.SoundManager->turn_sound_off();
    // Asks the SoundManager again instead of flipping the buttons, so they show the state it
    // really holds.
    check_what_sfx_button_to_show();
}

void build_menu::_on_off_pressed() {
    game_.SoundManager->play_click_sound();
    game_.SoundManager->turn_sound_on();
    check_what_sfx_button_to_show();
}

void build_menu::_on_sound_on_pressed() {
    game_.SoundManager->turn_sound_effects_on();  // silences the effects, so this click is not heard
    game_.SoundManager->play_click_sound();
    // Swaps the pair at once, since the menu stays open and ready() does not run again for it.
    check_what_sound_button_to_show();
}

void build_menu::_on_sound_off_pressed() {
    game_.SoundManager->turn_sound_effects_off();  // the effects sound again, this click among them
    game_.SoundManager->play_click_sound();
    check_what_sound_button_to_show();
}

// Also serves as "Finish tutorial" at the last stage. The control is hidden afterwards, so the
// tutorial cannot be skipped twice from the same menu.
void build_menu::_on_Skip_tutorial_pressed() {
    game_.Global->tutorial.skip();
    skip_->set_visible(false);
}

}  // namespace UI
