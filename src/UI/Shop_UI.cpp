/*
 * Shows one zone's unsold stacks as boxes and sends the marked ones away on the zone's cart. The
 * constructor builds the controls, init picks the zone and fills the rows, and ready connects the
 * signals and refreshes what depends on the game. init has to come before ready, which reads the
 * cart of zoneID, and that field starts as FARM. Marks live in the boxes, so totals and button
 * states are worked out from them again after a change. A sale does not repair the rows: it closes
 * the screen and opens a fresh one.
 */
#include "UI/Shop_UI.h"

#include <algorithm>

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/InventoryManager.h"
#include "Managers/QuestManager.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/SoundManager.h"
#include "Managers/Tutorial.h"
#include "Managers/UiPrefabs.h"
#include "Managers/ZoneManager.h"
#include "UI/ScreenOpeners.h"
#include "UI/Style.h"
#include "UI/Tutorial/ScreenTips.h"
#include "UI/Widgets.h"
#include "UI/shop_box.h"

namespace UI {

namespace {

constexpr float CARD_W = 660;
constexpr float INNER_X = 32;
constexpr float INNER_W = 596;
// Four boxes leave three gaps, so a full row ends exactly at the right edge of INNER_W.
constexpr float GAP = (INNER_W - Shop_UI::ROWS * shop_box::SIZE) / (Shop_UI::ROWS - 1);
constexpr float ROWS_TOP = 212;
constexpr float ROW_STEP = shop_box::SIZE + 16;
// From here down the layout is a chain: a change to shop_box::SIZE or BOX_ROWS moves the income
// panel, the cart panels and the card's height along with it.
constexpr float INCOME_TOP = ROWS_TOP + Shop_UI::BOX_ROWS * ROW_STEP;
constexpr float CART_TOP = INCOME_TOP + 100;
// Holds two buttons of 96 with 16 between them, 208 in all.
constexpr float CART_H = 210;
constexpr engine::Color TEXT = engine::theme::text_dark;
constexpr engine::Color COVER{60, 44, 30, 200};
constexpr const char* GLYPHS[3] = {style::glyph_silver, style::glyph_gold, style::glyph_gems};
constexpr const char* LINE_NAMES[3] = {"silver", "gold", "gems"};

}  // namespace

// Builds the parts that are the same for every zone. Vehicle, travel caption and row covers get
// their real values in init.
Shop_UI::Shop_UI(orvik::Game& game) : Screen("Shop_UI", "UI/Shop_UI"), game_(game) {
    auto* bg = make_child<Backdrop>("TextureRect", style::shade);
    bg->tapped.connect(*this, "_on_TextureRect_gui_input", [this] { _on_TextureRect_gui_input(); });
    card_ = add_card(*this, "Panel", {30, 150, CARD_W, CART_TOP + CART_H + 20}, "Shop");
    // Found by its path inside the card. The cast gives null for a node of another type, so init
    // tests the pointer before use.
    title_ = dynamic_cast<engine::Label*>(card_->get_node("Title_bar/Title"));
    auto* close = add_button(*card_, "Close_Button", "", {CARD_W - 108, 4, 100, 96}, "✖️");
    style::as_close(*close);
    close->pressed.connect(*this, "_on_TextureRect_gui_input", [this] { _on_TextureRect_gui_input(); });

    client_button_ = add_button(*card_, "Client_button", "Quest", {INNER_X, 100, 290, 96}, "🧑‍🌾");
    style::as_gold(*client_button_);
    client_button_->pressed.connect(*this, "_on_Client_button_pressed",
                                    [this] { _on_Client_button_pressed(); });
    client_anim_ = client_button_->make_child<engine::AnimationPlayer>("New Anim");
    Tutorial::add_quest_pointer(game, *client_button_);
    engine::Button* cb = client_button_;
    // Lifts the button in an arc: y is 100 at t = 0, 94 at t = 0.5 and 100 again at t = 1, so one
    // run joins the next without a jump. The captured pointer is good for as long as the player
    // lives, because the player is the button's own child.
    client_anim_->add(
        "New Anim", 1.0, [cb](double t) { cb->position.y = 100 - static_cast<float>(6 * t * (1 - t) * 4); },
        {}, true);
    select_all_ =
        add_button(*card_, "Select_all_Button", "Select all", {INNER_X + 306, 100, 290, 96}, "☑️");
    style::as_info(*select_all_);
    select_all_->pressed.connect(*this, "_on_Select_all_Button_pressed",
                                 [this] { _on_Select_all_Button_pressed(); });

    // All the rows are built with a cover, whatever the shop's level, because the zone is not
    // known yet. init then uncovers the open ones.
    for (int row = 0; row < BOX_ROWS; ++row) {
        auto* c = card_->make_child<engine::Control>("box_container" + std::to_string(row + 1),
                                                     engine::Vec2{INNER_W, shop_box::SIZE});
        c->position = {INNER_X, ROWS_TOP + static_cast<float>(row) * ROW_STEP};
        rows_[static_cast<std::size_t>(row)] = c;
        auto* cover = c->make_child<engine::Panel>("locked", engine::Vec2{INNER_W, shop_box::SIZE}, COVER);
        cover->border_width = 0;
        cover->blocks_taps = true;  // a row the shop has not opened takes no marks
        // Boxes join the row after its cover, so the cover needs a higher z_index to stay above
        // them.
        cover->z_index = 1;
        add_picture(*cover, "lock", "🔒", {24, 30, 80, 80});
        auto* hint = add_label(*cover, "hint", "Upgrade the shop in Build mode", {110, 30, 470, 80}, 30,
                               engine::theme::text_light);
        hint->h_align = engine::HAlign::Left;
        covers_[static_cast<std::size_t>(row)] = cover;
    }
    // Lives in the first row under this name, by which init and place_box find it again.
    auto* empty = add_label(*rows_[0], "Empty_hint", "Harvest goods to sell them here", {0, 0, INNER_W, 140},
                            30, engine::Color{120, 100, 80, 255});
    empty->set_visible(false);

    build_income_panel(*card_);
    build_cart_panels(*card_);
}

void Shop_UI::build_income_panel(engine::Node& card) {
    est_income_ =
        card.make_child<engine::Panel>("est_income", engine::Vec2{INNER_W, 84}, style::section_fill);
    est_income_->position = {INNER_X, INCOME_TOP};
    est_income_->border_width = 0;
    add_label(*est_income_, "caption", "You get:", {16, 0, 150, 84}, 30, TEXT)->h_align =
        engine::HAlign::Left;
    // Index 0 is silver, 1 gold and 2 gems, the order update_est_income uses for its sums. The
    // lines get no position here, since it depends on which of them are shown.
    for (std::size_t i = 0; i < 3; ++i) {
        auto* line = est_income_->make_child<engine::Control>(LINE_NAMES[i], engine::Vec2{140, 84});
        add_picture(*line, "icon", GLYPHS[i], {0, 18, 48, 48});
        auto* label = add_label(*line, "Label", "0", {52, 0, 88, 84}, 32, TEXT);
        label->h_align = engine::HAlign::Left;
        income_lines_[i] = line;
        income_labels_[i] = label;
    }
}

// Buttons_panel and Travel_panel fill the same rectangle. update_travel_appearence shows one and
// hides the other, so they never overlap on screen.
void Shop_UI::build_cart_panels(engine::Node& card) {
    buttons_panel_ = card.make_child<engine::Control>("Buttons_panel", engine::Vec2{INNER_W, CART_H});
    buttons_panel_->position = {INNER_X, CART_TOP};
    send_button_ =
        add_button(*buttons_panel_, "TextureButton", "Send marked goods", {0, 0, INNER_W, 96}, "🚚");
    send_button_->pressed.connect(*this, "_on_TextureButton_pressed",
                                  [this] { _on_TextureButton_pressed(); });
    auto_sell_ = add_button(*buttons_panel_, "Auto_sell", "", {0, 112, INNER_W, 96});
    add_picture(*auto_sell_, "icon", "🔁", {20, 14, 64, 64});
    auto_sell_->pressed.connect(*this, "_on_Auto_sell_pressed", [this] { _on_Auto_sell_pressed(); });
    // Both labels sit in the same place, and update_autosell_labels leaves one of them visible.
    l_on_ = add_label(*auto_sell_, "l_on", "Sell all when full: on", {110, 0, 470, 90}, 34,
                      engine::theme::text_light);
    l_off_ = add_label(*auto_sell_, "l_off", "Sell all when full: off", {110, 0, 470, 90}, 34,
                       engine::theme::text_light);

    auto* travel =
        card.make_child<engine::Panel>("Travel_panel", engine::Vec2{INNER_W, CART_H}, style::section_fill);
    travel->position = {INNER_X, CART_TOP};
    travel->border_width = 0;
    travel_panel_ = travel;
    travel_vehicle_ = add_picture(*travel, "vehicle", "🚚", {20, 30, 110, 110});
    travel_caption_ = add_label(*travel, "caption", "", {150, 16, 430, 50}, 34, TEXT);
    add_label(*travel, "money_hint", "The money comes with it", {150, 62, 430, 40}, 26,
              engine::Color{120, 100, 80, 255});
    travel_bar_ = travel->make_child<engine::ProgressBar>("ProgressBar", engine::Vec2{300, 40});
    travel_bar_->position = {150, 130};
    travel_time_ = add_label(*travel, "time", "", {460, 120, 120, 60}, 36, TEXT);
    travel_panel_->set_visible(false);
}

// Looked up by zoneID at each call rather than stored, so it follows the zone that init sets.
orvik::ZoneManager* Shop_UI::zone() const {
    return &game_.zone_manager(zoneID);
}

// Meant to run once for a screen: it adds boxes and advances count but removes nothing, so a
// second call would place the stacks again.
void Shop_UI::init(orvik::Zone zID) {
    zoneID = zID;
    const orvik::ZoneManager* z = zone();
    const orvik::ZoneFacts& facts = orvik::zone_facts(zID);
    if (title_) title_->set_text(std::string(facts.travel_title) + " shop");
    travel_vehicle_->set_glyph(facts.vehicle);
    travel_caption_->set_text(std::string("The ") + facts.vehicle_name + " is away");
    const int level = z ? z->shop_level : 0;
    // The rows match the shop's places: 4 at level 0, 8 at level 1, 12 at level 2.
    for (int row = 0; row < BOX_ROWS; ++row) covers_[static_cast<std::size_t>(row)]->set_visible(row > level);
    const auto& items = game_.InventoryManager->get_items();
    // A box is given the stack's index in the whole inventory, not its rank within the zone. If
    // this zone owns stacks 1 and 4, they take places 0 and 1 but keep positions 1 and 4.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]->item_reference && items[i]->item_reference->zone == zID) place_box(static_cast<int>(i));
    rows_[0]->find_child("Empty_hint")->set_visible(count == 0);
    show_send_button();
}

void Shop_UI::show_send_button() {
    // The button says what to do first while nothing is marked; it still answers a press.
    const bool marked = check_if_items_selected();
    send_button_->set_text(marked ? "Send marked goods" : "Tap goods to mark them");
    if (marked)
        send_button_->normal_look = {engine::theme::button_fill, engine::theme::text_light,
                                     engine::theme::button_border};
    else
        style::as_off(*send_button_);
}

// Puts one stack on the next free place. position is the inventory index, while count is the place
// on the screen, starting at 0.
void Shop_UI::place_box(int position) {
    auto box = game_.UiPrefabs->instance_as<shop_box>("shop_Box");
    // Without a box count stays as it was, so the next stack takes this place and no hole appears.
    if (!box) return;
    box->init(count, position, *this);
    const int row = count < ROWS ? 0 : count < 2 * ROWS ? 1 : 2;
    // Stacks past the last place (one harvest can overfill a shop) pile up on the last one.
    const int column = std::min(count - row * ROWS, ROWS - 1);
    // With 4 boxes a row, count 11 is the last regular place: row 2, column 3, pile 0. Count 13
    // keeps that row and column but has pile 24, so it sits 24 to the left and 24 higher, and the
    // boxes below still show at their edges.
    const float pile = static_cast<float>(std::max(0, count - row * ROWS - (ROWS - 1))) * 12;
    box->position = {static_cast<float>(column) * (shop_box::SIZE + GAP) - pile, -pile};
    rows_[static_cast<std::size_t>(row)]->add_child(std::move(box));
    ++count;
    rows_[0]->find_child("Empty_hint")->set_visible(false);
}

// Reads the boxes from the tree, so there is no second list to keep in step. The cast skips covers
// and the hint, and a box queued for deletion no longer counts although it is still a child.
std::vector<shop_box*> Shop_UI::boxes() const {
    std::vector<shop_box*> out;
    for (engine::Control* row : rows_)
        for (const auto& child : row->children())
            if (auto* box = dynamic_cast<shop_box*>(child.get()); box && !box->is_queued_for_deletion())
                out.push_back(box);
    return out;
}

void Shop_UI::ready() {
    // Can be null, so update_est_income tests it before use.
    sell_tip_ = Tutorial::add_sell_tip(game_, *this);
    // These signals keep an open shop current: the cart's trip, newly added stacks and a reopening
    // after autosell.
    game_.Global->connect_travel_UI_update(*this);
    game_.Global->connect_ShopUI_add_box_signal(*this);
    game_.Global->connect_reopen_shop_signal(*this);
    update_travel_appearence();
    auto_sell_->set_visible(true);
    update_autosell_labels();
    check_if_quest_available();
    est_income_->set_visible(false);
}

// Adds a box for a stack that arrives while the shop is open. An empty reference, a stack without
// an item and goods of another zone are ignored.
void Shop_UI::add_product_box(const orvik::StackRef& item_reference) {
    if (!item_reference || !item_reference->item_reference || item_reference->item_reference->zone != zoneID)
        return;
    for (const shop_box* box : boxes())
        if (box->prod == item_reference) return;  // already shown: one box per stack
    const auto& items = game_.InventoryManager->get_items();
    auto it = std::find(items.begin(), items.end(), item_reference);
    // A stack that is not in the inventory gets no box, as there is no position to give it.
    if (it != items.end()) place_box(static_cast<int>(it - items.begin()));
}

// Adds up price times quantity over the marked boxes, starting from zero each time, so clearing a
// mark needs no subtraction.
void Shop_UI::update_est_income() {
    est_silver = est_gold = est_gems = 0;
    for (const shop_box* box : boxes()) {
        if (!box->for_sell_flag || !box->prod || !box->item_ref) continue;
        // Taken as long long so that the products are not worked out in a narrower int.
        const long long q = box->prod->quantity;
        est_silver += box->item_ref->cost_silver * q;
        est_gold += box->item_ref->cost_gold * q;
        est_gems += box->item_ref->cost_gems * q;
    }
    const long long sums[3] = {est_silver, est_gold, est_gems};
    est_income_->set_visible(est_silver > 0 || est_gold > 0 || est_gems > 0);
    // Packs the visible lines to the left, after the caption. With no silver but some gold and
    // gems, gold stands at 170 and gems at 312.
    float x = 170;
    for (std::size_t i = 0; i < 3; ++i) {
        income_lines_[i]->set_visible(sums[i] > 0);
        income_labels_[i]->set_text(std::to_string(sums[i]));
        if (sums[i] <= 0) continue;
        income_lines_[i]->position = {x, 0};
        x += 142;
    }
    // The send button and the tutorial tip depend on the same marks, so they are refreshed here
    // and a change of marks needs this one call.
    show_send_button();
    if (sell_tip_) Tutorial::follow_marks(*sell_tip_, check_if_items_selected());
}

void Shop_UI::update_autosell_labels() {
    const bool on = game_.Global->get_autosell();
    l_on_->set_visible(on);
    l_off_->set_visible(!on);
    if (on)
        auto_sell_->normal_look = {engine::theme::button_fill, engine::theme::text_light,
                                   engine::theme::button_border};
    else
        style::as_off(*auto_sell_);
}

// A hidden button also has its animation stopped, and play starts it again when a client waits.
void Shop_UI::check_if_quest_available() {
    const bool waiting = game_.QuestManager->client_waiting();
    client_button_->set_visible(waiting);
    if (waiting)
        client_anim_->play("New Anim");
    else
        client_anim_->stop();
}

void Shop_UI::update_travel_appearence() {
    const orvik::ZoneManager* z = zone();
    const bool away = z && z->cart_away();
    travel_panel_->set_visible(away);
    buttons_panel_->set_visible(!away);
    // The bar and the time are left as they were, since their panel is now hidden.
    if (!away) return;
    const int length = game_.Global->get_current_travel_timer_max();
    travel_bar_->set_range(0, length);
    // The bar shows the time gone and the label the time left: a length of 60 with a timer of 45
    // puts the bar at 45 and formats 15.
    travel_bar_->set_value(z->travel_timer);
    travel_time_->set_text(orvik::Global::form_timer_string(length - z->travel_timer));
}

bool Shop_UI::check_if_items_selected() const {
    for (const shop_box* box : boxes())
        if (box->for_sell_flag) return true;
    return false;
}

void Shop_UI::_on_TextureButton_pressed() {
    game_.SoundManager->play_click_sound();
    game_.Global->get_travel_time();
    orvik::ZoneManager* z = zone();
    // With nothing marked the press ends here, before a cart is sent.
    if (!z || !check_if_items_selected()) return;
    z->send_cart();
    // This also closes the screen, yet the lines below still use its members, so close must not
    // destroy it at once.
    sell_shop_items();
    update_travel_appearence();
    z->after_sending();
    z->check_workers_on_command();
}

void Shop_UI::sell_shop_items() {
    game_.Global->tutorial.on(orvik::TutorialEvent::GoodsSent);
    orvik::ZoneManager* z = zone();
    if (!z) return;
    // Gathers the stacks themselves, so load_cart needs to know nothing of boxes.
    std::vector<orvik::StackRef> marked;
    for (const shop_box* box : boxes())
        if (box->for_sell_flag && box->prod) marked.push_back(box->prod);
    // Exactly the marked stacks go, at what they hold now; the unmarked ones stay.
    z->load_cart(marked);
    reopen();
}

void Shop_UI::reopen() {
    close();
    // The fresh screen comes once this one has gone, so it takes the same path.
    orvik::Game* game = &game_;
    // Captures the game pointer and the zone by value, not this, because the screen may be
    // destroyed before the call runs.
    game_.tree().call_deferred([game, zone = zoneID] { open_shop(*game, zone); });
}

void Shop_UI::_on_Select_all_Button_pressed() {
    game_.SoundManager->play_click_sound();
    // Each box flips: none marked marks all, all marked clears all, a mix swaps.
    for (shop_box* box : boxes()) box->check_all();
    // Runs after the last box has flipped, so the sums never show a half-changed set.
    update_est_income();
}

void Shop_UI::_on_Auto_sell_pressed() {
    game_.SoundManager->play_click_sound();
    game_.Global->toggle_autosell();
    update_autosell_labels();
    orvik::ZoneManager* z = zone();
    // The new setting is already stored at this point. A shop that is full now is dealt with at
    // once instead of waiting for the next harvest.
    if (z && game_.InventoryManager->check_if_shop_filled(zoneID)) {
        z->try_to_autosell();
        z->check_workers_on_command();
    }
    update_travel_appearence();
}

void Shop_UI::_on_Client_button_pressed() {
    game_.Global->tutorial.on(orvik::TutorialEvent::ClientButtonPressed);
    game_.SoundManager->play_click_sound();
    // The quest screen is opened while this one is still there, and close comes last.
    open_quest_UI(game_);
    game_.QuestManager->hide_quest_sign();
    close();
}

void Shop_UI::reopen_shop_on_autosell() {
    // A screen already on its way out has its successor queued or is not wanted any more. Without
    // this test the signal could open a second shop.
    if (!is_queued_for_deletion()) reopen();
}

// The backdrop, the close button and Escape all end here.
void Shop_UI::_on_TextureRect_gui_input() {
    close();
}

}  // namespace UI
