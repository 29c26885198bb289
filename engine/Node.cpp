#include "engine/Node.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"

namespace engine {
namespace {

bool name_taken(const Node& parent, std::string_view name, const Node* except) {
    for (const auto& c : parent.children())
        if (c.get() != except && c->name() == name) return true;
    return false;
}

// "plot" -> "plot2", "plot2" -> "plot3": a clashing name takes the next free number.
std::string unique_child_name(const Node& parent, std::string name, const Node* child) {
    if (name.empty()) name = "Node";
    std::replace(name.begin(), name.end(), '/', '_');  // a slash would break paths
    if (!name_taken(parent, name, child)) return name;
    std::size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    std::string base = name.substr(0, digits);
    long long n = 2;
    if (digits < name.size() && name.size() - digits < 10) n = std::stoll(name.substr(digits)) + 1;
    while (name_taken(parent, base + std::to_string(n), child)) ++n;
    return base + std::to_string(n);
}

// A node seen at the start of a walk, and a way to tell whether it still exists when reached.
struct Visit {
    Node* node;
    std::weak_ptr<void> alive;
};

bool leaving(const Node& n) {
    for (const Node* a = &n; a; a = a->parent())
        if (a->is_queued_for_deletion()) return true;
    return false;
}

bool still_here(const Visit& v, const SceneTree* tree) {
    return !v.alive.expired() && v.node->tree() == tree && !leaving(*v.node);
}

void collect_preorder(Node& n, std::vector<Visit>& out) {
    out.push_back({&n, n.liveness()});
    for (const auto& c : n.children()) collect_preorder(*c, out);
}

// Siblings in draw order: tree order, a higher z_index later.
std::vector<Node*> draw_order(const Node& n) {
    std::vector<Node*> kids;
    kids.reserve(n.children().size());
    for (const auto& c : n.children()) kids.push_back(c.get());
    std::stable_sort(kids.begin(), kids.end(),
                     [](const Node* a, const Node* b) { return a->z_index < b->z_index; });
    return kids;
}

struct Layered {
    Node* node;
    int layer;
};

void collect_layered(Node& n, int layer, std::vector<Layered>& out) {
    if (!n.visible() || n.is_queued_for_deletion()) return;
    out.push_back({&n, layer});
    for (Node* c : draw_order(n)) collect_layered(*c, c->layer_or(layer), out);
}

// Visible nodes in the order they draw: by layer, and within a layer in tree order.
std::vector<Layered> layered_order(Node& root) {
    std::vector<Layered> out;
    collect_layered(root, root.layer_or(0), out);
    auto by_layer = [](const Layered& a, const Layered& b) { return a.layer < b.layer; };
    if (!std::is_sorted(out.begin(), out.end(), by_layer)) std::stable_sort(out.begin(), out.end(), by_layer);
    return out;
}

std::vector<Visit> collect_visible_draw_order(Node& root) {
    std::vector<Visit> out;
    for (const Layered& l : layered_order(root)) out.push_back({l.node, l.node->liveness()});
    return out;
}

void mute_subtree(Node& n) {
    n.mute_signals();
    for (const auto& c : n.children()) mute_subtree(*c);
}

void collect_group(const Node& n, std::string_view group, std::vector<Node*>& out) {
    if (n.is_queued_for_deletion()) return;  // on its way out: no longer a member for anyone asking
    if (n.is_in_group(group)) out.push_back(const_cast<Node*>(&n));
    for (const auto& c : n.children()) collect_group(*c, group, out);
}

}  // namespace

// ---- Node ----

Node::Node(std::string name) : name_(name.empty() ? "Node" : std::move(name)) {}

Node::~Node() {
    if (tree_) tree_->forget(this);
}

Node* Node::add_child(std::unique_ptr<Node> child) {
    if (!child) {
        log_line("add_child: no node given to " + path());
        return nullptr;
    }
    // In both refusals below something else already owns the node (its parent, or the
    // caller through this very node), so letting the handle delete it would free it twice.
    if (child->parent_) {
        log_line("add_child: " + child->name() + " already has a parent");
        (void)child.release();
        return nullptr;
    }
    for (const Node* a = this; a; a = a->parent_)
        if (a == child.get()) {
            log_line("add_child: " + child->name() + " cannot become its own descendant");
            (void)child.release();
            return nullptr;
        }
    // A sibling on its way out gives up its name, so a replacement made in the same frame
    // (a reloaded world, a reopened menu) is found at the usual path at once.
    for (auto& c : children_)
        if (c->name_ == child->name_ && c->queued_free_)
            c->name_ = unique_child_name(*this, c->name_ + "@freed", c.get());
    child->name_ = unique_child_name(*this, child->name_, child.get());
    Node* raw = child.get();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    if (tree_) {
        raw->attach_tree(tree_);
        tree_->mark_dirty();
        // Nodes added to a running tree become ready at once, as they would on the first start.
        if (tree_->started()) tree_->ready_subtree(*raw);
    }
    return raw;
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [child](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Node> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    if (tree_) tree_->mark_dirty();
    out->attach_tree(nullptr);
    return out;
}

Node* Node::find_child(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

Node* Node::get_node(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Node* at = this;
    if (path.front() == '/') {
        while (at->parent_) at = at->parent_;
        path.remove_prefix(1);
        std::size_t slash = path.find('/');
        if (path.substr(0, slash) != at->name_) return nullptr;
        if (slash == std::string_view::npos) return const_cast<Node*>(at);
        path.remove_prefix(slash + 1);
    }
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (part == "..") {
            at = at->parent_;
        } else if (!part.empty() && part != ".") {
            at = at->find_child(part);
        }
        if (!at) return nullptr;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Node*>(at);
}

void Node::set_name(std::string name) {
    if (parent_) {
        name_ = unique_child_name(*parent_, std::move(name), this);
        return;
    }
    std::replace(name.begin(), name.end(), '/', '_');  // a slash would break paths
    name_ = std::move(name);
}

std::string Node::path() const {
    std::vector<const std::string*> parts;
    for (const Node* n = this; n; n = n->parent_) parts.push_back(&n->name_);
    std::string out;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) out += "/" + **it;
    return out;
}

void Node::add_to_group(const std::string& group) {
    if (!is_in_group(group)) groups_.push_back(group);
}

void Node::remove_from_group(const std::string& group) {
    std::erase(groups_, group);
}

bool Node::is_in_group(std::string_view group) const {
    return std::find(groups_.begin(), groups_.end(), group) != groups_.end();
}

void Node::set_visible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    if (tree_) tree_->mark_dirty();
}

bool Node::is_visible_in_tree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

void Node::queue_free() {
    if (tree_ && this == &tree_->root()) {
        log_line("queue_free: the root stays");
        return;
    }
    // The subtree goes with the node, so none of it answers a signal from now on.
    mute_subtree(*this);
    if (queued_free_) return;
    queued_free_ = true;
    if (tree_) {
        tree_->on_node_queued(this);
        tree_->mark_dirty();
    }
}

void Node::set_layer(int layer) {
    if (has_layer_ && layer_ == layer) return;
    has_layer_ = true;
    layer_ = layer;
    if (tree_) tree_->mark_dirty();
}

int Node::layer() const {
    for (const Node* n = this; n; n = n->parent_)
        if (n->has_layer_) return n->layer_;
    return 0;
}

Vec2 Node::global_position() const {
    Vec2 p = position;
    for (const Node* n = parent_; n; n = n->parent_) p = p + n->position;
    return p;
}

void Node::attach_tree(SceneTree* tree) {
    if (tree_ == tree) {
        for (auto& c : children_) c->attach_tree(tree);
        return;
    }
    // A node taken out of the tree is no longer the tree's to free; its new owner decides.
    if (tree_) tree_->forget(this);
    tree_ = tree;
    if (tree_ && queued_free_) tree_->on_node_queued(this);
    for (auto& c : children_) c->attach_tree(tree);
}

// ---- SceneTree ----

SceneTree::SceneTree() : root_(std::make_unique<Node>("root")) {
    root_->attach_tree(this);
}

SceneTree::~SceneTree() {
    free_queue_.clear();
    deferred_.clear();
    root_.reset();
}

Node* SceneTree::get_node(std::string_view path) const {
    return root_->get_node(path);
}

std::vector<Node*> SceneTree::get_nodes_in_group(std::string_view group) const {
    std::vector<Node*> out;
    collect_group(*root_, group, out);
    return out;
}

void SceneTree::start() {
    if (started_) return;
    started_ = true;
    ready_subtree(*root_);
}

void SceneTree::ready_subtree(Node& node) {
    std::weak_ptr<void> alive = node.liveness();
    // Children may be added or removed by a sibling's ready(): walk a checked snapshot.
    std::vector<Visit> kids;
    kids.reserve(node.children().size());
    for (const auto& c : node.children()) kids.push_back({c.get(), c->liveness()});
    for (const Visit& k : kids)
        if (!k.alive.expired() && k.node->parent() == &node) ready_subtree(*k.node);
    if (alive.expired() || node.tree() != this || node.ready_done_) return;
    node.ready_done_ = true;
    node.ready();
}

void SceneTree::process_frame(double dt) {
    std::vector<Visit> order;
    collect_preorder(*root_, order);
    for (const Visit& v : order)
        if (still_here(v, this)) v.node->process(dt);
    end_frame();
}

void SceneTree::end_frame() {
    // Deferred calls may queue more frees or calls; a few rounds settle ordinary chains,
    // and anything still pending waits for the next frame rather than looping forever.
    for (int round = 0; round < 8 && (!free_queue_.empty() || !deferred_.empty()); ++round) {
        flush_frees();
        std::vector<std::function<void()>> calls;
        calls.swap(deferred_);
        for (auto& fn : calls)
            if (fn) fn();
    }
}

void SceneTree::flush_frees() {
    while (!free_queue_.empty()) {
        Node* n = free_queue_.front();
        free_queue_.erase(free_queue_.begin());
        Node* parent = n->parent();
        if (!parent) continue;  // the root is never queued
        // Destroying it drops its descendants' entries from the queue as well.
        parent->remove_child(n).reset();
    }
}

void SceneTree::draw(Canvas& canvas) {
    for (const Layered& l : layered_order(*root_)) l.node->draw(canvas);
}

std::vector<Node*> SceneTree::drawn_in_order() const {
    std::vector<Node*> out;
    for (const Layered& l : layered_order(*root_)) out.push_back(l.node);
    return out;
}

bool SceneTree::tap(Vec2 logical_point) {
    std::vector<Visit> order = collect_visible_draw_order(*root_);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (!still_here(*it, this) || !it->node->is_visible_in_tree()) continue;
        if (it->node->hit_test(logical_point) && it->node->on_tap(logical_point)) {
            mark_dirty();
            return true;
        }
    }
    return false;
}

Node* SceneTree::hit(Vec2 logical_point) const {
    std::vector<Visit> order = collect_visible_draw_order(*root_);
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (it->node->hit_test(logical_point)) return it->node;
    return nullptr;
}

void SceneTree::on_node_queued(Node* node) {
    if (std::find(free_queue_.begin(), free_queue_.end(), node) == free_queue_.end())
        free_queue_.push_back(node);
}

void SceneTree::forget(Node* node) {
    std::erase(free_queue_, node);
}

}  // namespace engine
