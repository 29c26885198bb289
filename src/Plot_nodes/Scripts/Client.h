#pragma once
#include <string>

#include "engine/Animation.h"
#include "engine/Node.h"

namespace orvik {
class Game;
}

namespace orvik::Plot_nodes::Scripts {

// The quest client of one shop. It walks in along its path when a quest comes, waits at the
// counter with a sign over its head (the quest in progress, or met), and walks away when the
// quest is handed in.
class Client : public engine::Node {
public:
    // `from` is where it comes from, `to` where it stands; both local to the shop.
    Client(Game& game, engine::Vec2 from, engine::Vec2 to);

    static constexpr float SIZE = 72;
    std::string figure = "🧑‍🌾";
    std::string quest_in_progr = "📜";
    std::string quest_completed = "✅";

    void walk_in();
    void iddle();
    void walk_out();
    void sign_in_progress();
    void sign_completed();
    void hide_sign();

    // At the shop or on its way there or back.
    bool present() const { return present_; }
    bool sign_shown() const { return sign_shown_; }
    const std::string& sign() const { return sign_; }
    engine::AnimationPlayer* moves() const { return moves_; }

    void ready() override;
    void draw(engine::Canvas& canvas) override;
    std::string display_text() const override { return present_ ? figure : std::string(); }

private:
    void show_sign(const std::string& image);

    Game& game_;
    engine::Vec2 from_, to_;
    float along_ = 0;  // 0 at `from`, 1 at `to`
    float step_ = 0;   // the up and down of walking
    float sign_bob_ = 0;
    bool present_ = false;
    bool leaving_ = false;
    bool sign_shown_ = false;
    std::string sign_;
    engine::AnimationPlayer* moves_ = nullptr;
    engine::AnimationPlayer* sign_player_ = nullptr;
};

}  // namespace orvik::Plot_nodes::Scripts
