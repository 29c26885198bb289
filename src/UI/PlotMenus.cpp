/*
 * Builds the three menus that stand over a plot and carries out what their buttons ask.
 * Constructors make the controls; the setters then fill in zone, plot and price, and a change of
 * price ends in fit_board, because a price row may grow and the board must follow it. The handlers
 * work from the stored zone, plot and price: buying hands the price to the zone, while a fence
 * upgrade takes the money here first. The handlers of the owned plot's menu close all plot menus
 * before opening another screen or the build menus again.
 */
#include "UI/PlotMenus.h"

#include <algorithm>

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/SoundManager.h"
#include "Managers/Tutorial.h"
#include "Managers/WorldObjects.h"
#include "Managers/ZoneManager.h"
#include "UI/Layers.h"
#include "UI/ScreenOpeners.h"
#include "UI/TapHint.h"
#include "UI/Widgets.h"
#include "engine/Log.h"

namespace UI {

using namespace menu_parts;

namespace {
constexpr float PLOT = orvik::PlotObject::SIZE;
// The plot menu is a little wider than its plot and stops short of the next row's menus.
constexpr float MENU_W = 220;
constexpr float PAD = 4;
// (220 - 12) / 2 = 104: two controls side by side with three pads fill the menu's width exactly.
constexpr float HALF_W = (MENU_W - 3 * PAD) / 2;
constexpr float MENU_X = (PLOT - MENU_W) / 2;
constexpr float MENU_TOP = -8;
constexpr float BUY_W = 200;
}  // namespace

// ---- level_needed_for_plot ----

level_needed_for_plot::level_needed_for_plot(orvik::Game& game)
    : PlotMenu(game, "level_needed_for_plot", "UI/level_needed_for_plot") {
    // Over the plot's own level pill, under its lock.
    auto* board = add_board(*this, "Board", {10, 84, PLOT - 20, 54});
    board->blocks_taps = false;  // a sign: nothing to press, the plot keeps its taps
    label_ = add_label(*board, "Label", "", {4, 0, PLOT - 28, 54}, 30, engine::theme::text_dark);
}

void level_needed_for_plot::init(int lvl) {
    label_->set_text("lvl." + std::to_string(lvl));
}

// ---- buy_plot_ui ----

buy_plot_ui::buy_plot_ui(orvik::Game& game) : PlotMenu(game, "buy_plot_ui", "UI/buy_plot_ui") {
    // Made with no height; fit_board sets the height and y once the price row and button exist.
    board_ = add_board(*this, "Board", {(PLOT - BUY_W) / 2, 0, BUY_W, 0});
    price_ = board_->make_child<PriceRow>("Price", engine::Vec2{BUY_W - 12, 48});
    price_->position = {6, 8};
    buy_ = add_button(*board_, "Buy_Button", "Buy", {6, 0, BUY_W - 12, THUMB}, "🔨");
    buy_->pressed.connect(*this, "_on_buy_button_pressed", [this] { _on_buy_button_pressed(); });
    fit_board();
}

// A one-line price is 48 high, so the button stands at 8 + 48 + 6 = 62 and the board is 62 + 96 +
// 6 = 164 high. Three pills in a column make the row 88 and the board 204.
void buy_plot_ui::fit_board() {
    // The price takes the lines it needs, the buy control goes under it.
    buy_->position.y = 8 + price_->size().y + 6;
    const float h = buy_->position.y + THUMB + 6;
    board_->set_size({BUY_W, h});
    // On the plot's middle; a tall one starts where the plot menus do, clear of the next row's.
    board_->position.y = std::max(MENU_TOP, (PLOT - h) / 2);
}

// The value is stored first because check_for_availability compares the balance with it, and the
// amounts are set before fit_board because that measures the row.
void buy_plot_ui::set_price(long long a_silver, long long a_gold, long long a_gems) {
    price_value_ = {a_silver, a_gold, a_gems};
    price_->set_amounts(a_silver, a_gold, a_gems, "FREE");
    fit_board();
    check_for_availability();
}

void buy_plot_ui::check_for_availability() {
    buy_->set_disabled(
        !game_.Global->do_we_have_enough_money(price_value_.silver, price_value_.gold, price_value_.gems));
}

void buy_plot_ui::_on_buy_button_pressed() {
    // The funds are checked here, not taken. The zone call below still reads zone_id_ and plot_id_
    // after destroy_self, so closing must not free this menu at once; the handlers of
    // ocuppied_plot depend on the same.
    const orvik::Price p = price_value_;
    if (game_.Global->do_we_have_enough_money(p.silver, p.gold, p.gems)) {
        game_.Global->tutorial.on(orvik::TutorialEvent::PlotBought);
        game_.SoundManager->play_build_sound();
        destroy_self();
    }
    // The zone refuses a purchase it cannot be paid for, so this runs in every case.
    game_.zone_manager(zone_id_).buy_plot_with_ID(plot_id_, p.silver, p.gold, p.gems);
}

// ---- ocuppied_plot ----

ocuppied_plot::ocuppied_plot(orvik::Game& game) : PlotMenu(game, "ocuppied_plot", "UI/ocuppied_plot") {
    board_ = add_board(*this, "Board", {MENU_X, MENU_TOP, MENU_W, 3 * PAD + 2 * THUMB});

    plant_section_ = board_->make_child<engine::Control>("Plant_section", engine::Vec2{HALF_W, THUMB});
    plant_section_->position = {PAD, PAD};
    add_icon_button(*plant_section_, "Plant_Button", "🌱", "Plant", {0, 0, HALF_W, THUMB})
        ->pressed.connect(*this, "_on_plant_button_pressed", [this] { _on_plant_button_pressed(); });
    // In the control's top corner, clear of its label.
    add_picture(*plant_section_, "tut_plant_pointer", "👈", {HALF_W - 46, 0, 46, 46})
        ->set_visible(game.Global->tutorial.shows(orvik::TutorialMark::PlotPlantPointer));

    // Takes the same place as Plant_section, so just one of the two may be visible; a new menu
    // starts out as for an empty plot until set_occupation switches them.
    sell_section_ = board_->make_child<engine::Control>("Sell_section", engine::Vec2{HALF_W, THUMB});
    sell_section_->position = {PAD, PAD};
    sell_ = add_icon_button(*sell_section_, "Sell_Button", "🌱", "Dig up", {0, 0, HALF_W, THUMB});
    style::as_close(*sell_);
    sell_->pressed.connect(*this, "_on_sell_button_pressed", [this] { _on_sell_button_pressed(); });
    sell_section_->set_visible(false);

    auto* assign =
        add_icon_button(*board_, "Assign_Button", "👷", "Worker", {2 * PAD + HALF_W, PAD, HALF_W, THUMB});
    as_assign(*assign);
    assign->pressed.connect(*this, "_on_assign_button_pressed", [this] { _on_assign_button_pressed(); });

    upgrade_block_ =
        board_->make_child<engine::Control>("Upgrade_block", engine::Vec2{MENU_W - 2 * PAD, THUMB});
    upgrade_block_->position = {PAD, 2 * PAD + THUMB};
    upgrade_ =
        add_price_button(*upgrade_block_, "Upgrade_Button", "Fence ⬆", {0, 0, MENU_W - 2 * PAD, THUMB});
    as_upgrade(*upgrade_.button);
    upgrade_.button->pressed.connect(*this, "_on_upgrade_button_pressed",
                                     [this] { _on_upgrade_button_pressed(); });
    upgrade_block_->set_visible(false);
    fit_board();
}

// From level 2 on no price is looked up and the fence row goes away without a log line; a price
// missing below level 2 hides it too, but is logged. The reset matters at level 2, where nothing
// new is assigned and the last price would otherwise stay on offer.
void ocuppied_plot::set_upgr_cost(int fence_level) {
    upgrade_price_.reset();
    if (fence_level < 2) upgrade_price_ = game_.Global->upgrade_cost("plot", zone_id_, fence_level);
    if (fence_level < 2 && !upgrade_price_)
        engine::log_line(std::string("ocuppied_plot: no fence price for zone ") + orvik::zone_word(zone_id_) +
                         " at level " + std::to_string(fence_level));
    if (upgrade_price_) {
        upgrade_.price->set_amounts(upgrade_price_->silver, upgrade_price_->gold, upgrade_price_->gems);
        fit_price_button(upgrade_);
        // fit_board measures the block, not the button inside it, so the block must take on the
        // button's fitted size.
        upgrade_block_->set_size(upgrade_.button->size());
    }
    upgrade_block_->set_visible(upgrade_price_.has_value());
    fit_board();
}

void ocuppied_plot::set_occupation(bool oc) {
    plant_section_->set_visible(!oc);
    sell_section_->set_visible(oc);
}

void ocuppied_plot::set_crop_texture(const std::string& texture) {
    if (texture.empty()) return;
    // Found by the name add_icon_button gives its picture; with another name the starting glyph
    // would stay and nothing would report it.
    if (auto* pic = dynamic_cast<engine::Picture*>(sell_->find_child("Picture"))) pic->set_glyph(texture);
}

void ocuppied_plot::fit_board() {
    // With a fence row of 96 the board is 12 + 96 + 96 = 204 high, without it 8 + 96 = 104.
    const float h = upgrade_block_->visible() ? 3 * PAD + THUMB + upgrade_block_->size().y : 2 * PAD + THUMB;
    board_->set_size({MENU_W, h});
    // Without the fence row the menu sits on the plot's middle.
    board_->position.y = upgrade_block_->visible() ? MENU_TOP : (PLOT - h) / 2;
}

void ocuppied_plot::_on_sell_button_pressed() {
    game_.SoundManager->play_click_sound();
    close_all_UI_for_plots(game_);
    game_.Global->sell_crop(zone_id_, plot_id_);
}

void ocuppied_plot::_on_plant_button_pressed() {
    game_.SoundManager->play_click_sound();
    game_.Global->tutorial.on(orvik::TutorialEvent::PlotPlantPressed);
    close_all_UI_for_plots(game_);
    open_plant_menu(game_, zone_id_, plot_id_);
}

void ocuppied_plot::_on_assign_button_pressed() {
    game_.SoundManager->play_click_sound();
    close_all_UI_for_plots(game_);
    open_assign_UI(game_, zone_id_, plot_id_);
}

void ocuppied_plot::_on_upgrade_button_pressed() {
    // The block is hidden while there is no price, but this handler is public and can be called
    // directly.
    if (!upgrade_price_) return;
    const orvik::Price p = *upgrade_price_;
    // This is the payment itself, so it comes before the upgrade; on false the plot is left as it
    // was and the menus stay open.
    if (!game_.Global->take_money(p.silver, p.gold, p.gems)) {
        // The deny sound has played; the button says why too.
        TapHint::show(*upgrade_.button, TapHint::NOT_ENOUGH_MONEY, upgrade_.button->size().x,
                      layers::ZONE_MENUS);
        return;
    }
    game_.SoundManager->play_build_sound();
    game_.zone_manager(zone_id_).upgrade_plot_by_ID(plot_id_);
    // Closed and opened again only after the upgrade, so the new menus are made for the upgraded
    // plot.
    close_all_UI_for_plots(game_);
    open_build_menu_for_each_plot(game_);
}

}  // namespace UI
