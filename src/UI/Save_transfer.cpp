/*
 * Moves a whole game between machines through one file in the transfer store. Export turns the
 * game into text and writes it there; import reads that text and has it checked and staged in the
 * game's own file store. Each step reports in the message box under the buttons. After a staged
 * import the buttons vanish, and cancel() no longer closes the screen.
 */
#include "UI/Save_transfer.h"

#include "Managers/Game.h"
#include "Managers/SaveExport.h"
#include "Managers/SoundManager.h"
#include "UI/Layers.h"
#include "UI/Style.h"

namespace UI {

namespace se = orvik::save_export;

namespace {
constexpr engine::Color TEXT = engine::theme::text_dark;
}  // namespace

Save_transfer::Save_transfer(orvik::Game& game) : Screen("Save_transfer", "UI/Save_transfer"), game_(game) {
    set_layer(layers::SCREENS);
    // This backdrop has no tap handler, so a tap beside the card does not close the screen; the
    // close button or Escape does.
    make_child<Backdrop>("dark_bg", style::shade);
    auto* card = add_card(*this, "Panel", {40, 260, 640, 760}, "Save file");
    close_ = add_button(*card, "Close_Button", "", {534, 4, 100, 96}, "✖️");
    close_->pressed.connect(*this, "_on_close_pressed", [this] { _on_close_pressed(); });
    card->make_child<TextBlock>("Text",
                                "Carry your game to another machine: export writes all of it to one file, "
                                "import plays the one found there instead of this game, which is kept as a "
                                "backup.",
                                engine::Vec2{580, 170}, 28, TEXT)
        ->position = {30, 110};
    const std::string& place = game_.services().transfer_place;
    card->make_child<TextBlock>("Place", "The file: " + place, engine::Vec2{580, 90}, 26,
                                engine::Color{46, 110, 36, 255})
        ->position = {30, 290};
    export_ = add_button(*card, "Export_Button", "Export", {30, 400, 280, 110}, "📤");
    export_->pressed.connect(*this, "_on_export_pressed", [this] { _on_export_pressed(); });
    import_ = add_button(*card, "Import_Button", "Import", {330, 400, 280, 110}, "📥");
    style::as_info(*import_);
    import_->pressed.connect(*this, "_on_import_pressed", [this] { _on_import_pressed(); });
    message_ = card->make_child<TextBlock>("Message", "", engine::Vec2{580, 200}, 26, TEXT);
    message_->position = {30, 530};
}

void Save_transfer::show(const std::string& message) {
    message_->set_text(message);
}

void Save_transfer::_on_export_pressed() {
    engine::FileStore* transfer = game_.services().transfer;
    // Without a transfer store the button does nothing, not even the click sound.
    if (!transfer) return;
    game_.SoundManager->play_click_sound();
    const std::string text = se::export_game(game_, "");
    // A failed write ends here with the deny sound, so the success message below appears only
    // after the write reported success.
    if (!transfer->write(se::EXPORT_FILE, text, true)) {
        game_.SoundManager->play_deny_sound();
        show("The file could not be written to " + game_.services().transfer_place + ".");
        return;
    }
    show("Your whole game is in " + game_.services().transfer_place +
         ". Copy that file to the other machine and import it there.");
}

void Save_transfer::_on_import_pressed() {
    engine::FileStore* transfer = game_.services().transfer;
    if (!transfer) return;
    game_.SoundManager->play_click_sound();
    const auto text = transfer->read(se::EXPORT_FILE);
    // An empty result from the read is reported as a missing file, and nothing is staged.
    if (!text) {
        game_.SoundManager->play_deny_sound();
        show("There is no save file at " + game_.services().transfer_place +
             ". Put the exported file there first.");
        return;
    }
    const se::Outcome staged = se::stage_import(*game_.services().files, *text, game_.services());
    // A refused import leaves the buttons in place and import_waiting_ false, so the player can
    // try again or close; the reason shown comes from stage_import().
    if (!staged.ok) {
        game_.SoundManager->play_deny_sound();
        show(staged.message);
        return;
    }
    // From here on cancel() keeps the screen open.
    import_waiting_ = true;
    for (engine::Button* b : {export_, import_, close_}) b->set_visible(false);
    // The message moves up from 530 to 400, the row the hidden buttons occupied.
    message_->position.y = 400;
    show(
        "The save file is checked and ready. Close Orvik and start it again to play it. What happens "
        "here until then is not kept.");
}

void Save_transfer::_on_close_pressed() {
    game_.SoundManager->play_click_sound();
    close();
}

bool Save_transfer::cancel() {
    // Once an import waits, there is nothing left to play here: the screen stays.
    if (!import_waiting_) _on_close_pressed();
    // True is returned even when the screen stays, so Escape still counts as handled.
    return true;
}

}  // namespace UI
