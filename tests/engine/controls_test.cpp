#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/RecordingCanvas.h"
#include "engine/controls/Button.h"
#include "engine/controls/Label.h"
#include "engine/controls/Panel.h"
#include "engine/controls/Picture.h"
#include "engine/controls/ProgressBar.h"

using namespace engine;

namespace {
struct Screen : ::testing::Test {
    SceneTree tree;
    Node* ui = nullptr;
    Button* button = nullptr;
    int presses = 0;
    void SetUp() override {
        ui = tree.root().make_child<Node>("UI");
        button = ui->make_child<Button>("Build_Button", "Build");
        button->position = {100, 200};
        button->pressed.connect(tree.root(), "count", [this] { ++presses; });
        tree.start();
    }
    Vec2 on_button() const { return button->global_rect().center(); }
};
}  // namespace

TEST_F(Screen, TapPressesAndDisabledDoesNothing) {
    engine::LogCapture log;
    EXPECT_TRUE(tree.tap(on_button()));
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(button->showing_pressed());
    for (int i = 0; i < 20; ++i) tree.process_frame(1.0 / 60);
    EXPECT_FALSE(button->showing_pressed()) << "the pressed look is only a flash";

    button->set_disabled(true);
    EXPECT_TRUE(tree.tap(on_button())) << "the tap is taken, so nothing behind reacts";
    EXPECT_EQ(presses, 1);
    std::string why;
    EXPECT_FALSE(button->press(&why));
    EXPECT_NE(why.find("disabled"), std::string::npos);
    EXPECT_EQ(presses, 1);
}

TEST_F(Screen, PressIsRefusedWhenHiddenOrLeaving) {
    engine::LogCapture log;
    std::string why;
    ui->set_visible(false);
    EXPECT_FALSE(button->press(&why));
    EXPECT_NE(why.find("/root/UI"), std::string::npos) << why;
    EXPECT_FALSE(tree.tap(on_button()));
    ui->set_visible(true);

    EXPECT_TRUE(button->press(&why));
    EXPECT_EQ(presses, 1);
    button->queue_free();
    EXPECT_FALSE(button->press(&why));
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(log.contains("press refused: /root/UI/Build_Button is hidden by /root/UI"));
    EXPECT_TRUE(log.contains("press refused: /root/UI/Build_Button is being removed"));
}

TEST_F(Screen, ModalPanelEatsTapsBehindItLabelsDoNot) {
    auto* modal = ui->make_child<Panel>("dark_BG", Vec2{720, 1280}, Color{0, 0, 0, 120});
    modal->blocks_taps = true;
    EXPECT_TRUE(tree.tap(on_button()));
    EXPECT_EQ(presses, 0) << "the panel is above the button";

    modal->queue_free();
    tree.process_frame(0.016);
    auto* caption = ui->make_child<Label>("caption", "over the button", Vec2{720, 1280});
    EXPECT_TRUE(tree.tap(on_button()));
    EXPECT_EQ(presses, 1) << "a label lets the tap through";
    EXPECT_EQ(caption->display_text(), "over the button");
    EXPECT_EQ(tree.hit(on_button()), button);
}

TEST_F(Screen, RecordingCanvasShowsWhatIsOnScreen) {
    auto* level = ui->make_child<Label>("level", "lvl. 7");
    ui->make_child<Picture>("coin", "🪙");
    auto* hidden = ui->make_child<Label>("secret", "not shown");
    hidden->set_visible(false);
    button->set_glyph("🔨");

    RecordingCanvas canvas;
    tree.draw(canvas);
    EXPECT_TRUE(canvas.has_text("lvl."));
    EXPECT_TRUE(canvas.has_text("Build"));
    EXPECT_FALSE(canvas.has_text("not shown"));
    EXPECT_EQ(canvas.glyphs(), (std::vector<std::string>{"🔨", "🪙"}));
    const auto* call = canvas.find_text("lvl. 7");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->rect, level->global_rect());
}

TEST_F(Screen, LongTextShrinksToStayInsideButNotPastReadable) {
    button->set_text("Upgrade the heap");
    RecordingCanvas canvas;
    tree.draw(canvas);
    const auto* call = canvas.find_text("Upgrade");
    ASSERT_NE(call, nullptr);
    EXPECT_LT(call->size, theme::button_text_size);
    EXPECT_LE(canvas.measure_text(call->text, call->size).x, button->size().x);

    button->set_text("Upgrade the compost heap of the farm to its next level");
    canvas.reset();
    tree.draw(canvas);
    call = canvas.find_text("Upgrade");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->size, theme::min_text_size);
}

TEST(ProgressBars, ValueStaysWithinTheRange) {
    ProgressBar bar;
    bar.set_range(0, 10);
    struct Case {
        double value;
        double ratio;
    };
    for (Case c : {Case{5, 0.5}, Case{-3, 0}, Case{12, 1}, Case{std::nan(""), 0},
                   Case{std::numeric_limits<double>::infinity(), 1}}) {
        bar.set_value(c.value);
        EXPECT_DOUBLE_EQ(bar.ratio(), c.ratio) << c.value;
    }
    bar.set_range(4, 4);  // an empty range draws empty rather than dividing by zero
    EXPECT_EQ(bar.ratio(), 0);
    bar.set_range(0, 100);
    bar.set_value(42);
    bar.show_percentage = true;
    EXPECT_EQ(bar.display_text(), "42%");
}

TEST(Canvases, TextWidthCountsCharactersNotBytes) {
    NullCanvas null;
    EXPECT_FLOAT_EQ(null.measure_text("abcd", 20).x, 4 * 20 * 0.55f);
    EXPECT_FLOAT_EQ(null.measure_text("éé", 20).x, 2 * 20 * 0.55f);
}
