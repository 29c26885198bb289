#include "Plot_nodes/Scripts/Client.h"

#include <cmath>
#include <numbers>

#include "Managers/Game.h"
#include "Managers/QuestManager.h"

namespace orvik::Plot_nodes::Scripts {

namespace {
constexpr double WALK_SECONDS = 2.0;
constexpr double SIGN_SECONDS = 1.2;
constexpr float SIGN = 52;

float wave(double t, double times) {
    return static_cast<float>(std::sin(t * times * 2 * std::numbers::pi));
}
}  // namespace

Client::Client(Game& game, engine::Vec2 from, engine::Vec2 to)
    : Node("Client_node"), game_(game), from_(from), to_(to), sign_(quest_in_progr) {
    moves_ = make_child<engine::AnimationPlayer>("AnimationPlayer");
    moves_->add("walk_in", WALK_SECONDS, [this](double t) {
        along_ = static_cast<float>(t);
        step_ = std::abs(wave(t, 4)) * 6;
    });
    // Standing still at the counter: an idle game draws nothing new.
    moves_->add("iddle", 0, [this](double) {
        along_ = 1;
        step_ = 0;
    });
    moves_->add(
        "walk_out", WALK_SECONDS,
        [this](double t) {
            along_ = static_cast<float>(1 - t);
            step_ = std::abs(wave(t, 4)) * 6;
        },
        [this] {
            present_ = false;
            leaving_ = false;
        });
    sign_player_ = make_child<engine::AnimationPlayer>("AnimationPlayer2");
    // The sign hops when it shows or changes, so the eye finds it, then rests.
    sign_player_->add("New Anim", SIGN_SECONDS,
                      [this](double t) { sign_bob_ = std::abs(wave(t, 1.5)) * 10; });
}

void Client::ready() {
    // Starts and stops the walk, so the client waits at the start of its path, away.
    moves_->play("walk_in");
    moves_->stop();
    game_.QuestManager->connect_to_client_signals(*this);
    if (game_.QuestManager->check_if_quest_sign_should_be_changed()) sign_completed();
}

void Client::walk_in() {
    present_ = true;
    leaving_ = false;
    show_sign(sign_);
    moves_->play("walk_in");
}

void Client::iddle() {
    present_ = true;
    leaving_ = false;
    show_sign(sign_);
    moves_->play("iddle");
}

void Client::walk_out() {
    leaving_ = true;
    hide_sign();
    // A client that is not here has nowhere to walk from.
    if (present_) moves_->play("walk_out");
}

void Client::show_sign(const std::string& image) {
    sign_ = image;
    // A client walking away, or not here at all, shows no sign; it keeps the picture for later.
    sign_shown_ = present_ && !leaving_;
    if (sign_shown_) sign_player_->play("New Anim");
    if (tree()) tree()->mark_dirty();
}

void Client::sign_in_progress() {
    show_sign(quest_in_progr);
}

void Client::sign_completed() {
    show_sign(quest_completed);
}

void Client::hide_sign() {
    sign_shown_ = false;
    if (tree()) tree()->mark_dirty();
}

void Client::draw(engine::Canvas& canvas) {
    if (!present_) return;
    const engine::Vec2 g = global_position();
    const engine::Vec2 at{g.x + from_.x + (to_.x - from_.x) * along_,
                          g.y + from_.y + (to_.y - from_.y) * along_ - step_};
    canvas.fill_circle({at.x + SIZE / 2, at.y + SIZE - 4}, SIZE / 3, {40, 30, 20, 70});
    canvas.glyph(figure, {at.x, at.y, SIZE, SIZE});
    if (!sign_shown_) return;
    // A speech bubble over the head, bobbing so the eye finds it.
    const engine::Rect bubble{at.x + SIZE / 2 - SIGN / 2 - 6, at.y - SIGN - 14 - sign_bob_, SIGN + 12,
                              SIGN + 8};
    canvas.fill_rounded_rect(bubble, 14, {255, 252, 240, 245});
    canvas.stroke_rect(bubble, 2, {110, 72, 38, 255});
    canvas.glyph(sign_, {bubble.x + 6, bubble.y + 4, SIGN, SIGN});
}

}  // namespace orvik::Plot_nodes::Scripts
