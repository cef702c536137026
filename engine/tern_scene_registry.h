// The engine's flat list of nodes updated and drawn for their owners. Once
// a frame it drops what was removed or died, updates every node on its own,
// composes world transforms from each registered root down, and keeps the
// list in draw order (layer, then world z). Owners draw it layer by layer.
#pragma once

#include <vector>

#include "engine/tern_node.h"

namespace tern_engine {

class SceneRegistry {
public:
    static SceneRegistry& Instance();

    // Every caller passes recursive and self true: a node with its subtree.
    // Adding a node that waits for removal cancels the removal.
    void Add(const NodePtr& node, bool recursive, bool self);
    // Marks for removal; the node stays, updated and drawn, until the next Update.
    void Remove(const NodePtr& node, bool recursive, bool self);
    // Forgets every node at once.
    void Clear();
    // An order key may have changed: sort at the next Update.
    void MarkDirty() { dirty_ = true; }
    // A registered node died: the next Update looks for what to drop.
    void MarkRemovals() { removals_ = true; }
    void Update();
    // In list order, every effectively visible node of that layer, on its own.
    void RenderLayer(int layer);

    const std::vector<NodePtr>& GetNodes() const { return nodes_; }

private:
    SceneRegistry() = default;
    SceneRegistry(const SceneRegistry&) = delete;
    SceneRegistry& operator=(const SceneRegistry&) = delete;

    class Walk;
    void Purge();

    std::vector<NodePtr> nodes_;
    bool dirty_ = false;
    // Set by a removal or a registered node's death; the list is scanned
    // for what to drop only then, not every frame.
    bool removals_ = false;
    // While the list is walked, nodes a Clear lets go of are kept here, so
    // the walk never holds a node that is gone.
    int walks_ = 0;
    std::vector<NodePtr> kept_alive_;
    // The places of the roots, gathered by the update pass for world
    // composition. A clear, a purge or a sort moves the nodes, so the places
    // hold only while reorders_ stays the same.
    std::vector<size_t> roots_;
    unsigned reorders_ = 0;
};

}  // namespace tern_engine
