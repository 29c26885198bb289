#include "engine/Animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Node.h"

using engine::AnimationPlayer;
using engine::Ease;
using engine::SceneTree;
using engine::Tween;
using engine::Vec2;

namespace {
struct Animated : ::testing::Test {
    SceneTree tree;
    AnimationPlayer* player = nullptr;
    std::vector<std::string> journal;
    void SetUp() override {
        tree.start();
        player = tree.root().make_child<AnimationPlayer>();
    }
    void frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i) tree.process_frame(dt);
    }
};
}  // namespace

TEST_F(Animated, EndCallbackRunsOnceAtTheEnd) {
    double last_t = -1;
    player->add(
        "bump", 0.4, [&](double t) { last_t = t; }, [&] { journal.push_back("end bump"); });
    player->animation_finished.connect(tree.root(), "log",
                                       [&](std::string n) { journal.push_back("finished " + n); });
    ASSERT_TRUE(player->play("bump"));
    EXPECT_TRUE(player->is_playing());
    EXPECT_EQ(player->current(), "bump");
    EXPECT_TRUE(tree.take_animating()) << "a running animation keeps frames coming";

    frames(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_NEAR(last_t, 0.75, 1e-9);
    frames(1);
    EXPECT_EQ(last_t, 1.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"end bump", "finished bump"}));
    EXPECT_FALSE(player->is_playing());
    frames(5);
    EXPECT_EQ(journal.size(), 2u);
    tree.take_animating();
    frames(1);
    EXPECT_FALSE(tree.take_animating()) << "idle again: no more frames asked for";
}

TEST_F(Animated, EndMayStartTheNextAndALongFrameStillEnds) {
    player->add("appear", 0.5, {}, [&] {
        journal.push_back("end appear");
        player->play("iddle");
    });
    player->add("iddle", 1.0, {}, {}, /*loop=*/true);
    player->play("appear");
    tree.process_frame(10.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"end appear"}));
    EXPECT_EQ(player->current(), "iddle");
    EXPECT_TRUE(player->is_playing());
    frames(30);
    EXPECT_TRUE(player->is_playing()) << "a loop never ends by itself";
}

TEST_F(Animated, RestartingBeforeTheEndSkipsTheOldEnd) {
    int ends = 0;
    player->add("hidden", 0.3, {}, [&] { ++ends; });
    player->play("hidden");
    frames(2);
    player->play("hidden");
    frames(2);
    EXPECT_EQ(ends, 0);
    frames(2);
    EXPECT_EQ(ends, 1);
}

TEST_F(Animated, UnknownNameIsRefusedAndLogged) {
    engine::LogCapture log;
    EXPECT_FALSE(player->play("nope"));
    EXPECT_FALSE(player->is_playing());
    EXPECT_TRUE(log.contains("nope"));
}

TEST_F(Animated, TweenReachesItsEndAndFinishesOnce) {
    auto* tween = tree.root().make_child<Tween>();
    Vec2 pos{0, 0};
    float alpha = 0;
    int finished = 0;
    tween->animate(&pos, {0, 0}, {100, 200}, 0.5, Ease::OutQuad);
    tween->animate(&alpha, 1, 0, 0.2, Ease::Linear, /*delay=*/0.4);
    tween->on_finished = [&] { ++finished; };
    frames(3);
    EXPECT_GT(pos.x, 60.0f) << "eased out: most of the way early";
    EXPECT_LT(pos.x, 100.0f);
    EXPECT_EQ(alpha, 0.0f) << "delayed track has not started";
    frames(2);
    EXPECT_EQ(pos, (Vec2{100, 200}));
    EXPECT_EQ(finished, 0);
    frames(2);
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tween->is_active());
    frames(3);
    EXPECT_EQ(finished, 1);
}

TEST_F(Animated, TweenStoppedFromItsOwnTrackStops) {
    auto* tween = tree.root().make_child<Tween>();
    int steps = 0;
    tween->add_track(
        [&](double) {
            if (++steps == 2) tween->stop();
        },
        1.0);
    frames(5);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(tween->is_active());
}

TEST(Easing, EveryCurveRunsFromZeroToOne) {
    for (Ease e :
         {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutCubic, Ease::OutBack}) {
        EXPECT_NEAR(engine::ease(e, 0), 0, 1e-9);
        EXPECT_NEAR(engine::ease(e, 1), 1, 1e-9);
        EXPECT_NEAR(engine::ease(e, 7), 1, 1e-9) << "past the end stays at the end";
    }
}
