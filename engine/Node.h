#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Geometry.h"
#include "engine/Receiver.h"

namespace engine {

class SceneTree;

// A world object or a screen element. A node owns its children; freeing a node
// frees its subtree. Positions are local to the parent, in logical pixels.
class Node : public Receiver {
public:
    explicit Node(std::string name = {});
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }
    // Under a parent the name is made unique among the siblings, as add_child does, so a path names one node.
    void set_name(std::string name);

    Node* parent() const { return parent_; }
    SceneTree* tree() const { return tree_; }

    // Takes ownership; a child with the name of a sibling gets a numeric suffix.
    Node* add_child(std::unique_ptr<Node> child);
    template <class T, class... A>
    T* make_child(A&&... args) {
        return static_cast<T*>(add_child(std::make_unique<T>(std::forward<A>(args)...)));
    }
    std::unique_ptr<Node> remove_child(Node* child);
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Node* find_child(std::string_view name) const;

    // "a/b" relative to this node, or "/root/World/Farm" from the tree's root. nullptr when nothing is there.
    Node* get_node(std::string_view path) const;
    std::string path() const;

    void add_to_group(const std::string& group);
    void remove_from_group(const std::string& group);
    bool is_in_group(std::string_view group) const;
    const std::vector<std::string>& groups() const { return groups_; }

    bool visible() const { return visible_; }
    void set_visible(bool v);
    // Visible itself and every ancestor visible.
    bool is_visible_in_tree() const;

    // The node leaves the tree at the end of the current frame. From now on it takes no signal calls.
    void queue_free();
    bool is_queued_for_deletion() const { return queued_free_; }
    bool is_ready() const { return ready_done_; }

    Vec2 position{};
    Vec2 global_position() const;
    // Nodes draw in tree order (parent first, then children in order); a higher
    // z_index among siblings draws later and is tapped first.
    int z_index = 0;
    // A node of a higher layer draws over every node of a lower one, and is tapped before
    // them, wherever the two stand in the tree (menus over a dimmed world, screens over
    // everything). A node without a layer of its own is in its parent's; the root's is 0.
    void set_layer(int layer);
    int layer() const;
    // Its own layer, or `inherited` when it has none.
    int layer_or(int inherited) const { return has_layer_ ? layer_ : inherited; }

    // Called once when the node first enters a started tree; children before parents.
    // A node added to a tree that has already started becomes ready inside add_child.
    virtual void ready() {}
    virtual void process(double /*dt*/) {}
    virtual void draw(Canvas& /*canvas*/) {}
    // Whether a tap at this global point is for this node. Only nodes that answer taps override it.
    virtual bool hit_test(Vec2 /*global_point*/) const { return false; }
    // Returns true when the tap was taken.
    virtual bool on_tap(Vec2 /*global_point*/) { return false; }
    // A text the node shows, listed by the driver's `tree` command; empty when none.
    virtual std::string display_text() const { return {}; }

private:
    friend class SceneTree;
    void attach_tree(SceneTree* tree);

    std::string name_;
    Node* parent_ = nullptr;
    SceneTree* tree_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::string> groups_;
    bool visible_ = true;
    bool has_layer_ = false;
    int layer_ = 0;
    bool queued_free_ = false;
    bool ready_done_ = false;
};

// Owns the root node ("root"), runs frames, routes taps and frees queued nodes.
class SceneTree : public Drawable {
public:
    SceneTree();
    ~SceneTree() override;

    Node& root() { return *root_; }
    Node* get_node(std::string_view path) const;
    // Members in tree order. Nodes queued for freeing (or under one) are left out: they are on their way out.
    std::vector<Node*> get_nodes_in_group(std::string_view group) const;

    // Runs ready() on every node that has not had it yet, children first.
    void start();
    bool started() const { return started_; }
    // process(dt) on every node in tree order (hidden ones too; not those queued for freeing,
    // nor nodes added meanwhile), then the end of the frame.
    void process_frame(double dt);
    // The end of a frame on its own: queued frees, then deferred calls (process_frame ends with it).
    void end_frame();
    void flush_frees();
    // Visible nodes by layer, then in tree order with siblings by z_index; a hidden node
    // hides its subtree.
    void draw(Canvas& canvas) override;
    // The visible nodes in the order they draw: the last one is on top.
    std::vector<Node*> drawn_in_order() const;
    // Gives the tap to the top-most visible node whose hit_test answers; true when taken.
    bool tap(Vec2 logical_point);
    // The top-most visible node under a point, or nullptr.
    Node* hit(Vec2 logical_point) const;

    // Redraw bookkeeping: anything that changes what is shown calls mark_dirty().
    void mark_dirty() { dirty_ = true; }
    bool take_dirty() {
        bool d = dirty_;
        dirty_ = false;
        return d;
    }
    // Something animates: the platform keeps drawing at full rate while this is set.
    void request_animation_frame() { animating_ = true; }
    bool take_animating() {
        bool a = animating_;
        animating_ = false;
        return a;
    }

    // Runs `fn` at the end of the current frame, after the frees. Frees and calls queued by a
    // deferred call are settled in the same frame end (a few rounds at most, then the next frame).
    void call_deferred(std::function<void()> fn) { deferred_.push_back(std::move(fn)); }

private:
    friend class Node;
    void on_node_queued(Node* node);
    void forget(Node* node);
    void ready_subtree(Node& node);

    std::unique_ptr<Node> root_;
    std::vector<Node*> free_queue_;
    std::vector<std::function<void()>> deferred_;
    bool started_ = false;
    bool dirty_ = true;
    bool animating_ = false;
};

}  // namespace engine
