#include "engine/tern_scene_registry.h"

#include <algorithm>

#include "engine/tern_prefetch.h"

namespace tern_engine {

namespace {
// How many places ahead a walk of the list asks for the nodes it will reach.
const size_t kPrefetchAhead = 4;

// The first lines of a node, where the per-frame fields are, and (for
// drawable nodes) what follows them.
inline void PrefetchNode(const Node* node) { PrefetchLines(node, 6); }
}  // namespace

// Marks a walk of the list; the outermost one lets the kept nodes go.
class SceneRegistry::Walk {
public:
    explicit Walk(SceneRegistry& registry) : registry_(registry) { ++registry_.walks_; }
    ~Walk() {
        if (--registry_.walks_ == 0) registry_.kept_alive_.clear();
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

private:
    SceneRegistry& registry_;
};

SceneRegistry& SceneRegistry::Instance() {
    static SceneRegistry registry;
    return registry;
}

void SceneRegistry::Add(const NodePtr& node, bool recursive, bool self) {
    if (!node) return;
    if (self && !node->registered_) {
        // A node waiting for removal is still in the list.
        if (!node->pending_removal_) nodes_.push_back(node);
        node->registered_ = true;
        node->pending_removal_ = false;
        if (!node->alive_) removals_ = true;
    }
    if (recursive) {
        for (size_t i = 0; i < node->children_.size(); ++i) Add(node->children_[i], true, true);
    }
    dirty_ = true;
}

void SceneRegistry::Remove(const NodePtr& node, bool recursive, bool self) {
    if (!node) return;
    if (self && node->registered_) {
        node->registered_ = false;
        node->pending_removal_ = true;
        removals_ = true;
    }
    if (recursive) {
        for (size_t i = 0; i < node->children_.size(); ++i) Remove(node->children_[i], true, true);
    }
}

void SceneRegistry::Clear() {
    // Swapped out first: a destructor that comes back here finds an empty list.
    std::vector<NodePtr> old;
    old.swap(nodes_);
    ++reorders_;
    for (const NodePtr& node : old) {
        node->registered_ = false;
        node->pending_removal_ = false;
    }
    if (walks_ > 0) kept_alive_.insert(kept_alive_.end(), old.begin(), old.end());
}

void SceneRegistry::Purge() {
    std::vector<NodePtr> dropped;
    size_t kept = 0;
    ++reorders_;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        NodePtr& node = nodes_[i];
        if (node->IsRemovable()) {
            node->registered_ = false;
            node->pending_removal_ = false;
            dropped.push_back(std::move(node));
        } else {
            if (kept != i) nodes_[kept] = std::move(node);
            ++kept;
        }
    }
    nodes_.resize(kept);
    // The dropped nodes are released here, with the list already consistent
    // (or after the walk, should an update of a node come back here).
    if (walks_ > 0) kept_alive_.insert(kept_alive_.end(), dropped.begin(), dropped.end());
}

void SceneRegistry::Update() {
    if (removals_) {
        removals_ = false;
        Purge();
    }
    // By index: handlers may add, remove or clear while the list is walked.
    // Adding may move the list, but not the nodes; removing only marks; and
    // what a clear drops is kept until the walk ends.
    {
        Walk walk(*this);
        // The roots are noted while each node is at hand; a second pass over
        // the whole list looks for them only when a parent changed or the
        // list moved during this one.
        const unsigned parent_changes = Node::ParentChanges(), reorders = reorders_;
        roots_.clear();
        // Each node eight places ahead, its effect four places ahead (read
        // from the node, which is at hand by then).
        for (size_t i = 0; i < nodes_.size(); ++i) {
            if (i + 2 * kPrefetchAhead < nodes_.size()) PrefetchNode(nodes_[i + 2 * kPrefetchAhead].get());
            if (i + kPrefetchAhead < nodes_.size()) {
                if (const FX* fx = nodes_[i + kPrefetchAhead]->fx_.get()) PrefetchLines(fx, 12);
            }
            Node* node = nodes_[i].get();
            node->Update(false);
            if (!node->HasParent()) roots_.push_back(i);
        }
        if (parent_changes == Node::ParentChanges() && reorders == reorders_) {
            for (size_t i : roots_) nodes_[i]->UpdateWorld(true);
        } else {
            for (size_t i = 0; i < nodes_.size(); ++i) {
                Node* node = nodes_[i].get();
                if (!node->HasParent()) node->UpdateWorld(true);
            }
        }
    }
    if (dirty_) {
        ++reorders_;
        std::stable_sort(nodes_.begin(), nodes_.end(),
                         [](const NodePtr& a, const NodePtr& b) { return DrawsBefore(*a, *b); });
        dirty_ = false;
    }
}

void SceneRegistry::RenderLayer(int layer) {
    Walk walk(*this);
    for (size_t i = 0; i < nodes_.size(); ++i) {
        if (i + kPrefetchAhead < nodes_.size()) PrefetchNode(nodes_[i + kPrefetchAhead].get());
        Node* node = nodes_[i].get();
        if (node->GetLayer() == layer) node->Render(false);
    }
}

}  // namespace tern_engine
