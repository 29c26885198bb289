#include <gtest/gtest.h>

#include "Managers/Global.h"
#include "StoreDoubles.h"
#include "TestGame.h"
#include "UI/HUD.h"
#include "UI/SaveNotices.h"
#include "engine/controls/Theme.h"

namespace {

using orvik::testing::FlakyStore;
using orvik::testing::TestGame;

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

}  // namespace
