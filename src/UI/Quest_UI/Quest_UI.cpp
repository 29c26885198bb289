/*
 * Shows the current quest as a card with one row for each item still to bring, and the crop it
 * pays. init makes the rows from the quest; each row later asks the quest manager again for its
 * amount and removes itself when nothing is left. process watches the rows and puts the hint to
 * hand the quest in where they stood once none remain. The quest manager's current_quest_resource
 * is the shared state, and it may be empty.
 */
#include "UI/Quest_UI/Quest_UI.h"

#include "Managers/Game.h"
#include "Managers/ItemsDatabase.h"
#include "Managers/PlantDatabase.h"
#include "Managers/QuestManager.h"
#include "Managers/UiPrefabs.h"
#include "UI/Style.h"
#include "UI/Tutorial/ScreenTips.h"
#include "UI/Widgets.h"

namespace UI::Quest_UI {

namespace {
constexpr engine::Color TEXT = engine::theme::text_dark;
constexpr float ROW_W = 520;
constexpr float ROW_H = 100;
constexpr float ROW_STEP = 112;
// The card has room for three: 256 + 3 * 112 = 592, just above the reward panel at 610.
constexpr std::size_t MOST_ROWS = 3;
}  // namespace

Item_button::Item_button(orvik::Game& game) : Button("Item_button", "", {ROW_W, ROW_H}), game_(game) {
    normal_look = {style::section_fill, TEXT, engine::theme::panel_border};
    pressed_look = {engine::theme::panel_border, engine::theme::text_light, engine::theme::panel_border};
    // The amount reads with its picture, not alone in the middle of the row.
    text_align = engine::HAlign::Left;
    pressed.connect(*this, "update_caption", [this] { update_caption(); });
}

void Item_button::init(const std::pair<std::string, int>& item) {
    item_id_ = item.first;
    const orvik::Item_class* record = game_.ItemsDatabase->get_item_by_id(item_id_);
    set_glyph(record ? record->sprite : "❓");
    show(item.second);
}

// An amount of 0 or less queues the row for deletion, which init and Quest_UI::process both look
// for.
void Item_button::show(int amount) {
    if (amount <= 0) {
        queue_free();
        return;
    }
    set_text(" x" + std::to_string(amount));
}

// With no quest, or an item the quest has no amount for, the amount counts as 0 and the row goes.
void Item_button::update_caption() {
    const auto& quest = game_.QuestManager->current_quest_resource;
    show(quest ? quest->wanted(item_id_).value_or(0) : 0);
}

Quest_UI::Quest_UI(orvik::Game& game) : Screen("Quest_UI", "UI/Quest_UI/Quest_UI"), game_(game) {
    // A tap on the backdrop and the close control run the same handler.
    auto* bg = make_child<Backdrop>("TextureRect", style::shade);
    bg->tapped.connect(*this, "_on_TextureRect_gui_input", [this] { _on_TextureRect_gui_input(); });
    auto* card = add_card(*this, "Panel", {60, 250, 600, 800}, "Quest");
    auto* close = add_button(*card, "Close_Button", "", {492, 4, 100, 96}, "✖️");
    style::as_close(*close);
    close->pressed.connect(*this, "_on_TextureRect_gui_input", [this] { _on_TextureRect_gui_input(); });
    add_picture(*card, "Client", "🧑‍🌾", {30, 100, 120, 120});
    card->make_child<TextBlock>(
            "Ask", "Could you bring me these? All you harvest or make from now on counts, and you keep it.",
            engine::Vec2{400, 130}, 28, TEXT)
        ->position = {170, 108};  // under the close control's corner
    rows_ = card->make_child<engine::Control>("Items", engine::Vec2{ROW_W, MOST_ROWS * ROW_STEP});
    rows_->position = {40, 256};
    done_ = add_label(*card, "Done_hint", "All there! Tap any shop to hand it in.", {40, 256, ROW_W, ROW_H},
                      30, engine::Color{46, 110, 36, 255});
    done_->set_visible(false);
    auto* reward = card->make_child<engine::Panel>("Reward", engine::Vec2{ROW_W, 150}, style::section_fill);
    reward->position = {40, 610};
    reward->border_width = 0;
    add_label(*reward, "caption", "Reward: a new crop", {20, 0, 300, 150}, 32, TEXT)->h_align =
        engine::HAlign::Left;
    reward_ = add_picture(*reward, "reward_picture", "", {360, 15, 120, 120});
}

void Quest_UI::init() {
    const auto& quest = game_.QuestManager->current_quest_resource;
    if (!quest) return;
    float y = 0;
    for (const auto& item : quest->items_needed) {
        auto row = game_.UiPrefabs->instance_as<Item_button>("quest_button");
        if (!row) continue;
        row->init(item);
        if (row->is_queued_for_deletion()) continue;  // nothing left of it to bring
        row->position = {0, y};
        // Advanced only for rows that are kept, so an item already brought leaves no gap in the
        // list.
        y += ROW_STEP;
        // Must come before add_child: once row is moved from, it can no longer be dereferenced.
        game_.QuestManager->connect_Update_UI_quant(*row);
        rows_->add_child(std::move(row));
    }
    const orvik::plant_resource* plant = game_.PlantDatabase->get_plant_by_id(quest->reward);
    reward_->set_glyph(plant ? plant->product_sprite : "❓");
}

void Quest_UI::ready() {
    Tutorial::add_quest_tip(game_, *this);
    game_.QuestManager->connect_signal_to_quest_UI(*this);
}

void Quest_UI::process(double) {
    bool any = false;
    // A row that called queue_free can still be among the children, so queued rows count as gone
    // and the hint need not wait for their removal.
    for (const auto& child : rows_->children()) any = any || !child->is_queued_for_deletion();
    done_->set_visible(!any);
}

}  // namespace UI::Quest_UI
