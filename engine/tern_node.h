// The scene-graph node: a local transform (read from `node_data`, or driven
// by an attached FX), a world transform composed from the parent's, flags,
// a draw layer and the children it owns. Every drawable thing of the engine
// and the game derives from it.
//
// A tree is driven either by the SceneRegistry (its nodes registered) or by
// its owner through UpdateAndRenderNode. Each frame runs update, then world
// composition, then drawing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tern_color.h"
#include "engine/tern_math.h"

namespace tern_engine {

namespace Lua {
class StackValue;
}
class FX;
class Node;

typedef std::shared_ptr<Node> NodePtr;

// The numbers the NodeFactory creates nodes by. The game's own types start at 100.
enum NodeType {
    kPlainNodeType = 0,
    kImageNodeType = 1,
    kCounterNodeType = 2,
    kParticleSystemNodeType = 3,
    kTextNodeType = 4,
    kDistortionMeshNodeType = 5,
    kLightningNodeType = 7,
    kFirstGameNodeType = 100,
};

struct NodeTransform {
    float x = 0, y = 0;
    float z = 0;      // depth within a layer; larger is drawn later
    float angle = 0;  // radians
    float hscale = 1, vscale = 1;
    ColorRGBA color{1, 1, 1, 1};
};

// A transform table as descriptors write node_data (angle in radians, colour
// {a, r, g, b}); a missing colour table raises Lua::Error.
NodeTransform ReadNodeTransform(const Lua::StackValue& data);

class Node {
public:
    // An end coordinate of this value hands the FX its descriptor's coordinate.
    static constexpr float kFxDescriptorCoord = -1000.0f;

    Node();
    virtual ~Node();
    Node& operator=(const Node&) = delete;

    virtual int GetType() const { return kPlainNodeType; }
    // A copy of this node of its own class, without children, parent or
    // registration. CloneTree gives it its own FX and copies of the children.
    virtual NodePtr Clone() const;
    // Reads the keys of the node's own type; the plain node has none.
    virtual void LoadProperties(const Lua::StackValue& descriptor) {}
    // A registered node that dies leaves the registry at its next Update.
    virtual void Kill();
    virtual void OnUpdate() {}
    virtual void OnRender() {}

    // Reads the common keys, the type's keys, then the children. A missing
    // node_data or colour table raises Lua::Error.
    void Load(const Lua::StackValue& descriptor);

    // One frame of logic: the type's hook, dropping dead children, the FX.
    // An inactive node skips it, subtree included.
    void Update(bool recursive);
    void UpdateWorld(bool recursive);
    // Draws this node (and, when recursive, its subtree in list order) when
    // it is effectively visible.
    void Render(bool recursive);

    // Kills this node and its whole subtree.
    void Die();
    bool IsAlive() const { return alive_; }
    // Pending removal from the registry, or dead.
    bool IsRemovable() const { return pending_removal_ || !alive_; }

    void SetActive(bool active) { active_ = active; }
    bool IsActive() const { return active_; }
    void SetVisible(bool visible) { visible_ = visible; }
    bool IsVisible() const { return visible_; }
    // Visible along with every ancestor, as of the last UpdateWorld.
    bool IsEffectivelyVisible() const { return effective_visible_; }
    // Vivid nodes draw at whole pixels.
    void SetVivid(bool vivid) { vivid_ = vivid; }
    bool IsVivid() const { return vivid_; }

    // With restart_fx an attached FX starts again from (x, y); without, it
    // only takes (x, y) as its new start point.
    void SetPosition(float x, float y, bool restart_fx);
    hgeVector GetPosition() const { return hgeVector(local_.x, local_.y); }
    void SetZ(float z);
    float GetZ() const { return local_.z; }
    void SetLayer(int layer, bool recursive);
    int GetLayer() const { return layer_; }
    void SetScale(float scale) { local_.hscale = local_.vscale = scale; }
    void SetColor(float r, float g, float b, float a) { local_.color = ColorRGBA(r, g, b, a); }
    void SetNodeData(const NodeTransform& transform) { local_ = transform; }
    const NodeTransform& GetLocal() const { return local_; }
    const NodeTransform& GetWorld() const { return world_; }
    const std::string& GetId() const { return id_; }

    // Only the pointer: the parent's list is not touched.
    void SetParent(Node* parent) {
        parent_ = parent;
        ++parent_changes_;
    }
    // Counts every change of any node's parent, so that a walk can tell
    // whether the trees kept their shape while it ran.
    static unsigned ParentChanges() { return parent_changes_; }
    bool HasParent() const { return parent_ != nullptr; }
    Node* GetParent() const { return parent_; }

    // With register_too, a child of a registered node is registered with it.
    void AddChild(const NodePtr& child, bool register_too);
    // With unregister, the child leaves the registry, also when it was not
    // a child of this node.
    void RemoveChild(const NodePtr& child, bool unregister);
    void RemoveAllChildren(bool unregister);
    NodePtr GetChild(int index) const;
    int GetChildCount() const { return static_cast<int>(children_.size()); }
    // Appends the children in list order, then (when recursive) each child's
    // descendants in the same pattern.
    void CollectDescendants(std::vector<NodePtr>& out, bool recursive) const;

    // Replaces the FX by a new one started at the local position.
    void StartFX(const std::string& name);
    const std::shared_ptr<FX>& GetFX() const { return fx_; }

    // A deep copy with an FX of its own and no parent, unregistered.
    NodePtr CloneTree(bool recursive) const;
    // For the node factory's cache of loaded descriptors: a deep copy as
    // loading the same descriptors again would make it. Each FX is loaded
    // afresh (its random draws made anew, in load order) and each node's
    // OnCopiedAsLoaded does what its LoadProperties does besides reading.
    // Only for trees whose every FX CanLoadAgain.
    NodePtr CopyAsLoaded() const;
    virtual void OnCopiedAsLoaded() {}

    bool IsRegistered() const { return registered_; }
    bool IsPendingRemoval() const { return pending_removal_; }

protected:
    // For Clone: copies everything but the children, the parent and the
    // registration, which belong to the tree and the registry.
    Node(const Node& other);

    NodeTransform local_;
    NodeTransform world_;

private:
    friend class SceneRegistry;

    void CopyFxIntoLocal();
    static unsigned parent_changes_;
    // Cosine and sine of the world angle, shared by all the children.
    void WorldAngleCosSin(float* c, float* s);

    // What the per-frame passes read comes first, next to the transforms.
    Node* parent_ = nullptr;
    std::vector<NodePtr> children_;
    int layer_ = 0;
    bool active_ = true;
    bool effective_visible_ = true;
    bool visible_ = true;
    bool vivid_ = false;
    bool alive_ = true;
    bool registered_ = false;
    bool pending_removal_ = false;
    bool die_with_fx_stop_ = false;
    std::shared_ptr<FX> fx_;
    float trig_angle_ = 0, trig_cos_ = 1, trig_sin_ = 0;  // of the world angle
    hgeVector fx_end_{kFxDescriptorCoord, kFxDescriptorCoord};
    std::string id_;
};

// The draw order of trees and of the registry: layer, then world z.
inline bool DrawsBefore(const Node& a, const Node& b) {
    if (a.GetLayer() != b.GetLayer()) return a.GetLayer() < b.GetLayer();
    return a.GetWorld().z < b.GetWorld().z;
}

// Draws a tree in draw order; equal keys keep their tree order. World
// transforms must be current.
void RenderNodeTree(const NodePtr& root);
// One frame of an unregistered tree: update, world composition, drawing.
void UpdateAndRenderNode(const NodePtr& root);

}  // namespace tern_engine
