// What the menus of build mode show in every zone: amounts in full, text a player can read,
// and nothing a player must read or tap standing over something else.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Buildings/compost.h"
#include "Buildings/shop.h"
#include "Farm_nodes/WorldLayout.h"
#include "Managers/Global.h"
#include "Managers/InventoryManager.h"
#include "Managers/LevelChanger.h"
#include "Managers/QuestManager.h"
#include "Managers/UiPrefabs.h"
#include "Managers/WorkersManager.h"
#include "Managers/ZoneManager.h"
#include "TestGame.h"
#include "UI/PriceRow.h"
#include "UI/ScreenOpeners.h"
#include "engine/RecordingCanvas.h"
#include "engine/controls/Button.h"

namespace orvik::testing {
namespace {

// The comparisons are strict, so rectangles that only share an edge do not overlap: one from x 0
// to 10 and another from 10 to 20 stand apart.
bool overlap(engine::Rect a, engine::Rect b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

engine::Rect global_rect(const engine::Control& c) {
    return c.global_rect();
}

TEST(PriceRowLayout, AmountsInFullOnOneLineOrOneLineEach) {
    // The pills stand all on one line or one to a line, so the expected count is 1 or 3 here.
    // 55000 and 15 still fit side by side in 188, while 60000, 20000 and 1000 do not fit in 212
    // and take three lines.
    struct Case {
        long long silver, gold, gems;
        float width;
        int lines;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {700, 0, 0, 188, 1, {"700"}},
        {150000, 0, 0, 188, 1, {"150000"}},
        {1600, 400, 0, 212, 1, {"1600", "400"}},
        {55000, 15, 0, 188, 1, {"55000", "15"}},
        {60000, 20000, 1000, 212, 3, {"60000", "20000", "1000"}},
        {8000, 15000, 500, 196, 3, {"8000", "15000", "500"}},
    };
    for (const Case& c : cases) {
        UI::PriceRow row("Price", {c.width, 40});
        row.set_amounts(c.silver, c.gold, c.gems);
        EXPECT_EQ(row.lines(), c.lines) << c.silver;
        std::vector<std::string> texts;
        // Start values that the first visible pill replaces, so that top and bottom end up
        // spanning all the visible ones.
        float top = 1e9f, bottom = 0;
        for (const UI::PriceRow::Amount* a : {&row.silver(), &row.gold(), &row.gems()}) {
            // An amount of 0 hides its pill, which is why 700, 0, 0 expects a single text.
            if (!a->panel->visible()) continue;
            texts.push_back(a->label->text());
            EXPECT_GE(a->label->font_size(), UI::PriceRow::MIN_TEXT) << c.silver;
            const engine::Rect p = global_rect(*a->panel);
            EXPECT_GE(p.x, 0) << c.silver;
            // The small allowance absorbs the rounding of float positions.
            EXPECT_LE(p.x + p.w, c.width + 0.01f) << c.silver;
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y + p.h);
        }
        EXPECT_EQ(texts, c.texts) << c.silver;
        // Measured against the row's size after set_amounts(), not against the height of 40 it was
        // built with, since three lines need more room than one.
        EXPECT_LE(bottom - top, row.size().y + 0.01f) << "the row holds its pills";
    }
}

// A rich player far enough for the cave, with plots owned and planted, heaps and shops at their
// top levels: build mode shows every kind of menu with the longest prices.
class BuildModeEverywhere : public ::testing::Test {
protected:
    TestGame g;

    void SetUp() override {
        auto& gl = *g->Global;
        gl.player_data.silver = 9'000'000;
        gl.player_data.gold = 900'000;
        gl.player_data.gems = 90'000;
        gl.player_data.level = 50;
        // The level was written straight into the player's data, so the check for plots on sale
        // has to be run by hand before any menu is opened.
        gl.check_if_plots_available_for_purchase();
    }

    // Brings a zone into build mode with two plots bought and its heap at level 2. The pointers
    // from boards() belong to the menus open at that time, so they must be fetched again after
    // each call.
    void open_in(Zone zone) {
        g->LevelChanger->goto_zone(zone);
        ZoneManager& m = g->zone_manager(zone);
        m.buy_plot_with_ID(1, 0, 0, 0);
        m.buy_plot_with_ID(2, 0, 0, 0);
        m.compost_level = 2;
        m.add_compost();
        // Menus left from an earlier call are closed first, and a frame of zero length runs before
        // the new ones open, so boards() does not meet old and new menus together. The second
        // frame lets the new menus settle before they are measured, without any game time passing.
        UI::close_all_UI_for_plots(*g);
        g->frame(0);
        UI::open_build_menu_for_each_plot(*g);
        g->frame(0);
    }

    std::vector<const engine::Control*> boards() {
        std::vector<const engine::Control*> out;
        // A menu with no "Board" control, or with a hidden one, is passed over, because it covers
        // nothing.
        for (engine::Node* menu : g->tree().get_nodes_in_group(UiPrefabs::PLOTS_UI_GROUP))
            if (auto* b = dynamic_cast<const engine::Control*>(menu->find_child("Board")); b && b->visible())
                out.push_back(b);
        return out;
    }
};

TEST_F(BuildModeEverywhere, EveryTextIsReadableAndEveryAmountWhole) {
    for (Zone zone : {Zone::FARM, Zone::PLANE, Zone::CAVE}) {
        open_in(zone);
        engine::RecordingCanvas canvas;
        g->tree().draw(canvas);
        // Guards the loop below, which would pass without checking anything if the canvas stayed
        // empty.
        ASSERT_GT(canvas.texts().size(), 20u);
        for (const auto& call : canvas.calls) {
            if (call.kind != engine::RecordingCanvas::Kind::Text) continue;
            EXPECT_GE(call.size, 20) << zone_word(zone) << ": \"" << call.text << "\"";
            const std::string& t = call.text;
            // An amount counts as shortened when a digit stands right before a final k or M: "55k"
            // is caught, while a word such as "Milk" is not. The cast is needed because isdigit()
            // must not be given a negative char, and the bytes of an emoji can be negative.
            const bool abbreviated = t.size() > 1 &&
                                     std::isdigit(static_cast<unsigned char>(t[t.size() - 2])) &&
                                     (t.back() == 'k' || t.back() == 'M');
            EXPECT_FALSE(abbreviated) << zone_word(zone) << ": \"" << t << "\"";
        }
    }
}

TEST_F(BuildModeEverywhere, MenusStandApartInsideTheViewAndLeaveTheBadgesInSight) {
    for (Zone zone : {Zone::FARM, Zone::PLANE, Zone::CAVE}) {
        open_in(zone);
        const auto all = boards();
        // Guards against a zone whose menus did not open, where the pairs below would be too few
        // to prove anything.
        ASSERT_GE(all.size(), 8u) << zone_word(zone);
        for (std::size_t i = 0; i < all.size(); ++i) {
            const engine::Rect a = all[i]->global_rect();
            EXPECT_GE(a.x, 0) << all[i]->path();
            EXPECT_GE(a.y, 0) << all[i]->path();
            EXPECT_LE(a.x + a.w, engine::LOGICAL_WIDTH) << all[i]->path();
            EXPECT_LE(a.y + a.h, engine::LOGICAL_HEIGHT) << all[i]->path();
            // Starting at i + 1 compares each pair once and keeps a board from being compared with
            // itself.
            for (std::size_t j = i + 1; j < all.size(); ++j)
                EXPECT_FALSE(overlap(a, all[j]->global_rect()))
                    << all[i]->path() << " over " << all[j]->path();
        }
        const std::string root = std::string("/root/World/") + zone_facts(zone).root;
        auto* heap = dynamic_cast<Buildings::compost*>(g->tree().get_node(root + "/compost"));
        auto* heap_menu = dynamic_cast<engine::Control*>(
            g->tree().get_node(root + "/compost/compost_without_worker/Board"));
        ASSERT_NE(heap_menu, nullptr);
        // BADGE_TOP is counted from the heap's own position, so that position is added first. The
        // board must begin at or below the badge's lower edge.
        EXPECT_GE(heap_menu->global_rect().y,
                  heap->global_position().y + Buildings::compost::BADGE_TOP + Buildings::compost::BADGE_H)
            << zone_word(zone) << ": the stock badge stays in sight";
        // The menu of the shop has the same node name as that of the heap, compost_without_worker,
        // so only the parent in the path tells them apart.
        auto* shop = g->tree().get_node(root + "/shop");
        auto* shop_menu =
            dynamic_cast<engine::Control*>(g->tree().get_node(root + "/shop/compost_without_worker/Board"));
        ASSERT_NE(shop_menu, nullptr);
        // This badge is round, so its lowest point is the centre plus the radius.
        EXPECT_GE(shop_menu->global_rect().y, shop->global_position().y +
                                                  Buildings::shop_level_badge::CENTRE.y +
                                                  Buildings::shop_level_badge::RADIUS)
            << zone_word(zone) << ": the level badge stays in sight";
    }
}

// The save warning may stand for a whole session: it covers no building, plot or control of any
// zone, build mode open, with the heap's upgrade offered or not.
TEST_F(BuildModeEverywhere, TheSaveWarningStandsClearOfEveryBuildingPlotAndControl) {
    std::ifstream in(std::string(ORVIK_SOURCE_DIR) + "/data/world/layout.json");
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    // The building and plot boxes are taken from the world's own layout data, so a building moved
    // in that file is checked at its new place without a change here.
    const auto layout = parse_world_layout(text.str(), error);
    ASSERT_TRUE(layout) << error;
    auto* warning = dynamic_cast<const engine::Control*>(g->tree().get_node("/root/World/UI/Save_warning"));
    ASSERT_NE(warning, nullptr);
    // Read once, before any zone is opened, and used for each zone and heap level below.
    const engine::Rect strip = warning->global_rect();
    EXPECT_GE(strip.y, 0);
    EXPECT_LE(strip.y + strip.h, engine::LOGICAL_HEIGHT);
    // Every control shown in the zone but its darkened backdrop, which spans the view.
    std::function<void(const engine::Node&)> expect_clear = [&](const engine::Node& n) {
        if (auto* c = dynamic_cast<const engine::Control*>(&n); c && c->is_visible_in_tree()) {
            // A control as wide as the view is let through as a backdrop, but its children are
            // still visited, so the exception does not cover what stands on it.
            const engine::Rect r = c->global_rect();
            EXPECT_FALSE(r.w < engine::LOGICAL_WIDTH && overlap(strip, r))
                << c->path() << " at " << r.x << "," << r.y << " " << r.w << "x" << r.h;
        }
        for (const auto& child : n.children()) expect_clear(*child);
    };
    for (Zone zone : {Zone::FARM, Zone::PLANE, Zone::CAVE})
        for (int heap_level : {0, 2}) {
            SCOPED_TRACE(std::string(zone_word(zone)) + ", heap level " + std::to_string(heap_level));
            open_in(zone);
            // open_in() has already set the heap to level 2 and opened the menus. The level is
            // changed after that, and the menus are closed and opened again so that they are built
            // for it.
            g->zone_manager(zone).compost_level = heap_level;
            UI::close_all_UI_for_plots(*g);
            g->frame(0);
            UI::open_build_menu_for_each_plot(*g);
            g->frame(0);
            expect_clear(*g->tree().get_node(std::string("/root/World/") + zone_facts(zone).root));
            // The walk above sees only controls. The canvas also catches texts and pictures that
            // other nodes draw themselves. The warning has to be hidden meanwhile, since its own
            // text would lie within the strip.
            engine::RecordingCanvas canvas;
            g->tree().draw(canvas);
            for (const auto& call : canvas.calls)
                if ((call.kind == engine::RecordingCanvas::Kind::Text ||
                     call.kind == engine::RecordingCanvas::Kind::Glyph) &&
                    overlap(strip, call.rect))
                    ADD_FAILURE() << "\"" << call.text << "\" drawn under the warning at " << call.rect.x
                                  << "," << call.rect.y << " " << call.rect.w << "x" << call.rect.h;
            for (const auto& [name, box] : layout->zone(zone)->buildings)
                EXPECT_FALSE(overlap(strip, box)) << name;
            // A plot's position is its upper left corner, and all plots share one size.
            for (const PlotPlacement& p : layout->zone(zone)->plots)
                EXPECT_FALSE(overlap(strip, {p.position.x, p.position.y, PlotObject::SIZE, PlotObject::SIZE}))
                    << "plot " << p.plot_ID;
        }
}

TEST(BuildBuildingLook, TheFreeChestLeavesTheToolBoardsInSight) {
    TestGame g;
    g->Global->summon_rewarded_chest();
    engine::RecordingCanvas canvas;
    // Draws this one building and not the whole tree, so that pictures from elsewhere cannot enter
    // the counts.
    g->tree().get_node("/root/World/Farm/build_menu")->draw(canvas);
    std::vector<engine::Rect> gift, tools;
    for (const auto& call : canvas.calls) {
        if (call.kind != engine::RecordingCanvas::Kind::Glyph) continue;
        if (call.text == "🎁") gift.push_back(call.rect);
        if (call.text == "🔨" || call.text == "🛠️") tools.push_back(call.rect);
    }
    // The exact counts come first: without them a changed picture would leave a list empty, and
    // then the loop would check nothing or gift[0] would not exist.
    ASSERT_EQ(gift.size(), 1u);
    ASSERT_EQ(tools.size(), 2u);
    for (const engine::Rect& t : tools) EXPECT_FALSE(overlap(gift[0], t));
}

}  // namespace
}  // namespace orvik::testing

namespace orvik::testing {
namespace {

TEST(ScreenTexts, EveryScreenReadsAtTwentyPixelsOrMore) {
    TestGame g;
    g->Global->player_data.level = 30;
    g->Global->use_token(Global::TOKEN_TRAVEL_TIME);
    // Each check runs a frame and draws the whole tree, so it judges whatever is on view at that
    // moment. The name passed in appears in the failure message and tells which step it was.
    auto check = [&](const char* what) {
        g->frame(1);
        engine::RecordingCanvas canvas;
        g->tree().draw(canvas);
        for (const auto& call : canvas.calls) {
            if (call.kind != engine::RecordingCanvas::Kind::Text) continue;
            EXPECT_GE(call.size, 20) << what << ": \"" << call.text << "\"";
        }
    };
    auto* menu = UI::open_build_menu(*g);
    ASSERT_NE(menu, nullptr);
    check("build menu");
    auto* panel = dynamic_cast<engine::Button*>(menu->get_node("Panel/button_size"));
    ASSERT_NE(panel, nullptr);
    // The booster panel is reached by pressing the menu's own button, as a player would, so the
    // button must be found first.
    panel->press();
    check("booster panel");
    UI::open_levelup_UI(*g);
    check("level-up");
    UI::open_info_UI(*g, Global::ID_INFO_TOKEN_PROD_DOUBLE);
    check("booster information");
    UI::open_Credits_UI(*g);
    check("credits");
    UI::open_Ask_forRew_UI(*g);
    check("review question");
    UI::open_plant_menu(*g, Zone::FARM, 1);
    check("crop menu");
    UI::open_thank_you_UI(*g);
    check("thank-you");
    // 12 tomatoes make two stacks, 10 + 2, so the shop screen has goods to show when it opens.
    g->InventoryManager->add_item_to_inventory("p_tomato", 12, Zone::FARM);
    UI::open_shop(*g, Zone::FARM);
    check("shop screen");
    UI::open_quest_UI(*g);
    check("quest screen");
    UI::open_quest_complete_UI(*g, "🥕");
    // Runs well on before check() adds its own frame, so the reward is read late and not just
    // after it opens.
    g->frame(200);
    check("quest reward");
    UI::open_factory(*g, Zone::FARM);
    check("factory screen");
    // Every form of the hire boxes: for hire, locked, hired at a post, and at the top level.
    for (int level = 1; level < WorkersManager::max_level; ++level)
        g->WorkersManager->levelup_worker(Zone::FARM, 1);
    // Worker 1 has been raised to the top level by now and is hired in that form. Worker 2 keeps
    // its level and goes to the compost, and must be hired before it can be given that post. All
    // this comes before the hire screen opens, so the boxes are built from it.
    g->WorkersManager->hire_worker(Zone::FARM, 1);
    g->WorkersManager->hire_worker(Zone::FARM, 2);
    g->WorkersManager->assign_worker(2, Zone::FARM, Global::PLOT_COMPOST);
    UI::open_hire_menu(*g);
    check("hire screen");
}

TEST(QuestRows, TheAmountStandsBesideItsPicture) {
    TestGame g;
    // The level is set before the quest is drawn, so that the quest is chosen for level 3.
    g->Global->player_data.level = 3;
    g->QuestManager->get_next_quest();
    ASSERT_NE(UI::open_quest_UI(*g), nullptr);
    g->frame(1);
    engine::RecordingCanvas canvas;
    g->tree().draw(canvas);
    const auto* amount = canvas.find_text(" x");
    ASSERT_NE(amount, nullptr);
    const engine::RecordingCanvas::Call* picture = nullptr;
    // Looks for a picture whose height range meets that of the amount and which begins to its
    // left. If several fit, the one drawn last is kept. The pointer leads into the canvas's list,
    // so nothing more may be drawn on it before the checks.
    for (const auto& call : canvas.calls)
        if (call.kind == engine::RecordingCanvas::Kind::Glyph &&
            call.rect.y < amount->rect.y + amount->rect.h && amount->rect.y < call.rect.y + call.rect.h &&
            call.rect.x < amount->rect.x)
            picture = &call;
    ASSERT_NE(picture, nullptr) << "the row's picture";
    // The gap below is measured between boxes. Only with text aligned left do the letters begin
    // where the box does, so without this a small gap could hide an amount standing far from its
    // picture.
    EXPECT_EQ(amount->h, engine::HAlign::Left);
    EXPECT_LE(amount->rect.x - (picture->rect.x + picture->rect.w), 24) << "right after the picture";
}

}  // namespace
}  // namespace orvik::testing
