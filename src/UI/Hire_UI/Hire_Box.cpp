/*
 * Shows one worker's state from the roster and turns presses into changes of it. The constructor
 * builds the controls for both the hired and the for-hire case; init() then looks the worker up by
 * zone and id and chooses which of them show. The hire and upgrade handlers look it up again, take
 * the money, change the roster and call init() once more, so the display follows the record
 * instead of a copy kept here. init() has to come before any press, since the lookups use the zone
 * it stores.
 */
#include "UI/Hire_UI/Hire_Box.h"

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/SoundManager.h"
#include "Managers/Tutorial.h"
#include "Managers/WorkersManager.h"
#include "Managers/ZoneManager.h"
#include "UI/Hire_UI/Hire_UI.h"
#include "UI/Hire_UI/PostPicture.h"
#include "UI/ScreenOpeners.h"
#include "UI/Style.h"
#include "UI/Widgets.h"

namespace UI {

using namespace menu_parts;

namespace {
constexpr float PAD = 8;
constexpr float PORTRAIT = 100;
constexpr float ROW_Y = 160;  // the post, or the hire control of a worker for hire
constexpr float ACTION_Y = 258;
constexpr engine::Color TEXT = engine::theme::text_dark;
constexpr engine::Color LOCKED_FILL{60, 44, 30, 215};
constexpr const char* FOR_HIRE = "👤";
}  // namespace

Hire_Box::Hire_Box(orvik::Game& game, std::string name, int id)
    : Panel(std::move(name), {WIDTH, HEIGHT}, BOARD_FILL), worker_id(id), game_(game) {
    border_color = BOARD_BORDER;
    border_width = 3;
    corner_radius = 16;
    blocks_taps = true;

    name_label_ = add_label(*this, "Name", "", {PAD, 6, WIDTH - 2 * PAD, 40}, 28, TEXT);
    portrait_ = add_picture(*this, "Portrait", "", {PAD, 50, PORTRAIT, PORTRAIT});
    // Ends one PAD short of the right edge: x is 100 + 16 = 116 and the width 214 - 100 - 24 = 90,
    // which reaches 206 of 214.
    level_label_ = add_label(*this, "Level_label", "",
                             {PORTRAIT + 2 * PAD, 76, WIDTH - PORTRAIT - 3 * PAD, 48}, 32, TEXT);
    max_marker_ = add_picture(*this, "Max_marker", "⭐", {PORTRAIT + 2 * PAD + 22, 34, 44, 44});

    place_area_ = make_child<engine::Control>("Place", engine::Vec2{WIDTH - 2 * PAD, THUMB});
    place_area_->position = {PAD, ROW_Y};
    auto* frame =
        place_area_->make_child<engine::Panel>("Frame", engine::Vec2{THUMB, THUMB}, style::section_fill);
    frame->border_width = 0;
    place_picture_ = add_picture(*frame, "Picture", "", {18, 4, 60, 60});
    place_caption_ = add_label(*frame, "Caption", "", {2, 62, THUMB - 4, 30}, 22, TEXT);
    assign_ = add_icon_button(*place_area_, "Assign_Button", "📍", "Post",
                              {THUMB + 6, 0, WIDTH - 2 * PAD - THUMB - 6, THUMB});
    as_assign(*assign_);
    assign_->pressed.connect(*this, "_on_assign_button_pressed", [this] { _on_assign_button_pressed(); });

    hire_ = add_price_button(*this, "Hire_Button", "Hire", {PAD, ACTION_Y, WIDTH - 2 * PAD, THUMB});
    hire_.button->pressed.connect(*this, "_on_hire_button_pressed", [this] { _on_hire_button_pressed(); });
    // Takes the same rectangle as the hire control, which works because init() shows at most one
    // of the two.
    upgrade_ = add_price_button(*this, "Upgrade_Button", "Upgrade", {PAD, ACTION_Y, WIDTH - 2 * PAD, THUMB});
    as_upgrade(*upgrade_.button);
    upgrade_.button->pressed.connect(*this, "_on_upgrade_button_pressed",
                                     [this] { _on_upgrade_button_pressed(); });

    // Over everything else of the box, taking its taps.
    locked_ = make_child<engine::Panel>("Locked_panel", engine::Vec2{WIDTH, HEIGHT}, LOCKED_FILL);
    locked_->border_width = 0;
    locked_->corner_radius = 16;
    locked_->blocks_taps = true;
    locked_->z_index = 10;
    add_picture(*locked_, "Lock", "🔒", {(WIDTH - 96) / 2, 96, 96, 96});
    locked_label_ =
        add_label(*locked_, "Label", "", {PAD, 196, WIDTH - 2 * PAD, 56}, 36, engine::theme::text_light);
}

// Looked up on every call instead of being kept, and null when the lookup finds no such worker, so
// callers test it first.
const orvik::c_worker* Hire_Box::record() const {
    return game_.WorkersManager->get_worker_by_id(zone_, worker_id);
}

// A missing record counts as locked. Otherwise the required level must be above the player's: with
// level_req 5, a player at level 4 finds the box locked and one at level 5 does not.
bool Hire_Box::locked() const {
    const orvik::c_worker* w = record();
    return !w || w->level_req > game_.Global->player_data.level;
}

void Hire_Box::init(orvik::Zone z_ID) {
    zone_ = z_ID;
    const orvik::c_worker* w = record();
    // A box without a worker is hidden and keeps its old contents, as nothing below runs for it.
    set_visible(w != nullptr);
    if (!w) return;
    name_label_->set_text(w->name);

    const PostPicture post = post_picture(game_.zone_manager(zone_).get_plot_id_for_worker(worker_id));
    place_picture_->set_glyph(post.glyph);
    place_caption_->set_text(post.caption);
    // Holds for a hired worker; the for-hire case replaces this glyph further down, so that step
    // has to stay after this one.
    portrait_->set_glyph(w->look(w->level));

    const bool is_locked = locked();
    locked_->set_visible(is_locked);
    locked_label_->set_text("Lvl." + std::to_string(w->level_req));

    const bool top = w->level >= orvik::WorkersManager::max_level;
    max_marker_->set_visible(top);
    if (top) {
        level_label_->set_text("MAX");
    } else {
        level_label_->set_text("lvl." + std::to_string(w->level));
        const orvik::Price p = w->price();
        // Both buttons get the same price, whichever of them ends up visible. At the top level the
        // amounts are left alone, because both buttons are hidden then.
        for (PriceButton* b : {&hire_, &upgrade_}) {
            b->price->set_amounts(p.silver, p.gold, p.gems, "FREE");
            fit_price_button(*b);
        }
    }

    // A worker for hire shows its price and the hire control; a hired one its face, level and post.
    const bool hired = w->available;
    level_label_->set_visible(hired);
    place_area_->set_visible(hired);
    if (!hired) portrait_->set_glyph(FOR_HIRE);
    hire_.button->set_visible(!hired && !top);
    upgrade_.button->set_visible(hired && !top);
    // What lies under the locked panel cannot be pressed either.
    for (engine::Button* b : {hire_.button, upgrade_.button, assign_}) b->set_disabled(is_locked);
}

void Hire_Box::_on_hire_button_pressed() {
    game_.SoundManager->play_click_sound();
    const orvik::c_worker* w = record();
    // After a hire init() hides this button, so the visibility test keeps a second press from
    // paying again for the same worker.
    if (!w || !hire_.button->is_visible_in_tree() || locked()) return;
    const orvik::Price p = w->price();
    if (!game_.Global->take_money(p.silver, p.gold, p.gems)) return;  // the deny sound has played
    // The tutorial takes the event before the signal goes out, so the screen's handler already
    // sees the new step when it asks which pointer to show.
    if (game_.Global->tutorial.on(orvik::TutorialEvent::WorkerHired)) check_for_tutorial_proceed.emit();
    game_.WorkersManager->hire_worker(zone_, worker_id);
    init(zone_);
}

void Hire_Box::_on_upgrade_button_pressed() {
    game_.SoundManager->play_click_sound();
    const orvik::c_worker* w = record();
    if (!w || locked()) return;
    const orvik::Price p = w->price();
    // Visibility is tested before take_money(), so a hidden button, as at the top level, charges
    // nothing. A refused payment skips the level-up too, but the posting below still runs.
    if (upgrade_.button->is_visible_in_tree() && game_.Global->take_money(p.silver, p.gold, p.gems)) {
        game_.WorkersManager->levelup_worker(zone_, worker_id);
        init(zone_);
    }
    // Posted again whether or not it was paid: the post's work takes the level it has now. The
    // box's own zone, which is the one on screen unless the zone changed under the open screen.
    if (auto place = game_.zone_manager(zone_).get_plot_id_for_worker(worker_id))
        game_.WorkersManager->assign_worker(worker_id, zone_, *place);
}

void Hire_Box::_on_assign_button_pressed() {
    if (locked()) return;
    game_.Global->tutorial.on(orvik::TutorialEvent::WorkerPlaceChosen);
    game_.SoundManager->play_click_sound();
    // The screen gives way to the zone, where the assign buttons stand.
    for (engine::Node* n = parent(); n; n = n->parent())
        if (auto* screen = dynamic_cast<Hire_UI*>(n)) screen->close();
    // worker_id and game_ are read after the screen was told to close, so close() must not destroy
    // this box on the spot.
    open_assign_menu_for_each_plot(game_, worker_id);
}

}  // namespace UI
