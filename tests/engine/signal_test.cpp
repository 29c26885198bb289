/*
 * Checks who is called when a signal is emitted while receivers come and go. A plain receiver and
 * a tree node count their calls; tests connect them by member function or by a name and a lambda,
 * emit, and compare the counts. A connection ends with its receiver, a handler may change the
 * connections in mid-emit, and a node queued for freeing falls silent before the tree destroys it.
 */
#include "engine/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"

using engine::Node;
using engine::Receiver;
using engine::SceneTree;
using engine::Signal;

namespace {

struct Counter : Receiver {
    int calls = 0;
    int last = 0;
    void on_value(int v) {
        ++calls;
        last = v;
    }
};

class Listener : public Node {
public:
    explicit Listener(std::string name) : Node(std::move(name)) {}
    int calls = 0;
    void on_ping() { ++calls; }
};

}  // namespace

TEST(Signals, ConnectionDiesWithItsReceiver) {
    Signal<int> changed;
    auto c = std::make_unique<Counter>();
    changed.connect(c.get(), &Counter::on_value);
    changed.emit(3);
    EXPECT_EQ(c->last, 3);
    // Destroying the receiver removes the connection by itself; nobody calls disconnect.
    c.reset();
    EXPECT_EQ(changed.connection_count(), 0u);
    changed.emit(4);  // would call into freed memory if the connection outlived it
}

TEST(Signals, ConnectingTwiceCallsOnce) {
    Signal<int> changed;
    Counter c;
    changed.connect(&c, &Counter::on_value);
    changed.connect(&c, &Counter::on_value);
    // Lambdas cannot be compared, so the name tells whether this is the same operation. The emit
    // below then makes two calls, on_value once and "named" once.
    changed.connect(c, "named", [&c](int) { ++c.calls; });
    changed.connect(c, "named", [&c](int) { ++c.calls; });
    changed.emit(1);
    EXPECT_EQ(c.calls, 2) << "one per distinct operation";
    EXPECT_EQ(changed.connection_count(), 2u);

    changed.disconnect(c, "named");
    changed.emit(1);
    // After the disconnect just on_value is left: 2 + 1 = 3.
    EXPECT_EQ(c.calls, 3);
    EXPECT_TRUE(changed.is_connected(&c, &Counter::on_value));
}

TEST(Signals, HandlersMayConnectDisconnectAndDestroyDuringEmit) {
    Signal<> ping;
    Counter stays, removed, added;
    auto destroyed = std::make_unique<Counter>();
    Counter* destroyed_raw = destroyed.get();
    // Runs first and changes the list being walked: it drops "b", adds "late" and destroys the
    // receiver of "c". Had "c" still been called, it would write through a dangling pointer.
    ping.connect(stays, "a", [&] {
        ++stays.calls;
        ping.disconnect_all(removed);
        ping.connect(added, "late", [&] { ++added.calls; });
        destroyed.reset();
    });
    ping.connect(removed, "b", [&] { ++removed.calls; });
    ping.connect(*destroyed_raw, "c", [destroyed_raw] { ++destroyed_raw->calls; });

    ping.emit();
    EXPECT_EQ(stays.calls, 1);
    EXPECT_EQ(removed.calls, 0) << "removed during the emit: not called";
    EXPECT_EQ(added.calls, 0) << "added during the emit: called from the next emit on";

    ping.emit();
    EXPECT_EQ(added.calls, 1);
    // "a" and "late" remain. The second emit connected "late" again, but the same receiver and
    // name count once.
    EXPECT_EQ(ping.connection_count(), 2u);
}

TEST(Signals, NodeQueuedForFreeThisFrameTakesNoCall) {
    SceneTree tree;
    tree.start();
    Signal<> ping;
    auto* early = tree.root().make_child<Listener>("early");
    auto* late = tree.root().make_child<Listener>("late");
    // The first handler closes the screen the second one belongs to, as a close button would.
    ping.connect(*early, "close", [&] {
        ++early->calls;
        if (Node* n = tree.get_node("late")) n->queue_free();
    });
    // Connected second on purpose: late must be queued by the first handler before its own turn in
    // the same emit.
    ping.connect(late, &Listener::on_ping);

    ping.emit();
    EXPECT_EQ(early->calls, 1);
    EXPECT_EQ(late->calls, 0);
    ping.emit();  // still in the tree until the frame ends, and still silent
    EXPECT_EQ(late->calls, 0);

    tree.process_frame(0.016);
    EXPECT_EQ(tree.get_node("late"), nullptr);
    ping.emit();
    // The connection went with the node when the frame ended; the one left is early's.
    EXPECT_EQ(ping.connection_count(), 1u);
}

TEST(Signals, ChildrenOfAQueuedNodeAreSilencedToo) {
    SceneTree tree;
    Signal<> ping;
    Node* screen = tree.root().make_child<Node>("screen");
    auto* button = screen->make_child<Listener>("button");
    ping.connect(button, &Listener::on_ping);
    // Only the parent is queued, and the tree was never started: the silence reaches the button
    // without a frame or a start.
    screen->queue_free();
    ping.emit();
    EXPECT_EQ(button->calls, 0);
}
