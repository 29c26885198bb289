// Window and touch coordinates to the logical space, taps from presses, and frame pacing.
#include <gtest/gtest.h>

#include <optional>

#include "CaseNames.h"
#include "platform/FramePacer.h"
#include "platform/Letterbox.h"
#include "platform/TapGesture.h"

namespace {

using engine::Vec2;

// One window size and one point in it, with the logical point expected. An empty `logical` means
// the point hits nothing: it is on a bar, outside the window, or the window has no size.
struct MappingCase {
    const char* what;
    float window_w, window_h;
    Vec2 window_point;
    std::optional<Vec2> logical;
};

// GoogleTest finds this by its name and argument type and prints the description in place of the
// struct's raw bytes.
void PrintTo(const MappingCase& c, std::ostream* os) {
    *os << c.what;
}

class WindowToLogical : public ::testing::TestWithParam<MappingCase> {};

TEST_P(WindowToLogical, MapsThroughTheLetterbox) {
    const auto& c = GetParam();
    auto got = platform::window_to_logical(c.window_point, c.window_w, c.window_h);
    // Fatal, so that inside the branch below c.logical is known to hold a value as well.
    ASSERT_EQ(got.has_value(), c.logical.has_value()) << c.what;
    if (got) {
        EXPECT_NEAR(got->x, c.logical->x, 0.01f) << c.what;
        EXPECT_NEAR(got->y, c.logical->y, 0.01f) << c.what;
    }
}

// In the default phone window the scale is 405 / 720 = 0.5625, so the point (101.25, 540) comes
// out as (180, 960). The far edge is excluded: x 720 in a 720 px window is already outside, while
// 0 is inside.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowToLogical,
    ::testing::Values(
        MappingCase{"exact size, origin", 720, 1280, {0, 0}, Vec2{0, 0}},
        MappingCase{"exact size, centre", 720, 1280, {360, 640}, Vec2{360, 640}},
        MappingCase{"half size scales up", 360, 640, {180, 320}, Vec2{360, 640}},
        MappingCase{"default phone window", 405, 720, {405 * 0.25f, 720 * 0.75f}, Vec2{180, 960}},
        // A wide window: bars left and right, 1280 tall shown in 640, so 360 wide at x 320..680.
        MappingCase{"wide window, inside", 1000, 640, {320 + 90, 320}, Vec2{180, 640}},
        MappingCase{"wide window, left bar", 1000, 640, {100, 320}, std::nullopt},
        MappingCase{"wide window, right bar", 1000, 640, {900, 320}, std::nullopt},
        // A tall window: bars above and below, 720 wide shown in 360 so 640 tall at y 180..820.
        MappingCase{"tall window, inside", 360, 1000, {180, 180 + 320}, Vec2{360, 640}},
        MappingCase{"tall window, top bar", 360, 1000, {180, 100}, std::nullopt},
        MappingCase{"tall window, bottom bar", 360, 1000, {180, 900}, std::nullopt},
        MappingCase{"right edge is outside", 720, 1280, {720, 10}, std::nullopt},
        MappingCase{"negative point", 720, 1280, {-1, 10}, std::nullopt},
        MappingCase{"minimised window", 0, 0, {0, 0}, std::nullopt}),
    case_names::Printed{});

TEST(Letterbox, CentresTheLogicalSpaceAndScalesUniformly) {
    // The smaller ratio wins: 640 / 1280 = 0.5 against 1000 / 720, about 1.39. The picture is then
    // 360 px wide, and (1000 - 360) / 2 = 320 px remain on each side.
    auto box = platform::fit_logical(1000, 640);
    EXPECT_FLOAT_EQ(box.scale, 0.5f);
    EXPECT_FLOAT_EQ(box.offset_x, 320);
    EXPECT_FLOAT_EQ(box.offset_y, 0);
    // Drawing and tapping agree: a logical point drawn at a pixel maps back to itself.
    Vec2 pixel = box.to_pixels(Vec2{100, 200});
    auto back = platform::window_to_logical(pixel, 1000, 640);
    ASSERT_TRUE(back);
    EXPECT_NEAR(back->x, 100, 0.01f);
    EXPECT_NEAR(back->y, 200, 0.01f);
}

TEST(TapGesture, TapsOnReleaseNearThePress) {
    platform::TapGesture g;
    g.press(1, {100, 100});
    // The finger has moved about 11 units, which still counts as a tap. The position reported is
    // that of the press, not of the release.
    auto tap = g.release(1, Vec2{110, 105});
    ASSERT_TRUE(tap);
    EXPECT_EQ(*tap, (Vec2{100, 100}));
}

TEST(TapGesture, DragsSecondFingersAndBarReleasesTapNothing) {
    platform::TapGesture g;
    g.press(1, {100, 100});
    EXPECT_FALSE(g.release(1, Vec2{100, 300})) << "a drag is not a tap";

    g.press(1, {100, 100});
    // The second press must not replace the first: finger 2 lifts without a tap, and finger 1 can
    // still complete its own afterwards.
    g.press(2, {400, 400});
    EXPECT_FALSE(g.release(2, Vec2{400, 400})) << "a second finger is ignored";
    EXPECT_TRUE(g.release(1, Vec2{100, 100}));

    g.press(1, {100, 100});
    // An empty position is what window_to_logical returns for a point on the bars. The press has
    // to end all the same, or it would linger and block the next one.
    EXPECT_FALSE(g.release(1, std::nullopt)) << "released on the bars";
    EXPECT_FALSE(g.pressed()) << "the press still ends there";

    EXPECT_FALSE(g.release(1, Vec2{100, 100})) << "a release without a press";
}

TEST(FramePacer, IdleWaitsLongAndDrawsNothing) {
    // At most 60 frames a second, and a wait of 0.2 s when there is nothing to show.
    platform::FramePacer p(60, 0.2);
    ASSERT_TRUE(p.should_draw(0));  // the first frame always draws
    p.drew(0);
    EXPECT_FALSE(p.should_draw(1));
    EXPECT_DOUBLE_EQ(p.wait(1), 0.2);
}

TEST(FramePacer, NeverDrawsFasterThanTheCap) {
    platform::FramePacer p(60, 0.2);
    p.drew(0);
    p.set_animating(true);
    double now = 0.001;
    EXPECT_FALSE(p.should_draw(now));
    // The next frame is due at 1/60 s, about 16.67 ms, and 1 ms of that has passed, which leaves
    // about 15.67 ms.
    EXPECT_NEAR(p.wait(now), 1.0 / 60 - 0.001, 1e-9);
    // Run a second of an animation, waking whenever the pacer says.
    int frames = 0;
    while (now < 1.0) {
        // Half a millisecond of oversleep per wake-up, as with a real timer. Frames then come
        // about 17.17 ms apart, which makes 58 or 59 in a second; the upper bound of 61 is what
        // holds the cap.
        now += p.wait(now) + 0.0005;
        p.set_animating(true);
        if (p.should_draw(now)) {
            p.drew(now);
            ++frames;
        }
    }
    EXPECT_GE(frames, 58);
    EXPECT_LE(frames, 61);
}

TEST(FramePacer, AChangeDuringIdleIsShownWithinAFrame) {
    platform::FramePacer p(60, 0.2);
    p.drew(0);
    p.request_redraw();
    // Half a second after the last draw the frame is long due, so a pending redraw must shorten
    // the idle wait of 0.2 s to at most one frame.
    EXPECT_LE(p.wait(0.5), 1.0 / 60);
    EXPECT_TRUE(p.should_draw(0.5));
}

}  // namespace
