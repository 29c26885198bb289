/*
 * Drives a one-second Timer through a scene tree with frames of chosen length and counts its
 * timeouts. SetUp connects the counter before the tree starts, so no timeout goes uncounted.
 */
#include "engine/Timer.h"

#include <gtest/gtest.h>

#include "engine/Node.h"

using engine::SceneTree;
using engine::Timer;

namespace {
struct Clock : ::testing::Test {
    SceneTree tree;
    Timer* timer = nullptr;
    int fired = 0;
    void SetUp() override {
        timer = tree.root().make_child<Timer>("Timer", 1.0);
        timer->timeout.connect(tree.root(), "count", [this] { ++fired; });
        tree.start();
    }
};
}  // namespace

TEST_F(Clock, LongFrameFiresOncePerElapsedPeriod) {
    tree.process_frame(3.5);
    EXPECT_EQ(fired, 3);
    tree.process_frame(0.5);
    EXPECT_EQ(fired, 4) << "the half second left over is kept";
}

TEST_F(Clock, SixtyFramesMakeOneSecond) {
    for (int i = 0; i < 59; ++i) tree.process_frame(1.0 / 60);
    EXPECT_EQ(fired, 0);
    // The extra nanosecond covers rounding, since sixty additions of 1.0 / 60 may fall just short
    // of 1.0.
    tree.process_frame(1.0 / 60 + 1e-9);
    EXPECT_EQ(fired, 1);
}

TEST_F(Clock, StoppingInsideTimeoutEndsTheBurst) {
    timer->timeout.connect(tree.root(), "stop", [this] { timer->stop(); });
    tree.process_frame(5.0);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timer->running());
}
