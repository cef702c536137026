/*
 * Keeps short-lived nodes in fixed arrays of slots and hands out running ids for them. Adding a
 * node takes the lowest free slot and the next id, and the per-frame Render gives slots back once
 * their nodes are done. NodePool updates and draws its nodes itself, while KeyedNodePool places
 * them in the scene registry and draws them as one layer. KeyedNodePool also keeps shortcuts to
 * the lowest free slot and the last placed one, which each change to the slots has to keep true.
 */
#include "game/shell/node_pool.h"

#include <algorithm>

#include "engine/tern_fx.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_scene_registry.h"

namespace game {

using tern_engine::NodeFactory;
using tern_engine::SceneRegistry;

namespace {
const int kIdLimit = 999999999;

// The lowest free slot, or -1.
template <size_t N>
int LowestFree(const bool (&used)[N]) {
    const bool* it = std::find(used, used + N, false);
    return it == used + N ? -1 : static_cast<int>(it - used);
}

// The lowest used slot holding the id, or -1.
template <size_t N>
int LowestWithId(const bool (&used)[N], const int (&ids)[N], int id) {
    // Ids are never negative, so the -1 of a failed add can be looked up and simply isn't found.
    if (id < 0) return -1;
    for (size_t i = 0; i < N; ++i) {
        if (used[i] && ids[i] == id) return static_cast<int>(i);
    }
    return -1;
}
}  // namespace

// After 999,999,997 comes 999,999,998, and the id after that is 0. A fresh pool holds 0 as its
// last id, so its first node gets 1.
int NextPoolId(int last) {
    const int next = last + 1;
    return next >= kIdLimit ? 0 : next;
}

// ---- NodePool -------------------------------------------------------------------

NodePool::NodePool() {
    std::fill(used_, used_ + kCapacity, false);
    std::fill(id_, id_ + kCapacity, 0);
}

// Ids left in the slots do no harm, because an id counts only while its slot is marked used.
void NodePool::Clear() {
    std::fill(used_, used_ + kCapacity, false);
    next_id_ = 0;
}

int NodePool::Store(const NodePtr& node) {
    // The slot is found before the id moves on, so a full pool uses up no id.
    const int slot = LowestFree(used_);
    if (slot < 0) return -1;
    node_[slot] = node;
    used_[slot] = true;
    next_id_ = NextPoolId(next_id_);
    id_[slot] = next_id_;
    return next_id_;
}

int NodePool::Add(const NodePtr& node) {
    // The test for room comes before the copy, so a full pool doesn't clone a whole tree for
    // nothing.
    if (!node || LowestFree(used_) < 0) return -1;
    return Store(node->CloneTree(true));
}

int NodePool::AddByName(const std::string& name) {
    if (LowestFree(used_) < 0) return -1;
    return Store(NodeFactory::Instance().CreateNode(name));
}

void NodePool::Render() {
    for (int slot = 0; slot < kCapacity; ++slot) {
        if (!used_[slot]) continue;
        const NodePtr node = node_[slot];
        tern_engine::UpdateAndRenderNode(node);
        // This slot, not the lowest one with its id: after the ids wrap two
        // slots may share one, and the other node may well be alive.
        if (!node->IsAlive()) used_[slot] = false;
    }
}

// ---- KeyedNodePool ---------------------------------------------------------------

KeyedNodePool::KeyedNodePool() {
    std::fill(used_, used_ + kCapacity, false);
    std::fill(id_, id_ + kCapacity, 0);
    std::fill(drop_when_fx_done_, drop_when_fx_done_ + kCapacity, false);
}

void KeyedNodePool::Reset(int layer) {
    std::fill(used_, used_ + kCapacity, false);
    next_id_ = 0;
    layer_ = layer;
    first_free_ = 0;
    last_slot_ = -1;
    ids_wrapped_ = false;
}

// The search can start at first_free_ because no slot below it is free.
int KeyedNodePool::LowestFree() const {
    for (int slot = first_free_; slot < kCapacity; ++slot) {
        if (!used_[slot]) return slot;
    }
    return -1;
}

void KeyedNodePool::Free(int slot) {
    used_[slot] = false;
    // Keeps every slot below first_free_ used: with slots 0 to 9 taken and first_free_ at 10,
    // freeing slot 4 lowers it to 4, and the next node goes there.
    if (slot < first_free_) first_free_ = slot;
}

// Unlike Reset, this keeps the layer. With all slots free and the ids restarted, the shortcuts
// return to their starting values too.
void KeyedNodePool::Clear() {
    for (int slot = 0; slot < kCapacity; ++slot) {
        if (!used_[slot]) continue;
        used_[slot] = false;
        SceneRegistry::Instance().Remove(node_[slot], true, true);
    }
    next_id_ = 0;
    first_free_ = 0;
    last_slot_ = -1;
    ids_wrapped_ = false;
}

void KeyedNodePool::Remove(int id) {
    const int slot = Find(id);
    if (slot < 0) return;
    SceneRegistry::Instance().Remove(node_[slot], true, true);
    Free(slot);
}

int KeyedNodePool::Find(int id) const {
    // Right after an add this answers without a scan. Once ids have wrapped, an older node in a
    // lower slot may carry the same id, and the scan, which returns the lowest match, has to
    // decide.
    if (!ids_wrapped_ && last_slot_ >= 0 && id >= 0 && used_[last_slot_] && id_[last_slot_] == id) return last_slot_;
    return LowestWithId(used_, id_, id);
}

bool KeyedNodePool::IsDone(int id) const { return Find(id) < 0; }

NodePtr KeyedNodePool::NodeInSlot(int slot) const {
    if (slot < 0 || slot >= kCapacity) return NodePtr();
    return node_[slot];
}

void KeyedNodePool::Render() {
    for (int slot = 0; slot < kCapacity; ++slot) {
        if (!used_[slot]) continue;
        const NodePtr& node = node_[slot];
        // A node added with an FX but no longer carrying one falls through to the test for being
        // alive, so its slot can still come free.
        if (drop_when_fx_done_[slot] && node->GetFX()) {
            if (node->GetFX()->IsFinished()) {
                node->Die();
                Free(slot);
            }
        } else if (!node->IsAlive()) {
            Free(slot);
        }
    }
    SceneRegistry::Instance().RenderLayer(layer_);
}

// Needs a free slot, since LowestFree's result is used as an index without a test. SpawnByName and
// SpawnNode both check for room first and then share this path.
int KeyedNodePool::Place(NodePtr node, const Spawn& spawn) {
    const int slot = LowestFree();
    node_[slot] = node;
    used_[slot] = true;
    // The slot was the lowest free one, so everything up to and including it is now used.
    first_free_ = slot + 1;
    next_id_ = NextPoolId(next_id_);
    // An id of 0 is given out only by wrapping, so it marks the moment from which two used slots
    // may share an id.
    if (next_id_ == 0) ids_wrapped_ = true;
    id_[slot] = next_id_;
    last_slot_ = slot;

    node->SetLayer(layer_, true);
    node->SetZ(static_cast<float>(next_id_));
    drop_when_fx_done_[slot] = !spawn.fx.empty();
    if (spawn.fx.empty()) {
        if (spawn.has_position) node->SetPosition(spawn.x, spawn.y, true);
    } else {
        // The FX has to be started before Launch, which is called on the FX that the node then
        // holds.
        node->StartFX(spawn.fx);
        if (spawn.has_position) {
            // Without an end point the FX heads for (0, 0), not for its descriptor's end.
            const float ex = spawn.has_end ? spawn.end_x : 0, ey = spawn.has_end ? spawn.end_y : 0;
            node->GetFX()->Launch(spawn.x, spawn.y, ex, ey, 1);
        }
    }
    SceneRegistry::Instance().Add(node, true, true);
    return next_id_;
}

int KeyedNodePool::SpawnByName(const Spawn& spawn) {
    // Checked before the factory is asked, so a full pool makes no node.
    if (LowestFree() < 0) return -1;
    return Place(NodeFactory::Instance().CreateNode(spawn.name), spawn);
}

int KeyedNodePool::SpawnNode(const Spawn& spawn) {
    if (!spawn.node || LowestFree() < 0) return -1;
    return Place(spawn.node->CloneTree(true), spawn);
}

// This and the other Add methods only fill in a Spawn. An empty fx means that the node stays until
// it dies.
int KeyedNodePool::AddByName(const std::string& name, const std::string& fx) {
    Spawn s;
    s.name = name;
    s.fx = fx;
    return SpawnByName(s);
}

int KeyedNodePool::AddByNameAt(const std::string& name, const std::string& fx, float x, float y) {
    Spawn s;
    s.name = name;
    s.fx = fx;
    s.has_position = true;
    s.x = x, s.y = y;
    return SpawnByName(s);
}

int KeyedNodePool::AddByNameMoving(const std::string& name, const std::string& fx, float x, float y, float end_x,
                                   float end_y) {
    Spawn s;
    s.name = name;
    s.fx = fx;
    s.has_position = s.has_end = true;
    s.x = x, s.y = y, s.end_x = end_x, s.end_y = end_y;
    return SpawnByName(s);
}

int KeyedNodePool::AddNode(const NodePtr& node, const std::string& fx) {
    Spawn s;
    s.node = node;
    s.fx = fx;
    return SpawnNode(s);
}

int KeyedNodePool::AddNodeMoving(const NodePtr& node, const std::string& fx, float x, float y, float end_x,
                                 float end_y) {
    Spawn s;
    s.node = node;
    s.fx = fx;
    s.has_position = s.has_end = true;
    s.x = x, s.y = y, s.end_x = end_x, s.end_y = end_y;
    return SpawnNode(s);
}

// A null node or one without an FX counts as not done.
bool IsNodeFxDone(const NodePtr& node) { return node && node->GetFX() && node->GetFX()->IsFinished(); }

}  // namespace game
