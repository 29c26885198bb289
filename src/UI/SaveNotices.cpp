/*
 * Tells the player about trouble with saving in two ways. Save_warning is a lasting strip that
 * polls the save manager's failure text and shows or hides itself to match. Save_restored is a
 * screen with a fixed text, closed by its button, its backdrop or Escape. add_save_notices() puts
 * both on the screen layer.
 */
#include "UI/SaveNotices.h"

#include "Managers/Game.h"
#include "Managers/GameBackups.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/SoundManager.h"
#include "UI/Layers.h"
#include "UI/Style.h"

namespace UI {

namespace {

constexpr engine::Color WARNING_FILL{178, 52, 38, 240};
constexpr engine::Color WARNING_BORDER{110, 28, 20, 255};

}  // namespace

Save_warning::Save_warning(orvik::Game& game) : Control("Save_warning", {BOX.w, BOX.h}), game_(game) {
    // Over the zones and their menus, under every screen, as the head-up display is.
    set_layer(layers::HUD);
    position = {BOX.x, BOX.y};
    auto* strip = make_child<engine::Panel>("Strip", size(), WARNING_FILL);
    strip->border_color = WARNING_BORDER;
    strip->border_width = 3;
    // The text is 28 narrower than the box and starts 14 in, so 404 of the 432 are left for words,
    // with equal margins.
    text_ = make_child<TextBlock>("Text", "", engine::Vec2{BOX.w - 28, BOX.h}, FONT_SIZE,
                                  engine::theme::text_light);
    text_->position = {14, 0};
    set_visible(false);
}

// An empty reason means saving works and hides the strip. Otherwise the text is set again on each
// call, so a changed reason shows at once.
void Save_warning::process(double) {
    const std::string& why = game_.SaveLoadManager->save_failure();
    if (why.empty()) {
        if (visible()) set_visible(false);
        return;
    }
    text_->set_text(TEXT + why);
    if (!visible()) set_visible(true);
}

Save_restored::Save_restored(orvik::Game& game, const std::string& text)
    : Screen("Save_restored", "UI/Save_restored"), game_(game) {
    auto* bg = make_child<Backdrop>("dark_bg", style::shade);
    bg->tapped.connect(*this, "_on_close_pressed", [this] { _on_close_pressed(); });
    auto* card = add_card(*this, "Panel", {60, 380, 600, 520}, "Your saved game");
    add_picture(*card, "Picture", "🛟", {240, 90, 120, 110});
    text_ = card->make_child<TextBlock>("Text", text, engine::Vec2{540, 190}, 30, engine::theme::text_dark);
    text_->position = {30, 210};
    auto* ok = add_button(*card, "OK", "OK", {150, 410, 300, 90});
    ok->pressed.connect(*this, "_on_close_pressed", [this] { _on_close_pressed(); });
}

void Save_restored::_on_close_pressed() {
    game_.SoundManager->play_click_sound();
    close();
}

void add_save_notices(orvik::Game& game, engine::Node& screen_layer) {
    // The search by name keeps a repeated call from stacking a second strip.
    if (!screen_layer.find_child("Save_warning")) screen_layer.make_child<Save_warning>(game);
    const std::string notice = game.backups().take_start_notice();
    if (!notice.empty()) screen_layer.make_child<Save_restored>(game, notice);
}

}  // namespace UI
