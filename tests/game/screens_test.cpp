/*
 * Opens screens through the registry and the opener functions, then checks what stands in the
 * tree, what is drawn and which sounds were played. Levels are raised by adding real experience,
 * so level-up screens come from the game itself, except where a test builds one directly. Closing
 * a screen queues it for deletion and it leaves the tree with a later frame, which is why many
 * checks run frames first. The fixture's canvas holds the last drawing, so a test draws before it
 * asks the canvas for text.
 */
#include "Managers/CharPrefabs.h"
#include "Managers/UiPrefabs.h"
#include "Managers/ZoneManager.h"
#include "ScreensFixture.h"
#include "UI/Item_Info.h"
#include "UI/LevelUp_UI.h"
#include "UI/Screen.h"
#include "UI/ScreenOpeners.h"
#include "engine/Log.h"

namespace orvik::testing {
namespace {

class ScreenRegistryTest : public ScreensTest {
protected:
    // Read from the registry's own dump, which lists template names such as "UI/Hire_UI" and
    // repeats a name for each open copy.
    std::vector<std::string> open_screens() const {
        nlohmann::json out;
        game->UiPrefabs->dump(out);
        return out["screens"].get<std::vector<std::string>>();
    }
    // Adds just the experience missing for the next level, so no level is skipped and each one is
    // announced. Does nothing when the level is already reached.
    void raise_to(int level) {
        while (global().player_data.level < level) global().add_exp(global().get_exp_to_next_level());
    }
    // The level-up screen on view (the others wait hidden behind it), or none.
    UI::LevelUp_UI* shown_levelup() const {
        // A closed screen can still be among the children until the frame ends, so those queued
        // for deletion are passed over along with the hidden ones.
        for (const auto& child : UI::screen_layer(*game)->children())
            if (auto* s = dynamic_cast<UI::LevelUp_UI*>(child.get());
                s && !s->is_queued_for_deletion() && s->visible())
                return s;
        return nullptr;
    }
};

TEST_F(ScreenRegistryTest, EveryEntryBuildsAndPlotMenusJoinTheirGroup) {
    const std::vector<std::string> plot_menus = {"buy_plot",
                                                 "ocuppied_plot",
                                                 "plant_plot_farm",
                                                 "level_needed_for_plot",
                                                 "compost_without_worker",
                                                 "assign_menu",
                                                 "plant_crops_UI",
                                                 "Assign_UI",
                                                 "dark_BG_UI"};
    engine::LogCapture log;
    // A fixed count, to be changed together with the registry whenever an entry is added or
    // removed.
    ASSERT_EQ(game->UiPrefabs->entries().size(), 37u);
    for (const auto& e : game->UiPrefabs->entries()) {
        auto node = game->UiPrefabs->instance(e.entry);
        ASSERT_NE(node, nullptr) << e.entry;
        bool member = std::find(plot_menus.begin(), plot_menus.end(), e.entry) != plot_menus.end();
        // Compared as equal flags, so a screen that joins the group without being in the list
        // fails just like a plot menu that stays out of it.
        EXPECT_EQ(node->is_in_group(UiPrefabs::PLOTS_UI_GROUP), member) << e.entry;
    }
    // Entry and template names may differ, so one template can serve under another entry's name.
    EXPECT_EQ(game->UiPrefabs->template_of("plant_plot_farm"), "UI/ocuppied_plot");
    EXPECT_EQ(game->UiPrefabs->instance("no_such_entry"), nullptr);
    EXPECT_TRUE(log.contains("no_such_entry"));
    EXPECT_EQ(game->CharPrefabs->template_of("worker"), "Client_Worker_nodes/worker_node");
}

TEST_F(ScreenRegistryTest, TwoOpeningsShowTwoScreensAndTheDumpListsThem) {
    UI::open_Credits_UI(*game);
    UI::open_Credits_UI(*game);
    EXPECT_EQ(open_screens(), (std::vector<std::string>{"UI/Credits_screen", "UI/Credits_screen"}));
    EXPECT_NE(node("/root/World/UI/Credits_screen"), nullptr);
}

TEST_F(ScreenRegistryTest, ScreenOfALaterPartOpensAsPlaceholderWithOneLine) {
    // The capture starts before the screen is built, because building it is what logs the line.
    engine::LogCapture log;
    // Registered, and opened by nothing in the game: it stays a placeholder.
    auto* screen = UI::screen_layer(*game)->add_child(game->UiPrefabs->instance("compost_with_worker"));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(log.count("template UI/compost_with_worker is a placeholder"), 1);
    EXPECT_EQ(open_screens(), (std::vector<std::string>{"UI/compost_with_worker"}));
}

TEST_F(ScreenRegistryTest, LevelUpScreenAnnouncesWhatTheLevelOpens) {
    // An empty picture stands for "unchanged": the level shows a label but leaves the glyph the
    // template came with.
    struct Case {
        int level;
        bool shown;
        std::string label;
        std::string picture;
    };
    const Case cases[] = {
        {3, true, "New Quest", ""},
        {6, true, "New Quest", ""},
        {45, true, "New Quest", ""},
        {13, true, "Planes Zone", zone_facts(Zone::PLANE).unlock_picture},
        {28, true, "Cave Zone", zone_facts(Zone::CAVE).unlock_picture},
        {14, false, "", ""},
        {48, false, "", ""},
        {2, false, "", ""},
    };
    for (const auto& c : cases) {
        UI::LevelUp_UI screen(*game);
        // Taken before init, so that a quest level, which has no picture of its own, can be
        // compared with the template's glyph.
        const std::string before = screen.unlocked_picture()->glyph();
        screen.init(c.level);
        screen.should_i_show_unlocked_node();
        EXPECT_EQ(screen.show_unlocked, c.shown) << c.level;
        EXPECT_EQ(screen.unlocked_node()->visible(), c.shown) << c.level;
        // Nothing is on view for these levels, so label and picture are not looked at.
        if (!c.shown) continue;
        EXPECT_EQ(screen.unlocked_label()->text(), c.label) << c.level;
        EXPECT_EQ(screen.unlocked_picture()->glyph(), c.picture.empty() ? before : c.picture) << c.level;
    }
}

TEST_F(ScreenRegistryTest, EveryLevelUpOpensItsScreenWithOneSoundAndTheyShowInTurn) {
    // From level 1 to 6 is five level-ups, hence five screens and five sounds below.
    raise_to(6);
    frames();
    auto screens = open_screens();
    EXPECT_EQ(std::count(screens.begin(), screens.end(), "UI/LevelUp_UI"), 5);
    EXPECT_EQ(std::count(audio.effects.begin(), audio.effects.end(), "levelup"), 5);
    // The first level reached is on view and the later ones wait behind it, hidden: the
    // player reads 2, 3, 4, 5, 6 and never a lower level after a higher one.
    for (int level = 2; level <= 6; ++level) {
        UI::LevelUp_UI* shown = shown_levelup();
        ASSERT_NE(shown, nullptr) << level;
        // This drawing also fills the canvas that the "New Quest" check below reads.
        const auto texts = draw().texts();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "Level up!"), 1) << "one card on view";
        EXPECT_EQ(shown->level_label()->text(), "lvl." + std::to_string(level));
        EXPECT_EQ(canvas.has_text("New Quest"), level == 3 || level == 6) << level;
        // Closing through its control or through Escape brings the next one at once.
        if (level % 2) {
            press(shown->path() + "/Panel/Close_Button");
        } else {
            // Even levels close this way and odd ones through the button, so both ways take their
            // turn in the same queue.
            EXPECT_TRUE(game->close_top_screen());
        }
        frames();
    }
    EXPECT_EQ(shown_levelup(), nullptr);
    EXPECT_EQ(open_screens(), std::vector<std::string>{});
}

TEST_F(ScreenRegistryTest, ALevelUpDuringAnotherWaitsAndDropsInWhenItsTurnComes) {
    raise_to(2);
    // Gives the first card time to finish its drop before the next level arrives.
    frames(40);
    UI::LevelUp_UI* first = shown_levelup();
    ASSERT_NE(first, nullptr);
    raise_to(3);
    frames(40);
    EXPECT_EQ(shown_levelup(), first) << "the new one waits";
    // New screens are added at the end of the layer, so the last child is the one just opened.
    auto* second = dynamic_cast<UI::LevelUp_UI*>(UI::screen_layer(*game)->children().back().get());
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->waiting());
    engine::Node* hit = game->tree().hit({360, 800});
    // The node hit may be a part deep inside a screen, so its parents are walked up to the root in
    // search of the waiting one.
    for (; hit; hit = hit->parent()) EXPECT_NE(hit, second) << "a waiting screen takes no taps";
    first->destroy_self();
    // No frame has run since the first was closed: the next one is on view at once, though its
    // card still has to drop.
    EXPECT_EQ(shown_levelup(), second);
    auto* card = dynamic_cast<engine::Control*>(second->get_node("Panel"));
    ASSERT_NE(card, nullptr);
    frames();
    const float dropping = card->position.y;
    frames(40);
    const float landed = card->position.y;
    // y grows downwards, so a smaller value means the card was still higher up.
    EXPECT_LT(dropping, landed) << "its card drops in as it comes on view";
}

TEST_F(ScreenRegistryTest, LevelThirteenShowsThePlanesZone) {
    // Twelve screens open, for levels 2 to 13. Eleven closings therefore leave the one for 13.
    raise_to(13);
    frames(40);
    // The eleven before it come first.
    for (int closed = 0; closed < 11; ++closed) ASSERT_TRUE(game->close_top_screen());
    // Lets the last card land, so that it is drawn and pressed in its final place.
    frames(40);
    UI::LevelUp_UI* top = shown_levelup();
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(draw().has_text("Planes Zone"));
    EXPECT_TRUE(canvas.has_glyph(zone_facts(Zone::PLANE).unlock_picture));
    // Its own button closes it; a tap on its background does not.
    game->tree().tap({5, 1270});
    frames();
    EXPECT_FALSE(top->is_queued_for_deletion());
    press(top->path() + "/Panel/Close_Button");
    EXPECT_TRUE(top->is_queued_for_deletion());
}

TEST_F(ScreenRegistryTest, InfoScreenShowsTheBoosterRowAndClosesTwoWays) {
    auto* info = dynamic_cast<UI::Item_Info*>(UI::open_info_UI(*game, "id_token_travel"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->item_name()->text(), "Travel time Token");
    EXPECT_EQ(info->item_description()->text(), "Reduces travel time");
    EXPECT_EQ(info->item_icon()->glyph(), info->icon_token_travel);
    EXPECT_TRUE(draw().has_text("Reduces travel time"));

    // Earlier sounds are dropped, so that just the one made by closing is compared.
    audio.effects.clear();
    press(info->path() + "/Panel/Close_button");
    EXPECT_EQ(audio.effects, std::vector<std::string>{"click"});

    auto* other = dynamic_cast<UI::Item_Info*>(UI::open_info_UI(*game, "no_such_id"));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->item_name()->text(), "");  // the template's content stays
    audio.effects.clear();
    EXPECT_TRUE(game->tree().tap({10, 10}));  // the dark background
    EXPECT_TRUE(other->is_queued_for_deletion());
    // Closing by the background is silent, unlike the button above.
    EXPECT_TRUE(audio.effects.empty());
}

TEST_F(ScreenRegistryTest, DarkBackgroundClosesPlotMenusOnlyAtTheEndOfTheFrame) {
    UI::open_hire_menu(*game);  // a screen that is not a plot menu
    // Emitted directly, as the zone would do it, to bring up the dark background without opening a
    // plot menu.
    game->FarmManager->show_darken_BG.emit();
    auto menus = game->tree().get_nodes_in_group(UiPrefabs::PLOTS_UI_GROUP);
    ASSERT_EQ(menus.size(), 1u);
    auto* bg = menus.front();
    EXPECT_EQ(bg->parent()->name(), "dark_BG_holder");

    // The hire screen covers the view, so the background takes the tap itself.
    ASSERT_TRUE(bg->on_tap({360, 700}));
    EXPECT_NE(node(bg->path()), nullptr);  // still there until the frame ends
    // The background is gone after this, so its pointer must not be used below.
    frames();
    EXPECT_TRUE(game->tree().get_nodes_in_group(UiPrefabs::PLOTS_UI_GROUP).empty());
    // The hire screen is not in the plot group and so survives the closing of that group.
    EXPECT_EQ(open_screens(), std::vector<std::string>{"UI/Hire_UI"});
}

TEST_F(ScreenRegistryTest, OpeningBuildModeTwiceLeavesOneDarkBackground) {
    UI::open_build_menu_for_each_plot(*game);
    UI::open_build_menu_for_each_plot(*game);
    // Counted after the frames, when a background that was replaced has left the tree.
    frames();
    auto screens = open_screens();
    EXPECT_EQ(std::count(screens.begin(), screens.end(), "UI/UI_darken_BG"), 1);
}

}  // namespace
}  // namespace orvik::testing
