// The workers' figures at their posts: one figure per post, rebuilt with the level it is posted
// at, the work shown with the post's tool and sound, unseen in a zone that is not on screen,
// and the stand-and-walk cycle of the clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "Managers/LevelChanger.h"
#include "Managers/PlantDatabase.h"
#include "Managers/WorkersManager.h"
#include "Managers/ZoneManager.h"
#include "Plot_nodes/plotNode.h"
#include "ScreensFixture.h"
#include "Workers/WorkerTool.h"
#include "Workers/worker_node.h"
#include "plants/plant_resource.h"

namespace orvik::testing {
namespace {

using Client_Worker_nodes::worker_node;
using Client_Worker_nodes::WorkerTool;
// The heap and the factory are addressed by reserved place numbers in the same int as the plots,
// so one post() call serves all three kinds of post.
constexpr int COMPOST = Global::PLOT_COMPOST;
constexpr int FACTORY = Global::PLOT_FACTORY;

class WorkerFigures : public ScreensTest {
protected:
    ZoneManager& zone(Zone z = Zone::FARM) const { return game->zone_manager(z); }
    // A new worker has level 1, so level 3 takes two upgrades. A failed ASSERT leaves only this
    // helper, and the test goes on after it.
    void hire(int id, int level = 1, Zone z = Zone::FARM) {
        ASSERT_TRUE(game->WorkersManager->hire_worker(z, id));
        for (int l = 1; l < level; ++l) ASSERT_TRUE(game->WorkersManager->levelup_worker(z, id));
    }
    bool post(int id, int place, Zone z = Zone::FARM) {
        return game->WorkersManager->assign_worker(id, z, place);
    }
    // The state is written straight into the plot's data, which does not tell the node, so the
    // node is asked to update itself here.
    void own(int plot) {
        zone().get_plot_data_by_ID(plot)->plot_state = PLOT_STATE::CAN_PLANT;
        zone().get_plot_node_by_ID(plot)->change_appearence_on_state_change();
    }
    // The figures standing (not leaving) in the world, optionally at one post of a zone.
    std::vector<worker_node*> figures(std::optional<int> place = std::nullopt, Zone z = Zone::FARM) const {
        std::vector<worker_node*> out;
        for (engine::Node* n : game->tree().get_nodes_in_group(WorkerFigure::WORKERS_GROUP)) {
            auto* f = dynamic_cast<worker_node*>(n);
            // A replaced figure can stay in the group until its deletion is carried out. Counting
            // it would show two figures at a post that has one.
            if (!f || n->is_queued_for_deletion() || f->zone_ID != z) continue;
            if (!place || f->plot_ID == *place) out.push_back(f);
        }
        return out;
    }
    // Returns the tool still in the hand, or null. A tool already queued for deletion counts as
    // gone, for the same reason as a figure.
    const WorkerTool* tool_of(const worker_node& f) const {
        for (const auto& c : f.children())
            if (auto* t = dynamic_cast<const WorkerTool*>(c.get()); t && !c->is_queued_for_deletion())
                return t;
        return nullptr;
    }
    bool played_shovel() const {
        // Looks for the beginning of the name, since the shovel sound comes under several names
        // with one prefix.
        for (const auto& e : audio.effects)
            if (e.rfind("shovel_", 0) == 0) return true;
        return false;
    }
};

TEST_F(WorkerFigures, APlotWorkerWorksWithItsShovelAfterEveryStage) {
    hire(1);
    own(1);
    // A copy of the database entry, so the short stages chosen here do not change the potato for
    // other code.
    plant_resource crop = *game->PlantDatabase->get_plant_by_id("p_potato");
    crop.stage_growtime = 3;
    crop.max_stage = 3;
    ASSERT_TRUE(zone().plant_crop(crop, 1));
    zone().compost = 10;
    ASSERT_TRUE(post(1, 1));
    auto on_plot = figures(1);
    ASSERT_EQ(on_plot.size(), 1u);
    worker_node* f = on_plot.front();
    // The figure hangs under the plot's own node, not under the zone or the screen, so it shares
    // that node's place and lifetime.
    EXPECT_EQ(f->parent(), dynamic_cast<engine::Node*>(zone().get_plot_node_by_ID(1)));
    EXPECT_EQ(f->look, game->WorkersManager->get_worker_by_id(Zone::FARM, 1)->look(1));

    // Cleared after posting, so that a shovel heard later belongs to the finished stage and not to
    // the post itself.
    audio.effects.clear();
    const int stage = zone().get_plot_data_by_ID(1)->plant_stage;
    // The loop stops in the very tick the stage changes, while the swing is still on. Ten ticks
    // are the limit, and the check after it tells growth from running out of ticks.
    for (int t = 0; t < 10 && zone().get_plot_data_by_ID(1)->plant_stage == stage; ++t) global().on_Timer();
    ASSERT_NE(zone().get_plot_data_by_ID(1)->plant_stage, stage);
    EXPECT_EQ(f->state, worker_node::STATE::ACTION);
    EXPECT_EQ(f->animation, "farm");
    ASSERT_NE(tool_of(*f), nullptr);
    EXPECT_EQ(tool_of(*f)->name(), "Shovel");
    EXPECT_TRUE(played_shovel());
    // The swing ends and the tool goes; the figure stands until the next tick picks a state.
    frames(56);
    EXPECT_EQ(tool_of(*f), nullptr);
    EXPECT_NE(f->state, worker_node::STATE::ACTION);
}

TEST_F(WorkerFigures, OnePostOneFigureWithTheLevelItWasPostedAt) {
    hire(1);
    hire(2, 3);
    own(1);
    ASSERT_TRUE(post(1, 1));
    ASSERT_TRUE(post(2, 1));  // B over A
    frames();
    auto on_plot = figures(1);
    ASSERT_EQ(on_plot.size(), 1u);
    EXPECT_EQ(on_plot.front()->w_ID, 2);
    EXPECT_EQ(on_plot.front()->worker_level, 3);
    // Counted over the whole farm, not just the plot: the displaced worker has no figure anywhere.
    EXPECT_EQ(figures().size(), 1u);

    // A moves to the heap, B is upgraded and posted to its plot again.
    ASSERT_TRUE(post(1, COMPOST));
    ASSERT_TRUE(game->WorkersManager->levelup_worker(Zone::FARM, 2));
    // Posting a worker to the plot it already holds is not a no-op: the figure is rebuilt, and
    // level 3 becomes 4.
    ASSERT_TRUE(post(2, 1));
    frames();
    ASSERT_EQ(figures(1).size(), 1u);
    EXPECT_EQ(figures(1).front()->worker_level, 4);
    ASSERT_EQ(figures(COMPOST).size(), 1u);
    // B to the heap takes A's place there; A is left without a post and without a figure.
    ASSERT_TRUE(post(2, COMPOST));
    frames();
    EXPECT_TRUE(figures(1).empty());
    ASSERT_EQ(figures(COMPOST).size(), 1u);
    EXPECT_EQ(figures(COMPOST).front()->w_ID, 2);
}

TEST_F(WorkerFigures, TheHeapAndTheFactoryShowTheirToolsAndComeBackAfterARestart) {
    hire(1);
    hire(2);
    // Without a standing factory the post would be refused; level 0 is enough.
    zone().factory_level = 0;
    ASSERT_TRUE(post(1, COMPOST));
    ASSERT_TRUE(post(2, FACTORY));
    audio.effects.clear();
    // The zone's signals are sent by hand instead of waiting for the timers. The tools are looked
    // for with no frame in between, so the figures must react within the emit.
    zone().compost_worker_action.emit();
    zone().launch_factory_products.emit("🧃", 1);
    ASSERT_EQ(figures(COMPOST).size(), 1u);
    ASSERT_EQ(figures(FACTORY).size(), 1u);
    ASSERT_NE(tool_of(*figures(COMPOST).front()), nullptr);
    EXPECT_EQ(tool_of(*figures(COMPOST).front())->name(), "fork");
    ASSERT_NE(tool_of(*figures(FACTORY).front()), nullptr);
    EXPECT_EQ(tool_of(*figures(FACTORY).front())->name(), "Wrench");
    // No worker stands on a plot here, so this sound comes from the heap: the fork shares the
    // shovel's sounds.
    EXPECT_TRUE(played_shovel());
    EXPECT_NE(std::find(audio.effects.begin(), audio.effects.end(), "wrench"), audio.effects.end());

    // The old figures are gone with the old game, so they are looked up anew. Nobody is posted
    // again; the saved posts alone bring them back.
    restart();
    EXPECT_EQ(figures(COMPOST).size(), 1u);
    EXPECT_EQ(figures(FACTORY).size(), 1u);
}

TEST_F(WorkerFigures, AZoneOffScreenWorksUnseen) {
    hire(1, 1, Zone::PLANE);
    ASSERT_TRUE(post(1, COMPOST, Zone::PLANE));
    ASSERT_EQ(game->LevelChanger->current_zone, Zone::FARM);
    ZoneManager& plane = zone(Zone::PLANE);
    plane.compost = 0;
    audio.effects.clear();
    // Nine ticks are one period of a level-1 worker on the heap, so compost goes from 0 to 1. The
    // work counts in full while the figure neither swings nor makes a sound.
    for (int t = 0; t < 9; ++t) global().on_Timer();
    EXPECT_EQ(plane.compost, 1);
    ASSERT_EQ(figures(COMPOST, Zone::PLANE).size(), 1u);
    EXPECT_NE(figures(COMPOST, Zone::PLANE).front()->state, worker_node::STATE::ACTION);
    EXPECT_FALSE(played_shovel());
}

TEST_F(WorkerFigures, FiguresStandAndWalkOnTheClockWithinTheirPath) {
    hire(1);
    ASSERT_TRUE(post(1, COMPOST));
    // The pointer may be kept through the loop because nobody is posted again, which would rebuild
    // the figure.
    worker_node* f = figures(COMPOST).front();
    bool stood = false, walked = false;
    // Sixty ticks with thirty frames each give the figure time for both states. The flags gather
    // what was seen, so the order of standing and walking does not matter.
    for (int t = 0; t < 60; ++t) {
        global().on_Timer();
        frames(30);
        EXPECT_GE(f->state_timer, 0);
        EXPECT_LE(f->state_timer, worker_node::STATE_TIMER_MAX);
        EXPECT_GE(f->path_position, 0.0);
        EXPECT_LE(f->path_position, 1.0);
        stood |= f->state == worker_node::STATE::IDDLE;
        walked |= f->state == worker_node::STATE::WANDER;
        // The facing is compared only while walking, since a standing figure has no direction to
        // agree with.
        if (f->state == worker_node::STATE::WANDER) {
            EXPECT_EQ(f->facing_right, f->wander_direction > 0);
        }
    }
    EXPECT_TRUE(stood);
    EXPECT_TRUE(walked);
    EXPECT_TRUE(draw().has_glyph(f->look));
}

}  // namespace
}  // namespace orvik::testing
