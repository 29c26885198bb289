/*
 * Runs the cloud-save screen as a set of questions and defines the short message screens that go
 * with it. The constructor builds the main card and the hidden question panels once; the handlers
 * then switch between them through show_only(), so at most one question is open and the card is
 * hidden meanwhile. A save passes one confirmation and a load two before a manager is asked to do
 * the work, and being signed out leads either to the sign-in panel instead. CloudMessage holds the
 * layout its subclasses share, and the function at the end registers the screens under their
 * template paths.
 */
#include "UI/Cloud_UI.h"

#include "Managers/Game.h"
#include "Managers/GpgManager.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/SoundManager.h"
#include "UI/Style.h"
#include "UI/Widgets.h"

namespace UI {

namespace {

constexpr engine::Color TEXT = engine::theme::text_dark;
constexpr engine::Color NOTE = engine::Color{110, 90, 70, 255};

// TextBlock takes only a size, so the position half of the rectangle is applied after it is made.
engine::Node* add_text(engine::Node& parent, const std::string& name, const std::string& text, engine::Rect r,
                       float size, engine::Color color = TEXT) {
    auto* block = parent.make_child<TextBlock>(name, text, engine::Vec2{r.w, r.h}, size, color);
    block->position = {r.x, r.y};
    return block;
}

// A question over the screen: a text and two answers, the first going on, the second back.
struct Question {
    engine::Panel* panel;
    engine::Button* go;
    engine::Button* back;
};
// Builds the panel and both answers but connects neither: the caller wires them to its own
// handlers. Each question takes the same rectangle, so two shown together would cover each other.
Question add_question(Screen& screen, const std::string& name, const std::string& title,
                      const std::string& text, const std::string& go_name, const std::string& go_text,
                      const std::string& back_name, const std::string& back_text) {
    auto* panel = add_card(screen, name, {80, 400, 560, 470}, title);
    add_text(*panel, "Text", text, {30, 100, 500, 200}, 30);
    auto* go = add_button(*panel, go_name, go_text, {30, 330, 240, 104});
    auto* back = add_button(*panel, back_name, back_text, {290, 330, 240, 104});
    style::as_off(*back);
    // Hidden from the start; show_only() brings it up when its question is due.
    panel->set_visible(false);
    return {panel, go, back};
}

}  // namespace

Cloud_UI::Cloud_UI(orvik::Game& game) : Screen("Cloud_UI", "UI/Cloud_UI"), game_(game) {
    auto* bg = make_child<Backdrop>("dark_bg", style::shade);
    bg->tapped.connect(*this, "_on_background_tapped", [this] { _on_background_tapped(); });

    auto* card = add_card(*this, "Panel", {60, 300, 600, 680}, "Cloud save");
    add_picture(*card, "Cloud", "☁️", {240, 96, 120, 110});
    add_text(*card, "Text",
             "Keep a copy of your farm in the cloud, and bring it back on this or another device.",
             {30, 210, 540, 110}, 30);
    auto* save = add_button(*card, "Save", "Save", {30, 340, 260, 110}, "⬆️");
    save->pressed.connect(*this, "_on_Save_pressed", [this] { _on_Save_pressed(); });
    auto* load = add_button(*card, "Load", "Load", {310, 340, 260, 110}, "⬇️");
    style::as_info(*load);
    load->pressed.connect(*this, "_on_Load_pressed", [this] { _on_Load_pressed(); });
    add_text(*card, "Note", "The goods in your shop and the current quest's progress stay on this device.",
             {30, 462, 540, 80}, 24, NOTE);
    auto* close_button = add_button(*card, "Close", "Close", {150, 560, 300, 96});
    style::as_close(*close_button);
    // Shares the backdrop's handler, so the button and a tap outside both click and close the same
    // way.
    close_button->pressed.connect(*this, "_on_background_tapped", [this] { _on_background_tapped(); });

    auto save_q = add_question(*this, "Save_sure", "Save to the cloud?",
                               "The copy in the cloud is replaced by your farm as it is now.",
                               "Save_Confirmed", "Save", "Save_sure_close", "Cancel");
    save_sure_ = save_q.panel;
    save_q.go->pressed.connect(*this, "_on_Save_Confirmed_pressed", [this] { _on_Save_Confirmed_pressed(); });
    save_q.back->pressed.connect(*this, "_on_Save_sure_close", [this] { _on_Save_sure_close(); });

    auto load_q = add_question(*this, "Load_sure", "Load from the cloud?",
                               "Your farm on this device is replaced by the copy in the cloud.",
                               "Load_confirmed", "Load", "Load_closed", "Cancel");
    load_sure_ = load_q.panel;
    load_q.go->pressed.connect(*this, "_on_Load_confirmed_pressed", [this] { _on_Load_confirmed_pressed(); });
    load_q.back->pressed.connect(*this, "_on_Load_closed", [this] { _on_Load_closed(); });

    // The second question of a load. Its go button is the one that starts the load; the first
    // question's go button only leads here.
    auto sure_q = add_question(*this, "Load_sure2", "Are you sure?",
                               "What you did on this device since that save is replaced (a backup is kept). "
                               "The game then starts again.",
                               "Ok_Ok_load", "Yes, load", "Load_sure2_close", "Cancel");
    load_sure2_ = sure_q.panel;
    sure_q.go->pressed.connect(*this, "_on_Ok_Ok_load", [this] { _on_Ok_Ok_load(); });
    sure_q.back->pressed.connect(*this, "_on_Load_sure2_close", [this] { _on_Load_sure2_close(); });

    auto sign_q = add_question(*this, "Sign_in_plz", "Not signed in",
                               "Sign in to Play Games to save your farm in the cloud or to load it.",
                               "Sign_in", "Sign in", "Sign_in_close", "Close");
    sign_in_plz_ = sign_q.panel;
    sign_q.go->pressed.connect(*this, "_on_Sign_in", [this] { _on_Sign_in(); });
    sign_q.back->pressed.connect(*this, "_on_Sign_in_close", [this] { _on_Sign_in_close(); });
}

void Cloud_UI::click() {
    game_.SoundManager->play_click_sound();
}

// Exactly the panel passed in becomes visible: show_only(load_sure2_) hides load_sure_ in the same
// pass. nullptr matches none of the four, since the constructor has set them all, so every
// question closes and the card returns.
void Cloud_UI::show_only(engine::Panel* panel) {
    for (engine::Panel* p : {save_sure_, load_sure_, load_sure2_, sign_in_plz_}) p->set_visible(p == panel);
    // The screen's own card steps back while a question is asked over it.
    if (engine::Node* card = find_child("Panel")) card->set_visible(panel == nullptr);
}

void Cloud_UI::_on_Save_pressed() {
    click();
    // The sign-in state is asked at each press, so a player who has signed in since the last try
    // now gets the confirmation.
    show_only(game_.GpgManager->GPG_is_signed_in() ? save_sure_ : sign_in_plz_);
}

void Cloud_UI::_on_Save_Confirmed_pressed() {
    click();
    // The save is only requested here: the handler reads no result and closes the screen straight
    // after.
    game_.SaveLoadManager->save_to_cloud_GPG();
    close();
}

void Cloud_UI::_on_Save_sure_close() {
    click();
    show_only(nullptr);
}

void Cloud_UI::_on_Load_pressed() {
    click();
    // The same gate as for saving, but it opens the first of the two load questions.
    show_only(game_.GpgManager->GPG_is_signed_in() ? load_sure_ : sign_in_plz_);
}

void Cloud_UI::_on_Load_confirmed_pressed() {
    click();
    // Nothing is loaded yet; this swaps the first question for the second.
    show_only(load_sure2_);
}

void Cloud_UI::_on_Load_closed() {
    click();
    show_only(nullptr);
}

void Cloud_UI::_on_Ok_Ok_load() {
    click();
    // Reached only from the second question's go button. As with saving, no result is read before
    // the screen closes.
    game_.GpgManager->GPG_Load_from_cloud();
    close();
}

void Cloud_UI::_on_Load_sure2_close() {
    click();
    show_only(nullptr);
}

void Cloud_UI::_on_Sign_in() {
    click();
    game_.GpgManager->GPG_sign_in();
    // Goes back to the main card, not on to the save or load that led here: that request is not
    // remembered, so the player presses Save or Load again.
    show_only(nullptr);
}

void Cloud_UI::_on_Sign_in_close() {
    click();
    show_only(nullptr);
}

void Cloud_UI::_on_background_tapped() {
    click();
    close();
}

// Steps back one level per call and reports the key as handled either way. With load_sure2_ open,
// the first Escape returns to the main card, not to the first load question, and the next one
// closes the screen.
bool Cloud_UI::cancel() {
    // At most one of these is visible, so the first one found is the one to close.
    for (engine::Panel* p : {save_sure_, load_sure_, load_sure2_, sign_in_plz_})
        if (p->visible()) {
            click();
            show_only(nullptr);
            return true;
        }
    // This handler plays the click itself, which is why only the branch above calls click().
    _on_background_tapped();
    return true;
}

// The template path is derived from the name: "Game_failed_to_save" becomes
// "UI/Game_failed_to_save", the key it is registered under below. Renaming a message means
// changing both.
CloudMessage::CloudMessage(orvik::Game& game, const std::string& name, const std::string& title,
                           const std::string& glyph, const std::string& text)
    : Screen(name, "UI/" + name), game_(game) {
    auto* bg = make_child<Backdrop>("dark_bg", style::shade);
    bg->tapped.connect(*this, "_on_close_pressed", [this] { _on_close_pressed(); });
    auto* card = add_card(*this, "Panel", {80, 420, 560, 440}, title);
    add_picture(*card, "Picture", glyph, {220, 96, 120, 110});
    add_text(*card, "Text", text, {30, 210, 500, 100}, 30);
    auto* ok = add_button(*card, "OK", "OK", {130, 320, 300, 96});
    ok->pressed.connect(*this, "_on_close_pressed", [this] { _on_close_pressed(); });
}

void CloudMessage::_on_close_pressed() {
    game_.SoundManager->play_click_sound();
    close();
}

// The subclasses add only their name and texts, so each can be built from the game alone.
Failed_to_load_from_cloud::Failed_to_load_from_cloud(orvik::Game& game)
    : CloudMessage(game, "Failed_to_load_from_cloud", "Not loaded", "⚠️",
                   "The copy in the cloud could not be loaded. Nothing on this device has changed.") {}

Game_succesefully_saved::Game_succesefully_saved(orvik::Game& game)
    : CloudMessage(game, "Game_succesefully_saved", "Saved", "☁️", "Your farm is saved in the cloud.") {}

Game_failed_to_save::Game_failed_to_save(orvik::Game& game)
    : CloudMessage(game, "Game_failed_to_save", "Not saved", "⚠️",
                   "Your farm could not be saved to the cloud. Please try again later.") {}

// The game is accepted to match the other screens' constructors but is not used. The backdrop's
// tap is left unconnected and the card has no button, so touching the screen does nothing.
Restart_game_UI::Restart_game_UI(orvik::Game&) : Screen("Restart_game_UI", "UI/Restart_game_UI") {
    // Opaque: the world behind it is standing still and is not the one the next start shows.
    make_child<Backdrop>("dark_bg", engine::Color{40, 34, 26, 255});
    auto* card = add_card(*this, "Panel", {60, 400, 600, 480}, "Farm loaded");
    add_picture(*card, "Picture", "🔄", {240, 100, 120, 110});
    add_text(*card, "Text", "Your farm has been loaded from the cloud.", {30, 220, 540, 70}, 32);
    add_text(*card, "Restart", "Close the game and start it again to play on.", {30, 300, 540, 110}, 32,
             engine::Color{46, 110, 36, 255});
}

}  // namespace UI

#include "UI/Achievement_unlocked.h"
#include "UI/GPG_question.h"

namespace UI {

// For the screens defined above, the keys repeat the paths their constructors pass to Screen; keep
// the two in step.
void register_cloud_templates(orvik::TemplateRegistry& registry) {
    registry.set_template<Cloud_UI>("UI/Cloud_UI");
    registry.set_template<GPG_question>("UI/GPG_question");
    registry.set_template<Failed_to_load_from_cloud>("UI/Failed_to_load_from_cloud");
    registry.set_template<Game_succesefully_saved>("UI/Game_succesefully_saved");
    registry.set_template<Game_failed_to_save>("UI/Game_failed_to_save");
    registry.set_template<Restart_game_UI>("UI/Restart_game_UI");
    registry.set_template<Achievement_unlocked>("UI/Achievement_unlocked");
}

}  // namespace UI
