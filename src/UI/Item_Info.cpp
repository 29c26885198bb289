/*
 * Shows the title, description and picture of one booster on a card over a dark backdrop. The
 * constructor puts up a general card with empty texts; init() looks the id up among the token
 * texts and fills it in. The close button and cancel() click as they close, a tap on the backdrop
 * closes silently.
 */
#include "UI/Item_Info.h"

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/SoundManager.h"
#include "UI/Style.h"
#include "UI/Widgets.h"

namespace UI {

Item_Info::Item_Info(orvik::Game& game) : Screen("Item_Info", "UI/Shop_UI/Item_Info"), game_(game) {
    auto* bg = make_child<Backdrop>("dark_bg", style::shade);
    bg->tapped.connect(*this, "_on_dark_bg_gui_input", [this] { _on_dark_bg_gui_input(); });
    auto* card = add_card(*this, "Panel", {60, 380, 600, 520}, "Booster");
    icon_ = add_picture(*card, "Item_Icon", "🎁", {240, 100, 120, 120});
    name_ = add_label(*card, "Item_name", "", {30, 230, 540, 64}, 40, engine::theme::text_dark);
    description_ = card->make_child<TextBlock>("Item_description", "", engine::Vec2{540, 100}, 30,
                                               engine::theme::text_dark);
    description_->position = {30, 296};
    auto* close = add_button(*card, "Close_button", "Close", {180, 404, 240, 96});
    style::as_close(*close);
    close->pressed.connect(*this, "_on_Close_button_pressed", [this] { _on_Close_button_pressed(); });
}

void Item_Info::init(const std::string& info_id) {
    const TokenInfo* info = token_info(info_id);
    // An unknown id leaves the gift picture and, on a new screen, the empty name and description.
    if (!info) return;  // the template's own content stays
    name_->set_text(info->title);
    description_->set_text(info->description);
    const std::string id = info->id;
    // At most one test is expected to match; with no match the icon keeps the glyph it had.
    if (id == orvik::Global::ID_INFO_TOKEN_BUILD) icon_->set_glyph(icon_token_build);
    if (id == orvik::Global::ID_INFO_TOKEN_TRAVEL) icon_->set_glyph(icon_token_travel);
    if (id == orvik::Global::ID_INFO_TOKEN_PROD_DOUBLE) icon_->set_glyph(icon_token_prod_double);
    if (id == orvik::Global::ID_INFO_TOKEN_PROD_SPEED) icon_->set_glyph(icon_token_prod_speed);
    if (id == orvik::Global::ID_INFO_TOKEN_MONEY) icon_->set_glyph(icon_token_money);
}

void Item_Info::_on_Close_button_pressed() {
    game_.SoundManager->play_click_sound();
    close();
}

void Item_Info::_on_dark_bg_gui_input() {
    close();
}

}  // namespace UI
