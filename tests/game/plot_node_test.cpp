/*
 * Taps plots and the compost heap at screen points in a running game, then compares three things:
 * the plot's record, its zone's compost count and what the node draws. A tap enters through the
 * scene tree, so visibility and overlap decide who receives it. Tests that write a state straight
 * into a record must call change_appearence_on_state_change afterwards, before reading the node.
 * Frames and zone ticks are stepped by hand, so a result depends on the calls made and not on the
 * clock.
 */
#include <gtest/gtest.h>

#include "Buildings/compost.h"
#include "Farm_nodes/World.h"
#include "Managers/LevelChanger.h"
#include "Plot_nodes/Plot_Progress_Bar.h"
#include "Plot_nodes/warnings/crop_ready.h"
#include "ZoneFixture.h"

namespace orvik::testing {
namespace {

class PlotNodes : public ZoneFixture {
protected:
    plant_resource crop = crop_of(Zone::FARM);

    // The tap is aimed at a point and not at n: a node at (100, 40) sized 20 by 10 is tapped at
    // (110, 45). A true result therefore says that the tap was taken, not that n took it, so
    // callers also check the record.
    bool tap_centre(engine::Node& n, engine::Vec2 size) {
        engine::Vec2 c = n.global_position() + size * 0.5f;
        return g->tree().tap(c);
    }
    bool tap_plot(int id, Zone z = Zone::FARM) {
        return tap_centre(node(id, z), {PlotNode::SIZE, PlotNode::SIZE});
    }

    // Walks the whole subtree below n without counting n itself. A node queued for deletion is not
    // counted, because it can still be among the children until it is removed, but its own
    // children are still visited.
    template <class T>
    int count_under(engine::Node& n) {
        int k = 0;
        for (const auto& c : n.children()) {
            if (dynamic_cast<T*>(c.get()) && !c->is_queued_for_deletion()) ++k;
            k += count_under<T>(*c);
        }
        return k;
    }
    // Skips the growing by writing state and stage together, so that the record agrees with
    // itself, and then redraws.
    void ripen(int id) {
        rec(id).plot_state = PLOT_STATE::HARVESTABLE;
        rec(id).plant_stage = rec(id).plant_max_stage;
        node(id).change_appearence_on_state_change();
    }
};

TEST_F(PlotNodes, NodesAreNamedAndGroupedForTheDriver) {
    for (const char* path :
         {"/root/World/Farm/plot_1", "/root/World/Farm/compost", "/root/World/Farm/factory",
          "/root/World/Farm/shop", "/root/World/Farm/tavern", "/root/World/Farm/build_menu",
          "/root/World/Plane/plot_1", "/root/World/Cave/compost"})
        EXPECT_NE(g->tree().get_node(path), nullptr) << path;
    // Despite its name the group holds the plots of all three zones, hence the sum.
    auto plots = g->tree().get_nodes_in_group("farm_plots");
    EXPECT_EQ(plots.size(), zone(Zone::FARM).plot_nodes.size() + zone(Zone::PLANE).plot_nodes.size() +
                                zone(Zone::CAVE).plot_nodes.size());
    // One class, three instances: each plot belongs to the zone of its root.
    for (const ZoneFacts& z : zones())
        for (PlotObject* p : zone(z.zone).plot_nodes) {
            auto& node = dynamic_cast<PlotNode&>(*p);
            EXPECT_EQ(node.parent()->name(), z.root) << node.path();
        }
}

TEST_F(PlotNodes, TapOnAPlantedPlotFertilisesIt) {
    own(1);
    ASSERT_TRUE(zone().plant_crop(crop, 1));
    // An empty heap: the tap changes nothing.
    EXPECT_TRUE(tap_plot(1));
    EXPECT_EQ(rec(1).plot_state, PLOT_STATE::PLANTED);
    // One unit is just enough for one tap, which takes the heap from 1 to 0. Both taps return
    // true, so the state and the heap tell them apart.
    zone().compost = 1;
    EXPECT_TRUE(tap_plot(1));
    EXPECT_EQ(rec(1).plot_state, PLOT_STATE::FERTILIZED);
    EXPECT_EQ(zone().compost, 0);
    EXPECT_EQ(node(1).ground_frame, 4);
    EXPECT_EQ(count_under<UI::Plot_Progress_Bar>(node(1)), 1);
}

TEST_F(PlotNodes, TapOnARipeCropHarvestsIt) {
    own(1);
    ASSERT_TRUE(zone().plant_crop(crop, 1));
    ripen(1);
    EXPECT_EQ(count_under<Plot_nodes::warnings::crop_ready>(node(1)), 1);
    EXPECT_TRUE(tap_plot(1));
    // A harvested plot goes back to PLANTED and not to CAN_PLANT: the crop stays in the ground.
    EXPECT_EQ(rec(1).plot_state, PLOT_STATE::PLANTED);
    g->frame(0);
    EXPECT_EQ(count_under<Plot_nodes::warnings::crop_ready>(node(1)), 0);
}

TEST_F(PlotNodes, DoubleProductionHarvestsTwice) {
    own(1);
    ASSERT_TRUE(zone().plant_crop(crop, 1));
    ripen(1);
    ASSERT_TRUE(g->Global->use_token(Global::TOKEN_DOUBLE_PRODUCTION).has_value());
    std::vector<int> multipliers;
    engine::Receiver watcher;
    zone().ach_harvest_crop_for_achievement.connect(watcher, "m",
                                                    [&](std::string, int m) { multipliers.push_back(m); });
    EXPECT_TRUE(tap_plot(1));
    // The harvest must be announced once with multiplier 2. Two plain harvests would record {1, 1}
    // and fail here.
    EXPECT_EQ(multipliers, std::vector<int>{2});
}

TEST_F(PlotNodes, HiddenZoneAnswersNoTap) {
    own(1, Zone::PLANE);
    ASSERT_TRUE(zone(Zone::PLANE).plant_crop(crop_of(Zone::PLANE), 1));
    // With compost at hand, a tap that did reach the hidden plot would fertilise it, so PLANTED
    // below shows that none did.
    zone(Zone::PLANE).compost = 3;
    ASSERT_FALSE(g->tree().get_node("/root/World/Plane")->is_visible_in_tree());
    // The farm's plot 1 sits under the same point and takes the tap instead.
    tap_plot(1, Zone::PLANE);
    EXPECT_EQ(rec(1, Zone::PLANE).plot_state, PLOT_STATE::PLANTED);
    g->LevelChanger->goto_plane();
    EXPECT_TRUE(tap_plot(1, Zone::PLANE));
    EXPECT_EQ(rec(1, Zone::PLANE).plot_state, PLOT_STATE::FERTILIZED);
}

TEST_F(PlotNodes, TapOnTheHeapMakesCompost) {
    auto* heap = dynamic_cast<Buildings::compost*>(g->tree().get_node("/root/World/Farm/compost"));
    ASSERT_NE(heap, nullptr);
    EXPECT_TRUE(tap_centre(*heap, {heap->WIDTH, heap->HEIGHT}));
    EXPECT_EQ(zone().compost, 1);
    EXPECT_EQ(heap->badge_text, "1");
    EXPECT_FLOAT_EQ(heap->badge_scale_x, 1.5f);
    // Sixty frames of 1/60 add up to one second, by which time the badge has shrunk from 1.5 back
    // to its normal size.
    for (int i = 0; i < 60; ++i) g->frame(1.0 / 60);
    EXPECT_FLOAT_EQ(heap->badge_scale_x, 1.0f);
}

TEST_F(PlotNodes, RedrawKeepsOneSignAndOneBar) {
    own(1);
    ASSERT_TRUE(zone().plant_crop(crop, 1));
    ripen(1);
    // ripen has already redrawn once, so this second redraw meets a sign that is already there and
    // must not add another.
    node(1).change_appearence_on_state_change();
    g->frame(0);
    EXPECT_EQ(count_under<Plot_nodes::warnings::crop_ready>(node(1)), 1);
    rec(1).plot_state = PLOT_STATE::FERTILIZED;
    node(1).change_appearence_on_state_change();
    node(1).change_appearence_on_state_change();
    g->frame(0);
    EXPECT_EQ(count_under<UI::Plot_Progress_Bar>(node(1)), 1);
    EXPECT_EQ(count_under<Plot_nodes::warnings::crop_ready>(node(1)), 0);
}

TEST_F(PlotNodes, ProgressBarFollowsTheStageAndGoesNearItsEnd) {
    own(1);
    ASSERT_TRUE(zone().plant_crop(crop, 1));
    zone().compost = 1;
    ASSERT_TRUE(zone().add_compost_to_plot(1));
    // Looks the bar up afresh on each call, since a redraw may replace it and a kept pointer could
    // dangle.
    auto bar = [&]() -> UI::Plot_Progress_Bar* {
        for (const auto& c : node(1).children())
            if (auto* b = dynamic_cast<UI::Plot_Progress_Bar*>(c.get()); b && !b->is_queued_for_deletion())
                return b;
        return nullptr;
    };
    for (int t = 1; t <= 14; ++t) {
        zone().on_timer();
        g->frame(0);
        ASSERT_NE(bar(), nullptr) << t;
        // The bar shows the growth the tick started from: 0 after the first tick, 13 after the
        // fourteenth.
        EXPECT_EQ(bar()->value, t - 1);
    }
    zone().on_timer();  // starts at 14 of 15: the bar goes
    g->frame(0);
    EXPECT_EQ(bar(), nullptr);
}

TEST_F(PlotNodes, StatesLookAsTheyShould) {
    struct Look {
        PLOT_STATE state;
        int ground;
        bool fence, plant, site;
    };
    // A ground of -1 stands for no ground at all, in which case the frame number is left
    // unchecked. A ripe crop shares frame 3 with a planted one.
    const Look looks[] = {
        {PLOT_STATE::LOCKED, 0, false, false, false},   {PLOT_STATE::CAN_BUY, 1, false, false, false},
        {PLOT_STATE::CAN_PLANT, 2, true, false, false}, {PLOT_STATE::PLANTED, 3, true, true, false},
        {PLOT_STATE::FERTILIZED, 4, true, true, false}, {PLOT_STATE::HARVESTABLE, 3, true, true, false},
        {PLOT_STATE::BUILDED, -1, false, false, true}};
    own(1);
    ASSERT_TRUE(zone().plant_crop(crop, 1));
    for (const auto& l : looks) {
        rec(1).plot_state = l.state;
        node(1).change_appearence_on_state_change();
        if (l.ground >= 0) {
            EXPECT_EQ(node(1).ground_frame, l.ground) << plot_state_name(l.state);
        }
        EXPECT_EQ(node(1).ground_visible, l.ground >= 0) << plot_state_name(l.state);
        EXPECT_EQ(node(1).fence_visible, l.fence) << plot_state_name(l.state);
        EXPECT_EQ(node(1).plant_visible, l.plant) << plot_state_name(l.state);
        EXPECT_EQ(node(1).building_site()->visible(), l.site) << plot_state_name(l.state);
    }
}

TEST_F(PlotNodes, CaveShowsBareGroundUntilBought) {
    g->Global->player_data.level = 28;
    g->Global->check_if_plots_available_for_purchase();
    ASSERT_EQ(rec(1, Zone::CAVE).plot_state, PLOT_STATE::CAN_BUY);
    EXPECT_TRUE(node(1, Zone::CAVE).dirt_ground_visible);
    ASSERT_TRUE(zone(Zone::CAVE).buy_plot_with_ID(1, 0, 0, 0));
    EXPECT_FALSE(node(1, Zone::CAVE).dirt_ground_visible);
    // The farm's plot 1 is still unbought here, so bare dirt depends on the zone and not just on
    // the state.
    EXPECT_FALSE(node(1, Zone::FARM).dirt_ground_visible);
}

}  // namespace
}  // namespace orvik::testing
