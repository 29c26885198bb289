/*
 * Puts the game on a store that can refuse writes and watches the warning the player then sees.
 * Each test finds the warning in the tree, earns one silver and runs a tick and a frame, so there
 * is something new to save before the screen is looked at. The first test follows the warning from
 * hidden to shown and back; the second reads the recorded drawing to check that the text is whole.
 */
#include <gtest/gtest.h>

#include "Managers/Global.h"
#include "StoreDoubles.h"
#include "TestGame.h"
#include "UI/HUD.h"
#include "UI/SaveNotices.h"
#include "engine/RecordingCanvas.h"
#include "engine/controls/Theme.h"

namespace {

using orvik::testing::FlakyStore;
using orvik::testing::TestGame;

// The comparisons are strict, so rectangles that merely touch do not overlap: x 0 with width 10
// against x 10 fails at 10 < 0 + 10.
bool overlap(engine::Rect a, engine::Rect b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// One second of play with something to save, and the frame after it.
void play_a_second(TestGame& g) {
    g->Global->give_money(1, 0, 0);
    g->tick();
    g->frame(1.0 / 60);
}

TEST(SaveNotices, TheWarningStaysWhileSavingFailsAndGoesWithTheFirstSaveThatWorks) {
    FlakyStore store;
    TestGame g(&store);
    auto* warning = dynamic_cast<UI::Save_warning*>(g->tree().get_node("/root/World/UI/Save_warning"));
    ASSERT_NE(warning, nullptr);
    play_a_second(g);
    EXPECT_FALSE(warning->visible());

    store.fail_writes = true;
    store.last_error = "No space left on device";
    // Several failing seconds in a row, because the warning has to stay up and not just flash at
    // the first failure.
    for (int i = 0; i < 3; ++i) {
        play_a_second(g);
        ASSERT_TRUE(warning->visible()) << "second " << i;
        EXPECT_EQ(warning->text()->text(), "Progress is not being saved: No space left on device");
    }
    store.fail_writes = false;
    play_a_second(g);
    EXPECT_FALSE(warning->visible());

    // Readable on a phone, and clear of the head-up display it stands under.
    auto* hud = dynamic_cast<UI::HUD*>(g->tree().get_node("/root/World/UI/HUD"));
    ASSERT_NE(hud, nullptr);
    EXPECT_GE(UI::Save_warning::FONT_SIZE, engine::theme::min_text_size);
    EXPECT_FALSE(overlap(warning->global_rect(), hud->global_rect()));
    EXPECT_FALSE(warning->takes_taps());
}

// The longest reasons saving can give still read whole inside the box.
TEST(SaveNotices, EveryReasonFitsInTheWarning) {
    FlakyStore store;
    TestGame g(&store);
    auto* warning = dynamic_cast<UI::Save_warning*>(g->tree().get_node("/root/World/UI/Save_warning"));
    ASSERT_NE(warning, nullptr);
    store.fail_writes = true;
    // Writes keep failing from one reason to the next, so from the second on the warning is
    // already up and has to change its text.
    for (const char* reason :
         {"No space left on device", "Read-only file system", "Disk quota exceeded",
          "an earlier save could not be finished", "no copy of psv.frm could be kept aside"}) {
        SCOPED_TRACE(reason);
        store.fail_reason = reason;
        play_a_second(g);
        ASSERT_TRUE(warning->visible());
        engine::RecordingCanvas canvas;
        g->tree().draw(canvas);
        const engine::Rect box = warning->global_rect();
        std::string drawn;
        for (const auto& call : canvas.calls) {
            // The whole tree is drawn, so text clear of the box belongs to other nodes. A line
            // that sticks out partly still overlaps and fails the bounds below.
            if (call.kind != engine::RecordingCanvas::Kind::Text || !overlap(call.rect, box)) continue;
            // Wrapped lines are joined with one space, so a sentence broken between words compares
            // equal to the unbroken one.
            drawn += (drawn.empty() ? "" : " ") + call.text;
            EXPECT_GE(call.rect.x, box.x);
            EXPECT_GE(call.rect.y, box.y);
            EXPECT_LE(call.rect.x + call.rect.w, box.x + box.w);
            EXPECT_LE(call.rect.y + call.rect.h, box.y + box.h) << call.text;
        }
        EXPECT_EQ(drawn, std::string(UI::Save_warning::TEXT) + reason);
    }
}

}  // namespace
