/*
 * Runs the reward chest: taps rock it harder and harder until it opens, then three pieces of loot
 * are drawn, credited, saved and shown. `phase` counts the taps and picks the animation, and the
 * end of "opened" calls generate_loot(), the step that pays. The screen refuses to close until
 * close_allowed() has run, which takes a timer started only after the loot is saved. From then on
 * a tap on the chest or the background, or the back key, closes it.
 */
#include "UI/Ad_UI/Chest_rew_interactive.h"

#include <cmath>

#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/InventoryManager.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/SoundManager.h"
#include "UI/ScreenTexts.h"
#include "UI/Style.h"
#include "UI/Widgets.h"

namespace UI::Ad_UI {

namespace Chests = orvik::Chests;

namespace {
constexpr engine::Color TEXT = engine::theme::text_light;
constexpr float CHEST = 300;
constexpr engine::Vec2 CHEST_CENTRE{360, 560};
constexpr float ITEMS_TOP = 790;
constexpr float ITEM_GAP = 60;

// The chest rocks, a little harder with every tap.
void rock(engine::Button& chest, double t, float strength) {
    // Three full swings while t goes from 0 to 1, fading out through (1 - t). With strength 10 the
    // first peak, at t = 1/12, is about 9.2 to the side; at t = 1 the chest is back in its centre.
    const float dx = static_cast<float>(std::sin(t * 6.2831853 * 3) * (1.0 - t) * strength);
    chest.position = {CHEST_CENTRE.x - CHEST / 2 + dx, CHEST_CENTRE.y - CHEST / 2};
}
}  // namespace

Loot_item::Loot_item(std::string name, std::function<void()> appeared)
    : Control(std::move(name), {SIDE, SIDE + 60}) {
    picture_ = make_child<engine::Picture>("Picture", "", engine::Vec2{SIDE, SIDE});
    quant_ = make_child<engine::Label>("quant", "", engine::Vec2{SIDE, 56});
    quant_->position = {0, SIDE + 4};
    quant_->set_font_size(40);
    quant_->set_color(TEXT);
    caption_ = make_child<engine::Label>("caption", "", engine::Vec2{SIDE + 40, 40});
    caption_->position = {-20, SIDE + 60};
    caption_->set_font_size(28);
    caption_->set_color(engine::Color{255, 214, 90, 255});
    anim_ = make_child<engine::AnimationPlayer>("AnimationPlayer");
    engine::Picture* pic = picture_;
    // Pops up from nothing, a little past its size, and settles.
    anim_->add(
        "appear", APPEAR_SECONDS,
        [pic](double t) {
            // Grows to 1.2 times the size at t = 0.7, then shrinks to exactly 1 at t = 1, so the
            // change to "iddle" makes no jump. At t = 0.35 it is 0.6 of the size.
            const double grow = t < 0.7 ? t / 0.7 * 1.2 : 1.2 - (t - 0.7) / 0.3 * 0.2;
            const float side = static_cast<float>(SIDE * grow);
            pic->set_size({side, side});
            // Half the difference keeps the picture centred in the item; it goes negative while
            // the picture is larger than SIDE.
            pic->position = {(SIDE - side) / 2, (SIDE - side) / 2};
        },
        std::move(appeared));
    // At rest: the picture at its size. A still pose keeps an idle screen from redrawing.
    anim_->add("iddle", 0.01, [pic](double) {
        pic->set_size({SIDE, SIDE});
        pic->position = {0, 0};
    });
    // Stays hidden until generate_loot() has filled all three items.
    set_visible(false);
}

void Loot_item::show(const std::string& glyph, const std::string& caption, long long amount) {
    picture_->set_glyph(glyph);
    quant_->set_text("x" + std::to_string(amount));
    caption_->set_text(caption);
}

Chest_rew_interactive::Chest_rew_interactive(orvik::Game& game)
    : Screen("Chest_rew_interactive", "UI/Ad_UI/Chest_rew_interactive"), game_(game) {
    auto* bg = make_child<Backdrop>("TextureRect", style::shade);
    bg->tapped.connect(*this, "_on_background_tapped", [this] { _on_background_tapped(); });
    // A dark stage of its own, so the loot reads clearly over a busy field.
    auto* stage = make_child<engine::Panel>("Stage", engine::Vec2{640, 1000}, engine::Color{58, 40, 26, 235});
    stage->position = {40, 190};
    stage->border_color = style::gold_border;
    stage->border_width = 4;

    daily_ = add_label(*this, "Daily_reward2", "Your daily chest!", {60, 250, 600, 80}, 52,
                       engine::Color{255, 214, 90, 255});
    daily_->set_visible(false);
    free_title_ = add_label(*this, "Free_title", "Your free chest!", {60, 250, 600, 80}, 52,
                            engine::Color{255, 214, 90, 255});

    chest_ = add_button(*this, "Chest", "",
                        {CHEST_CENTRE.x - CHEST / 2, CHEST_CENTRE.y - CHEST / 2, CHEST, CHEST}, "🧰");
    // Clear fill and border in both looks, so only the glyph is seen and pressing shows no button
    // frame.
    chest_->normal_look = chest_->pressed_look = {engine::Color{0, 0, 0, 0}, TEXT, engine::Color{0, 0, 0, 0}};
    chest_->pressed.connect(*this, "_on_chest_pressed", [this] { _on_chest_pressed(); });

    hint_ = add_label(*this, "Hint", "Tap the chest to open it!", {60, 760, 600, 70}, 40, TEXT);
    hint_->set_visible(false);
    close_hint_ = add_label(*this, "Close_hint", "Tap to close", {60, 1100, 600, 60}, 36,
                            engine::Color{230, 220, 200, 255});
    close_hint_->set_visible(false);

    const float row = 3 * Loot_item::SIDE + 2 * ITEM_GAP;
    for (int n = 1; n <= 3; ++n) {
        // Picks the method item n calls once its "appear" has run. The lambda below keeps the
        // pointer by value, since the loop's variable is gone by then.
        void (Chest_rew_interactive::*to_iddle)() = n == 1   ? &Chest_rew_interactive::Change_anim_to_iddle_1
                                                    : n == 2 ? &Chest_rew_interactive::Change_anim_to_iddle_2
                                                             : &Chest_rew_interactive::Change_anim_to_iddle_3;
        auto* it =
            make_child<Loot_item>("Item" + std::to_string(n), [this, to_iddle] { (this->*to_iddle)(); });
        // Centres the row of three: the first item starts after half of the leftover width, and
        // each next one is SIDE + ITEM_GAP further right.
        it->position = {(engine::LOGICAL_WIDTH - row) / 2 + (n - 1) * (Loot_item::SIDE + ITEM_GAP),
                        ITEMS_TOP};
        // Items are numbered from 1 in their names and in generate_item(), but from 0 in this
        // array.
        items_[static_cast<std::size_t>(n - 1)] = it;
    }

    chest_anim_ = make_child<engine::AnimationPlayer>("AnimationPlayer");
    engine::Button* c = chest_;
    chest_anim_->add("iddle", 0.01, [c](double) { rock(*c, 1.0, 0); });
    chest_anim_->add("phase_1", PHASE_SECONDS, [c](double t) { rock(*c, t, 10); });
    chest_anim_->add("phase_2", PHASE_SECONDS, [c](double t) { rock(*c, t, 18); });
    chest_anim_->add("phase_3", PHASE_SECONDS, [c](double t) { rock(*c, t, 28); });
    // The lid flies open: the chest swells and turns into a burst, and the loot comes.
    chest_anim_->add(
        "opened", OPENED_SECONDS,
        [c](double t) {
            // Swells from 300 to 375; the position is worked out again from the side, so the chest
            // grows around its centre.
            const float side = static_cast<float>(CHEST * (1.0 + 0.25 * t));
            c->set_size({side, side});
            c->position = {CHEST_CENTRE.x - side / 2, CHEST_CENTRE.y - side / 2};
            if (t > 0.5) c->set_glyph("🎉");
        },
        [this] { generate_loot(); });

    hint_anim_ = hint_->make_child<engine::AnimationPlayer>("AnimationPlayer");
    engine::Label* h = hint_;
    hint_anim_->add("iddle", 0.01, [h](double) { h->set_visible(true); });

    // The two timers belong to different stages: ready() starts this one, and generate_loot()
    // starts the closing one.
    hint_timer_ = make_child<engine::Timer>("Hint_timer", HINT_SECONDS, false);
    hint_timer_->timeout.connect(*this, "_on_hint_timer", [this] { _on_hint_timer(); });
    close_timer_ = make_child<engine::Timer>("Close_timer", CLOSE_SECONDS, false);
    close_timer_->timeout.connect(*this, "close_allowed", [this] { close_allowed(); });
}

// Puts the screen back to its untouched state, with no taps counted, closing refused, and hints
// and loot hidden, before the wait for the hint begins.
void Chest_rew_interactive::ready() {
    phase = 0;
    allow_to_close = false;
    hint_->set_visible(false);
    close_hint_->set_visible(false);
    for (Loot_item* it : items_) {
        it->animation()->stop();
        it->set_visible(false);
    }
    rock(*chest_, 1.0, 0);  // the first frame of "iddle", not running
    hint_timer_->start();
}

// Both titles stand in the same place, so one must be hidden when the other is shown. Only the
// heading changes; the loot is drawn the same way.
void Chest_rew_interactive::daily_reward_show() {
    free_title_->set_visible(false);
    daily_->set_visible(true);
}

void Chest_rew_interactive::_on_hint_timer() {
    // One hint is enough, so the timer ends here; a first tap on the chest stops it earlier.
    hint_timer_->stop();
    hint_anim_->play("iddle");
}

void Chest_rew_interactive::_on_chest_pressed() {
    // Before the loot is in, a press only moves the phase on. Afterwards change_chest_phase()
    // returns at once and the press closes the screen. The press that opens the chest cannot also
    // close it, as allow_to_close is still false then.
    change_chest_phase();
    if (allow_to_close) close();
}

void Chest_rew_interactive::_on_background_tapped() {
    // Only the chest opens it; once the loot is in, a tap anywhere closes it.
    if (allow_to_close) close();
}

bool Chest_rew_interactive::cancel() {
    // Leaving early would drop the screen before generate_loot() has paid, so the back key is
    // reported as not handled.
    if (!allow_to_close) return false;
    close();
    return true;
}

void Chest_rew_interactive::change_chest_phase() {
    // Must stop every tap after the opening one: the default case would play "opened" again, and
    // its end pays out the loot.
    if (phase > LAST_PHASE) return;
    orvik::SoundManager& sound = *game_.SoundManager;
    switch (phase) {
        case 0:
            sound.play_chest_tap_sound();
            chest_anim_->play("phase_1");
            // The player has found the chest: the hint goes for good.
            hint_timer_->stop();
            // Stopped before the label is hidden, because "iddle" makes the label visible and
            // could undo the next line.
            hint_anim_->stop();
            hint_->set_visible(false);
            break;
        case 1:
            sound.play_chest_tap_sound();
            chest_anim_->play("phase_2");
            break;
        case 2:
            sound.play_chest_tap_sound();
            chest_anim_->play("phase_3");
            break;
        default:
            sound.play_chest_open_sound();
            chest_anim_->play("opened");
            break;
    }
    // Counted on the tap, not at the end of the animation, so quick taps move on without waiting
    // for the rocking to finish. Phases 0, 1 and 2 rock the chest and 3 opens it.
    phase += 1;
}

// Draws one piece of loot for the player's level and credits it before it is shown, so the reward
// does not depend on the animations that follow.
orvik::Chests::LootItem Chest_rew_interactive::generate_item(int number) {
    orvik::InventoryManager& inventory = *game_.InventoryManager;
    const Chests::LootItem loot =
        Chests::generate_item([&inventory](int lo, int hi) { return inventory.random_quant(lo, hi); },
                              game_.Global->player_data.level);
    write_item_by_id(loot.id, loot.amount);
    item(number).show(get_item_texture_by_id(loot.id), get_item_name_by_id(loot.id), loot.amount);
    return loot;
}

void Chest_rew_interactive::write_item_by_id(const std::string& id, long long amount) {
    orvik::Global& g = *game_.Global;
    if (Chests::is_money(id)) {
        long long silver = 0, gold = 0, gems = 0;
        // Splits the amount into the three currencies, so give_money() gets them in one call
        // whichever of them the id stands for.
        Chests::money_amounts(id, amount, silver, gold, gems);
        g.give_money(silver, gold, gems);
    } else if (const auto have = g.tokens_quant.get(id)) {
        // The token's new total is written, not the gain: 2 in stock and 3 drawn gives 5. An id
        // that tokens_quant does not hold is left uncredited.
        g.tokens_quant.set(id, *have + amount);
    }
}

namespace {
struct LootLook {
    const char* id;
    const char* glyph;
    const char* name;
};
// The HUD's currencies and the build menu's boosters, so the player knows them again.
constexpr LootLook LOOKS[] = {
    {Chests::ID_MONEY_SILVER, style::glyph_silver, "Silver"},
    {Chests::ID_MONEY_GOLD, style::glyph_gold, "Gold"},
    {Chests::ID_MONEY_GEMS, style::glyph_gems, "Gems"},
    {Chests::ID_TOKEN_TRAVEL, icon_token_travel, "Travel"},
    {Chests::ID_TOKEN_DOUBLE_PROD, icon_token_prod_double, "Harvest x2"},
    {Chests::ID_TOKEN_SPEED_PROD, icon_token_prod_speed, "Speed"},
    {Chests::ID_TOKEN_BUILD, icon_token_build, "Build"},
    {Chests::ID_TOKEN_DOUBLE_MONEY, icon_token_money, "Money x2"},
};
const LootLook& look_of(const std::string& id) {
    for (const LootLook& l : LOOKS)
        if (id == l.id) return l;
    // An id without a row is shown as silver, so a new kind of loot needs its own row above to be
    // shown correctly.
    return LOOKS[0];
}
}  // namespace

const char* Chest_rew_interactive::get_item_texture_by_id(const std::string& id) {
    return look_of(id).glyph;
}

const char* Chest_rew_interactive::get_item_name_by_id(const std::string& id) {
    return look_of(id).name;
}

void Chest_rew_interactive::generate_loot() {
    // All three are credited in memory first, so the single save below holds them together.
    for (int n = 1; n <= 3; ++n) generate_item(n);
    // The chest is taken before the save, so the file never holds the loot with the chest
    // still waiting: a crash now cannot pay it twice.
    game_.Global->refuse_rewarded();
    game_.SaveLoadManager->Save_player_data();
    for (Loot_item* it : items_) {
        it->set_visible(true);
        it->animation()->play("appear");
    }
    close_timer_->start();
}

// Runs after the wait that follows the payout, so hurried taps on the chest do not close the
// screen before the loot can be seen.
void Chest_rew_interactive::close_allowed() {
    close_timer_->stop();
    allow_to_close = true;
    close_hint_->set_visible(true);
}

}  // namespace UI::Ad_UI
