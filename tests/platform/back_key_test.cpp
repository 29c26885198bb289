// The back key (Escape in the window) acts through the top screen's own cancelling
// control, one screen at a time; a screen without one keeps it from those below.
#include <gtest/gtest.h>

#include <memory>

#include "Managers/Game.h"
#include "UI/Screen.h"
#include "UI/ScreenOpeners.h"

namespace {

// A screen whose cancelling control closes it.
class Closable : public UI::Screen {
public:
    using Screen::Screen;
    // This is the only difference from a plain screen in these tests: the cancel request closes
    // the screen and is reported as handled.
    bool cancel() override {
        close();
        return true;
    }
};

class BackKey : public ::testing::Test {
protected:
    void SetUp() override { game_.start(); }

    // The game owns the screen once it is attached, and the pointer returned is only for looking
    // at it. With closable false a plain UI::Screen is made, which has no cancelling control of
    // its own.
    UI::Screen* open(const char* name, int z = 0, bool closable = true) {
        std::string path = std::string("UI/") + name;
        std::unique_ptr<UI::Screen> screen;
        if (closable)
            screen = std::make_unique<Closable>(name, path);
        else
            screen = std::make_unique<UI::Screen>(name, path);
        auto* s = static_cast<UI::Screen*>(UI::attach_screen(game_, std::move(screen)));
        s->z_index = z;
        return s;
    }

    orvik::Game game_{orvik::GameServices{}};
};

// Closing only queues a screen for deletion, so its flag can still be read after the call. Once
// frame(0) has run, the test no longer touches the closed screen.
TEST_F(BackKey, ClosesTheTopScreenThenTheOneBelow) {
    auto* below = open("First");
    auto* above = open("Second");
    ASSERT_TRUE(game_.close_top_screen());
    EXPECT_TRUE(above->is_queued_for_deletion());
    EXPECT_FALSE(below->is_queued_for_deletion());
    game_.frame(0);
    ASSERT_TRUE(game_.close_top_screen());
    EXPECT_TRUE(below->is_queued_for_deletion());
    game_.frame(0);
}

// Drawing order decides, not the order of opening: "Raised" at 5 goes before "Later" at 0,
// although "Later" was opened after it. "Hidden" has the highest value, 9, but is passed over
// because it is not visible.
TEST_F(BackKey, TheScreenDrawnOnTopGoesFirstAndHiddenOnesAreSkipped) {
    auto* raised = open("Raised", 5);
    auto* later = open("Later", 0);
    auto* hidden = open("Hidden", 9);
    hidden->set_visible(false);
    ASSERT_TRUE(game_.close_top_screen());
    EXPECT_TRUE(raised->is_queued_for_deletion());
    EXPECT_FALSE(later->is_queued_for_deletion());
    EXPECT_FALSE(hidden->is_queued_for_deletion());
}

// The false result says that nothing was closed. The search must stop at the top screen even so:
// "Below" could be closed, but the player would not see why it went.
TEST_F(BackKey, AScreenWithoutACancellingControlIgnoresItAndShieldsThoseBelow) {
    auto* below = open("Below");
    auto* note = open("Note", 0, false);
    EXPECT_FALSE(game_.close_top_screen());
    EXPECT_FALSE(note->is_queued_for_deletion());
    EXPECT_FALSE(below->is_queued_for_deletion());
}

// No frame runs between the two presses, so "B" is still there, queued, when the second one comes.
// It has to be passed over for the press to reach "A".
TEST_F(BackKey, PressingTwiceInOneFrameClosesTwoScreens) {
    auto* a = open("A");
    auto* b = open("B");
    EXPECT_TRUE(game_.close_top_screen());
    EXPECT_TRUE(game_.close_top_screen());
    EXPECT_TRUE(a->is_queued_for_deletion());
    EXPECT_TRUE(b->is_queued_for_deletion());
}

}  // namespace
