/*
 * Takes small node trees through their life and checks what happens and in which order. A probe
 * node writes its ready, process and free moments into a journal owned by the test, and a pad node
 * counts the taps it is asked about; tests compare these records with the expected ones. Much of
 * it turns on the frame: queue_free silences a node at once, but the node is destroyed at the end
 * of process_frame, before the deferred calls run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Node.h"

using engine::Node;
using engine::Rect;
using engine::SceneTree;
using engine::Vec2;

namespace {

// Writes what happens to it into a shared journal.
class Probe : public Node {
public:
    // The journal is borrowed and must outlive the probe. Tests declare it before the tree, so
    // that it is still there when the tree's destructor frees the remaining probes.
    Probe(std::string name, std::vector<std::string>* journal) : Node(std::move(name)), journal_(journal) {}
    // This body runs before the Node part is destroyed, and the children go with that part. A
    // parent therefore writes its "free" line before its children do, and name() still works here.
    ~Probe() override {
        if (journal_) journal_->push_back("free " + name());
    }
    void ready() override { journal_->push_back("ready " + name()); }
    void process(double) override {
        journal_->push_back("process " + name());
        if (on_process) on_process();
    }

    // Runs after the "process" line is written, so whatever the callback causes comes later in the
    // journal. It may stay empty; process checks, because calling an empty std::function throws.
    std::function<void()> on_process;

private:
    std::vector<std::string>* journal_;
};

// A square that takes taps (or lets them through) and remembers them.
class Pad : public Node {
public:
    Pad(std::string name, Rect r, bool takes = true) : Node(std::move(name)), rect_(r), takes_(takes) {}
    // The rectangle is relative to the node, so it is moved to the node's global position before
    // the point is tested.
    bool hit_test(Vec2 p) const override { return rect_.translated(global_position()).contains(p); }
    // Counts the tap even when it is let through; the count shows that the pad was asked, not that
    // it took the tap. Returning false passes the tap on to what lies below.
    bool on_tap(Vec2) override {
        ++taps;
        return takes_;
    }
    int taps = 0;

private:
    Rect rect_;
    bool takes_;
};

}  // namespace

TEST(SceneTreeNames, RootPathsAndSuffixes) {
    SceneTree tree;
    EXPECT_EQ(tree.root().name(), "root");
    Node* world = tree.root().make_child<Node>("World");
    Node* farm = world->make_child<Node>("Farm");
    Node* plot = farm->make_child<Node>("plot");
    // A taken name gets a number, starting at 2: "plot", "plot2", "plot3".
    Node* plot_b = farm->make_child<Node>("plot");
    Node* plot_c = farm->make_child<Node>("plot");
    Node* numbered = farm->make_child<Node>("plot_3");
    // A name that already ends in a number counts on from it, so the second "plot_3" becomes
    // "plot_4" and not "plot_32".
    Node* numbered_b = farm->make_child<Node>("plot_3");

    EXPECT_EQ(plot->name(), "plot");
    EXPECT_EQ(plot_b->name(), "plot2");
    EXPECT_EQ(plot_c->name(), "plot3");
    EXPECT_EQ(numbered->name(), "plot_3");
    EXPECT_EQ(numbered_b->name(), "plot_4");

    // A leading slash starts at the root and must name it. Without one, the path starts at the
    // node asked, or at the root when the tree is asked; ".." goes up to the parent.
    EXPECT_EQ(tree.get_node("/root/World/Farm"), farm);
    EXPECT_EQ(tree.get_node("World/Farm/plot2"), plot_b);
    EXPECT_EQ(world->get_node("Farm/plot3"), plot_c);
    EXPECT_EQ(plot->get_node("../plot_4"), numbered_b);
    EXPECT_EQ(plot->get_node("/root/World"), world);
    EXPECT_EQ(farm->path(), "/root/World/Farm");
    EXPECT_EQ(tree.get_node("/root"), &tree.root());

    // An unknown child, a wrong root name and an empty path each give null.
    EXPECT_EQ(tree.get_node("/root/World/Nowhere"), nullptr);
    EXPECT_EQ(tree.get_node("/elsewhere/World"), nullptr);
    EXPECT_EQ(tree.get_node(""), nullptr);
}

TEST(SceneTreeNames, RefusesCyclesAndSecondParents) {
    SceneTree tree;
    engine::LogCapture log;
    Node* a = tree.root().make_child<Node>("a");
    EXPECT_EQ(a->add_child(nullptr), nullptr);
    auto loose = std::make_unique<Node>("loose");
    Node* loose_raw = loose.get();
    a->add_child(std::move(loose));
    // Adding a node that already has a parent would leave two owners.
    std::unique_ptr<Node> alias(loose_raw);
    // The refused pointer must not delete the node on its way out, because a still owns it. The
    // next check reads the node and would touch freed memory otherwise.
    EXPECT_EQ(tree.root().add_child(std::move(alias)), nullptr);
    EXPECT_EQ(loose_raw->parent(), a);
    EXPECT_FALSE(log.lines.empty());
}

// p2 joins first but is listed last: the order follows the tree, A's children p1 and p0 and then
// B's p2, not the order of joining. Joining twice lists p1 once.
TEST(SceneTreeGroups, InTreeOrderAndFoundBeforeStart) {
    SceneTree tree;
    Node* zone_a = tree.root().make_child<Node>("A");
    Node* zone_b = tree.root().make_child<Node>("B");
    Node* p2 = zone_b->make_child<Node>("p2");
    Node* p1 = zone_a->make_child<Node>("p1");
    Node* p0 = zone_a->make_child<Node>("p0");
    p2->add_to_group("farm_plots");
    p0->add_to_group("farm_plots");
    p1->add_to_group("farm_plots");
    p1->add_to_group("farm_plots");
    EXPECT_FALSE(tree.started());
    EXPECT_EQ(tree.get_nodes_in_group("farm_plots"), (std::vector<Node*>{p1, p0, p2}));

    p1->remove_from_group("farm_plots");
    EXPECT_EQ(tree.get_nodes_in_group("farm_plots"), (std::vector<Node*>{p0, p2}));
    // A member on its way out is no longer listed.
    p0->queue_free();
    EXPECT_EQ(tree.get_nodes_in_group("farm_plots"), (std::vector<Node*>{p2}));
}

TEST(SceneTreeReady, ChildrenFirstAndTheWorldLast) {
    std::vector<std::string> journal;
    SceneTree tree;
    auto* world = tree.root().make_child<Probe>("World", &journal);
    auto* farm = world->make_child<Probe>("Farm", &journal);
    farm->make_child<Probe>("plot", &journal);
    world->make_child<Probe>("UI", &journal);
    EXPECT_TRUE(journal.empty()) << "nothing is ready before the tree starts";

    tree.start();
    // Depth first, each parent after its children: plot before Farm, then UI, and World when both
    // of its branches are done.
    EXPECT_EQ(journal, (std::vector<std::string>{"ready plot", "ready Farm", "ready UI", "ready World"}));
    EXPECT_TRUE(world->is_ready());

    journal.clear();
    // In a started tree make_child readies the new node at once, so screen is ready before button
    // exists. Children come first only when the branch is built before it is added, as with late
    // and inner below.
    auto* screen = world->make_child<Probe>("screen", &journal);
    screen->make_child<Probe>("button", &journal);
    // Once started, a node added later is ready as soon as it is added, and only once.
    auto* late = std::make_unique<Probe>("late", &journal).release();
    std::unique_ptr<Node> holder(late);
    holder->make_child<Probe>("inner", &journal);
    world->add_child(std::move(holder));
    // Taking the node out and putting it back must not make it ready a second time; the journal
    // below has one line for it.
    auto moved = world->remove_child(late);
    world->add_child(std::move(moved));
    EXPECT_EQ(journal,
              (std::vector<std::string>{"ready screen", "ready button", "ready inner", "ready late"}));
}

TEST(SceneTreeFree, TakesEffectAtTheEndOfTheFrame) {
    std::vector<std::string> journal;
    SceneTree tree;
    tree.start();
    auto* menu = tree.root().make_child<Probe>("menu", &journal);
    menu->make_child<Probe>("buy", &journal);
    // Drops the "ready" lines, so that the journal holds just what the freeing writes.
    journal.clear();

    menu->queue_free();
    menu->queue_free();  // twice is once
    EXPECT_EQ(tree.get_node("menu"), menu) << "still there until the frame ends";
    // Signals go quiet as soon as the node is queued, for its children as well, though the nodes
    // themselves live until the frame ends.
    EXPECT_TRUE(menu->signals_muted());
    EXPECT_TRUE(menu->find_child("buy")->signals_muted());

    tree.process_frame(0.016);
    EXPECT_EQ(tree.get_node("menu"), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"free menu", "free buy"}));
}

TEST(SceneTreeFree, CloseAllThenReopenLeavesOnlyTheFreshOnes) {
    SceneTree tree;
    tree.start();
    Node* ui = tree.root().make_child<Node>("UI");
    // Closes the old menus and opens three new ones in the same frame. The loop goes over the list
    // the tree returned, and queue_free does not remove nodes from ui there and then.
    auto open_menus = [&] {
        for (Node* old : tree.get_nodes_in_group("plots_UI")) old->queue_free();
        for (int i = 0; i < 3; ++i) ui->make_child<Node>("menu")->add_to_group("plots_UI");
    };
    open_menus();
    open_menus();
    // The first call finds nothing to close. The second queues three menus and adds three, so six
    // stand side by side until the frame ends.
    EXPECT_EQ(ui->children().size(), 6u);
    tree.process_frame(0.016);
    EXPECT_EQ(ui->children().size(), 3u);
    EXPECT_EQ(tree.get_nodes_in_group("plots_UI").size(), 3u);
}

TEST(SceneTreeFree, ParentAndChildBothQueuedAndRemovedNodesAreNotFreedTwice) {
    std::vector<std::string> journal;
    SceneTree tree;
    tree.start();
    auto* parent = tree.root().make_child<Probe>("parent", &journal);
    auto* child = parent->make_child<Probe>("child", &journal);
    auto* kept = tree.root().make_child<Probe>("kept", &journal);
    // The child is queued in its own right and would also go with its parent. It must be destroyed
    // once, and the journal shows the order of queueing: child, then parent.
    child->queue_free();
    parent->queue_free();
    kept->queue_free();
    // Taken out of the tree before the end of the frame: its new owner decides.
    std::unique_ptr<Node> owned = tree.root().remove_child(kept);
    journal.clear();
    tree.process_frame(0.016);
    EXPECT_EQ(journal, (std::vector<std::string>{"free child", "free parent"}));
    journal.clear();
    owned.reset();
    EXPECT_EQ(journal, (std::vector<std::string>{"free kept"}));
}

TEST(SceneTreeFree, DeferredCallsRunAfterTheFrees) {
    SceneTree tree;
    tree.start();
    Node* doomed = tree.root().make_child<Node>("doomed");
    doomed->queue_free();
    bool saw_gone = false;
    // The lookup runs inside the deferred call, so saw_gone is true only if the node was destroyed
    // before that call.
    tree.call_deferred([&] { saw_gone = tree.get_node("doomed") == nullptr; });
    tree.process_frame(0.016);
    EXPECT_TRUE(saw_gone);
}

TEST(SceneTreeProcess, SnapshotIsSafeAgainstAddsAndRemovals) {
    std::vector<std::string> journal;
    SceneTree tree;
    tree.start();
    auto* a = tree.root().make_child<Probe>("a", &journal);
    auto* b = tree.root().make_child<Probe>("b", &journal);
    auto* c = tree.root().make_child<Probe>("c", &journal);
    std::unique_ptr<Node> taken;
    // Changes the tree while the frame is walking it. Only "process a" is written: b is queued, c
    // is already destroyed and d came too late. Then "free c" and "ready d" happen inside the
    // callback and "free b" at the end of the frame. One frame is all this callback can serve, as
    // b and c dangle after it.
    a->on_process = [&] {
        b->queue_free();                               // queued: not processed again
        taken = tree.root().remove_child(c);           // out of the tree: skipped
        taken.reset();                                 // and even destroyed mid-frame
        tree.root().make_child<Probe>("d", &journal);  // new: from the next frame on
    };
    journal.clear();
    tree.process_frame(0.016);
    std::vector<std::string> expected{"process a", "free c", "ready d", "free b"};
    EXPECT_EQ(journal, expected);
}

TEST(SceneTreeInput, TopMostVisibleTakesTheTap) {
    SceneTree tree;
    tree.start();
    auto* world = tree.root().make_child<Node>("World");
    auto* ground = world->make_child<Pad>("ground", Rect{0, 0, 100, 100});
    auto* screen = tree.root().make_child<Node>("UI");
    auto* pass = screen->make_child<Pad>("glass", Rect{0, 0, 100, 100}, false);
    auto* raised = world->make_child<Pad>("raised", Rect{0, 0, 50, 50});
    // Lifts the pad among the world's nodes, but not over the glass in the UI branch, which comes
    // after World under the root.
    raised->z_index = 5;

    EXPECT_TRUE(tree.tap({10, 10}));
    // The glass could not have been counted if raised had been asked first, since raised takes the
    // tap and ends the search.
    EXPECT_EQ(pass->taps, 1) << "asked first, let it through";
    EXPECT_EQ(raised->taps, 1);
    EXPECT_EQ(ground->taps, 0);

    EXPECT_TRUE(tree.tap({70, 70}));
    EXPECT_EQ(ground->taps, 1);
    // hit names the topmost pad under the point, even one that would let a tap through.
    EXPECT_EQ(tree.hit({70, 70}), pass);

    screen->set_visible(false);
    world->set_visible(false);
    EXPECT_FALSE(tree.tap({10, 10})) << "a hidden subtree answers nothing";
    EXPECT_EQ(raised->taps, 1);
    EXPECT_EQ(tree.hit({10, 10}), nullptr);
    EXPECT_FALSE(tree.tap({500, 500}));
}

// A menu deep in the world stands over a dimming drawn before it in a higher layer, and
// both stand over the world's other objects, whatever their place in the tree.
TEST(SceneTreeInput, HigherLayersDrawAndTakeTapsFirstWhereverTheyStand) {
    SceneTree tree;
    tree.start();
    auto* zone = tree.root().make_child<Node>("Zone");
    auto* dim = zone->make_child<Pad>("dim", Rect{0, 0, 100, 100});
    // Layer 1 puts dim over plot and late, though both follow it in the tree. Layers are compared
    // first, and tree order decides within one.
    dim->set_layer(1);
    auto* plot = zone->make_child<Pad>("plot", Rect{0, 0, 40, 40});
    auto* menu = plot->make_child<Pad>("menu", Rect{0, 0, 20, 20});
    // menu is a child of plot but leaves its layer, so dim comes between the two: plot in 0, then
    // dim and menu in 1.
    menu->set_layer(1);
    auto* late = zone->make_child<Pad>("late", Rect{0, 0, 100, 100}, false);
    auto* screens = tree.root().make_child<Node>("UI");
    screens->set_layer(2);
    auto* sign = menu->make_child<Node>("sign");

    EXPECT_EQ(sign->layer(), 1) << "a node without its own layer is in its parent's";
    EXPECT_EQ(late->layer(), 0);
    const std::vector<Node*> order = tree.drawn_in_order();
    // Gives a node's place in the drawing order, where a smaller number is drawn earlier and so
    // lies lower. A node that is not in the list gets the list's length.
    auto at = [&](const Node* n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
    EXPECT_LT(at(late), at(dim));
    EXPECT_LT(at(plot), at(dim));
    EXPECT_LT(at(dim), at(menu)) << "within a layer, tree order";
    EXPECT_LT(at(sign), at(screens));

    EXPECT_TRUE(tree.tap({10, 10}));
    EXPECT_EQ(menu->taps, 1);
    // This point is outside the menu's 20 by 20 but inside both plot and dim. dim is in the higher
    // layer and takes it.
    EXPECT_TRUE(tree.tap({30, 30}));
    EXPECT_EQ(dim->taps, 1) << "the dimming keeps the plot under it from its taps";
    EXPECT_EQ(plot->taps, 0);
    EXPECT_EQ(late->taps, 0);
}

TEST(SceneTreeDirty, StructureAndVisibilityMarkIt) {
    SceneTree tree;
    // take_dirty returns the mark and clears it. This first call drops whatever building the tree
    // has left, so the next answer speaks for make_child alone.
    tree.take_dirty();
    Node* n = tree.root().make_child<Node>("n");
    EXPECT_TRUE(tree.take_dirty());
    n->set_visible(false);
    EXPECT_TRUE(tree.take_dirty());
    // Setting the value it already has changes nothing and must not mark the tree.
    n->set_visible(false);
    EXPECT_FALSE(tree.take_dirty());
    n->queue_free();
    tree.process_frame(0.016);
    EXPECT_TRUE(tree.take_dirty());
}

TEST(SceneTreeFree, RootStaysAndTheTreeFreesEverythingWithIt) {
    std::vector<std::string> journal;
    {
        SceneTree tree;
        engine::LogCapture log;
        // The root cannot be freed this way: the request is logged and the root is still there
        // after the frame.
        tree.root().queue_free();
        tree.process_frame(0.016);
        EXPECT_EQ(tree.root().name(), "root");
        EXPECT_FALSE(log.lines.empty());

        auto* world = tree.root().make_child<Probe>("World", &journal);
        // No frame runs after this, so the queue still names Farm when the tree is destroyed. Farm
        // must go once, with its parent World.
        world->make_child<Probe>("Farm", &journal)->queue_free();  // still queued when the tree goes
        journal.clear();
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"free World", "free Farm"}));
}

TEST(SceneTreeFree, ReplacementTakesTheNameOfTheOneLeaving) {
    SceneTree tree;
    tree.start();
    Node* old_world = tree.root().make_child<Node>("World");
    old_world->make_child<Node>("Farm");
    old_world->queue_free();
    // A node on its way out gives up its name. Without that the new one would be called "World2",
    // and saved paths such as /root/World/Farm would miss it.
    Node* fresh = tree.root().make_child<Node>("World");
    Node* fresh_farm = fresh->make_child<Node>("Farm");
    EXPECT_EQ(fresh->name(), "World");
    EXPECT_EQ(tree.get_node("/root/World/Farm"), fresh_farm) << "not the one about to go";
    tree.process_frame(0.016);
    // Two worlds stood under the root during the frame; the old one has to be gone before the path
    // is looked up again.
    ASSERT_EQ(tree.root().children().size(), 1u);
    EXPECT_EQ(tree.get_node("/root/World"), fresh);
}
