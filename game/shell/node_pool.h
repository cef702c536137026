// Fixed pools of short-lived nodes (sparks, fly-ins, score numbers, debris)
// addressed by running ids. Ids count up from 1 and wrap to 0 before
// 999,999,999; -1 means no node (a full pool).
#pragma once

#include <string>

#include "engine/tern_node.h"

namespace game {

using tern_engine::NodePtr;

// The id given out after `last`: one more, or 0 where that would reach 999,999,999.
int NextPoolId(int last);

// 100 nodes updated and drawn by the pool itself, outside the scene
// registry. A slot frees itself when its node dies.
class NodePool {
public:
    static constexpr int kCapacity = 100;

    NodePool();

    // Frees every slot and restarts the ids; the nodes stay in their slots
    // until the slots are reused.
    void Clear();
    // Stores a deep copy of the node.
    int Add(const NodePtr& node);
    // Stores the NODES descriptor of that name, made by the node factory.
    int AddByName(const std::string& name);
    // Once a frame: updates and draws each node in slot order, then frees
    // the slots of nodes that died.
    void Render();

private:
    int Store(const NodePtr& node);

    bool used_[kCapacity];
    int id_[kCapacity];
    int next_id_ = 0;
    NodePtr node_[kCapacity];
};

// 1,000 nodes registered in the scene registry at the pool's layer, so the
// registry updates them. A node added with an FX is dropped when that FX
// finishes, any other when it dies. Each node's depth is its id: later
// nodes draw over earlier ones.
class KeyedNodePool {
public:
    static constexpr int kCapacity = 1000;
    static constexpr int kDefaultLayer = 10;

    // What an add makes: from a name or as a copy of a node, optionally
    // with an FX, a position and an end point.
    struct Spawn {
        std::string name;
        NodePtr node;
        std::string fx;
        bool has_position = false;
        bool has_end = false;
        float x = 0, y = 0, end_x = 0, end_y = 0;
    };

    KeyedNodePool();

    // Frees every slot, restarts the ids and moves to a layer; nodes still
    // in the registry stay there. For an owner opening on an empty pool.
    void Reset(int layer);
    // Frees every slot, taking its node with its subtree out of the registry.
    void Clear();
    // Takes the node out of the registry without killing it; an unknown id does nothing.
    void Remove(int id);
    // The slot of that id, or -1.
    int Find(int id) const;
    // True when no slot holds that id: dropped, removed, or never added.
    bool IsDone(int id) const;
    // The node in a slot Find returned; empty for a slot out of range.
    NodePtr NodeInSlot(int slot) const;
    // Once a frame: frees the slots of finished nodes, then draws the layer.
    void Render();

    int SpawnByName(const Spawn& spawn);
    int SpawnNode(const Spawn& spawn);

    int AddByName(const std::string& name, const std::string& fx);
    int AddByNameAt(const std::string& name, const std::string& fx, float x, float y);
    int AddByNameMoving(const std::string& name, const std::string& fx, float x, float y, float end_x, float end_y);
    int AddNode(const NodePtr& node, const std::string& fx);
    int AddNodeMoving(const NodePtr& node, const std::string& fx, float x, float y, float end_x, float end_y);

    int GetLayer() const { return layer_; }

private:
    int Place(NodePtr node, const Spawn& spawn);
    // The lowest free slot, or -1.
    int LowestFree() const;
    void Free(int slot);

    bool used_[kCapacity];
    int id_[kCapacity];
    int next_id_ = 0;
    int layer_ = kDefaultLayer;
    // A board frame of blasts adds hundreds of nodes and looks each one up
    // at once: every slot below first_free_ is used, and until the ids wrap
    // no two used slots share an id, so the last one placed is found at once.
    int first_free_ = 0;
    int last_slot_ = -1;
    bool ids_wrapped_ = false;
    bool drop_when_fx_done_[kCapacity];
    NodePtr node_[kCapacity];
};

// True when the node has an FX and it has finished.
bool IsNodeFxDone(const NodePtr& node);

}  // namespace game
