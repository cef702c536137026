/*
 * Runs a tree of nodes through load, update, world transform and drawing. Update runs a node's own
 * logic and copies its FX into local_; UpdateWorld then combines local_ with the parent's world_
 * from the top down, and drawing relies on the visibility stored there. Parents hold their
 * children by shared pointer, while parent_ is a bare back pointer that has to be cleared when the
 * parent goes. Registered nodes also tell SceneRegistry about changes of depth, layer and life.
 */
#include "engine/tern_node.h"

#include <algorithm>
#include <cmath>

#include "engine/tern_fx.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_prefetch.h"
#include "engine/tern_scene_registry.h"

namespace tern_engine {

NodeTransform ReadNodeTransform(const Lua::StackValue& data) {
    NodeTransform t;
    t.x = static_cast<float>(data["x"].ToFloat());
    t.y = static_cast<float>(data["y"].ToFloat());
    t.angle = static_cast<float>(data["angle"].ToFloat());
    t.hscale = static_cast<float>(data["hscale"].ToFloat());
    t.vscale = static_cast<float>(data["vscale"].ToFloat());
    Lua::ReadColor(t.color, data["color"]);
    t.z = static_cast<float>(data["z"].ToFloat());
    return t;
}

namespace {

const int kLuaTable = 5;
const int kLuaString = 4;

bool NodeDrawsBefore(const NodePtr& a, const NodePtr& b) { return DrawsBefore(*a, *b); }

}  // namespace

Node::Node() = default;

// Children, parent and registration are not copied. fx_ is copied as a pointer, so a bare Clone()
// shares its FX with the source until CloneTree or CopyAsLoaded replaces it.
Node::Node(const Node& other)
    : local_(other.local_),
      world_(other.world_),
      layer_(other.layer_),
      active_(other.active_),
      effective_visible_(other.effective_visible_),
      visible_(other.visible_),
      vivid_(other.vivid_),
      alive_(other.alive_),
      die_with_fx_stop_(other.die_with_fx_stop_),
      fx_(other.fx_),
      fx_end_(other.fx_end_),
      id_(other.id_) {}

unsigned Node::parent_changes_ = 0;

Node::~Node() {
    // Children kept alive elsewhere must not point back at a node that is gone.
    for (const NodePtr& child : children_) {
        // A child whose parent_ is by now another node keeps that parent.
        if (child->parent_ == this) child->SetParent(nullptr);
    }
}

NodePtr Node::Clone() const { return NodePtr(new Node(*this)); }

void Node::Load(const Lua::StackValue& d) {
    id_ = d["id"].ToString();
    local_ = ReadNodeTransform(d["node_data"]);
    layer_ = d["layer"].ToInt();
    vivid_ = d["vivid"].ToBool();
    die_with_fx_stop_ = d["die_with_fx_stop"].ToBool();
    {
        Lua::StackValue end = d["fx_end_coords"];
        if (end.IsTable()) Lua::ReadVector(fx_end_, end);
    }
    const std::string fx_name = d["fx"].ToString();
    // Needs both local_ and fx_end_, so it comes after they are read. LoadProperties follows, so
    // an override finds the base settings in place, but no children from this descriptor yet.
    if (!fx_name.empty()) fx_ = std::make_shared<FX>(fx_name, local_.x, local_.y, fx_end_.x, fx_end_.y);

    LoadProperties(d);

    Lua::StackValue children = d["children"];
    if (!children.IsTable()) return;
    const int n = children.Length();
    // Clamped because a negative length cast to size_t would ask for a huge reserve.
    children_.reserve(children_.size() + static_cast<size_t>(std::max(n, 0)));
    for (int i = 1; i <= n; ++i) {
        Lua::StackValue entry = children[i];
        NodePtr child;
        if (entry.Type() == kLuaTable) {
            child = NodeFactory::Instance().LoadNode(entry);
        } else if (entry.Type() == kLuaString) {
            child = NodeFactory::Instance().CreateNode(entry.ToString());
        } else {
            continue;  // neither an inline descriptor nor a name
        }
        AddChild(child, true);
    }
}

void Node::Update(bool recursive) {
    if (!active_) return;
    OnUpdate();
    // Dead children leave before the recursion and are not updated again. One that dies during the
    // recursion below stays in the list until this node's next Update.
    children_.erase(std::remove_if(children_.begin(), children_.end(),
                                   [](const NodePtr& child) { return !child->alive_; }),
                    children_.end());
    if (fx_) {
        fx_->Update(-1);
        CopyFxIntoLocal();
        if (fx_->IsFinished() && die_with_fx_stop_) Die();
    }
    if (!recursive) return;
    // By index, holding each child: an update may change this list.
    for (size_t i = 0; i < children_.size(); ++i) {
        const NodePtr child = children_[i];
        child->Update(true);
    }
}

// Overwrites these values on each update while an FX is set, so a change made directly to local_
// does not last. z is not touched.
void Node::CopyFxIntoLocal() {
    const hgeVector p = fx_->GetPosition();
    local_.x = p.x;
    local_.y = p.y;
    local_.angle = fx_->GetAngle();
    local_.hscale = fx_->GetHScale();
    local_.vscale = fx_->GetVScale();
    local_.color = fx_->GetColor();
}

void Node::UpdateWorld(bool recursive) {
    NodeTransform p;  // the identity for a root
    if (parent_) {
        p = parent_->world_;
        // Depth accumulates only within one layer.
        if (parent_->layer_ != layer_) p.z = 0;
    }
    // The parent's world_ must already be current, hence the top-down order. A parent at (100, 50)
    // with scale 2 and a quarter turn puts a child at local (10, 0) on (100, 70): scaled to (20,
    // 0), then turned to (0, 20).
    float vx = local_.x * p.hscale, vy = local_.y * p.vscale;
    // A root keeps the identity's angle of 0, so parent_ is not null inside this branch.
    if (p.angle != 0) {
        float c, s;
        parent_->WorldAngleCosSin(&c, &s);
        const float rx = vx * c - vy * s;
        vy = vx * s + vy * c;
        vx = rx;
    }
    world_.x = p.x + vx;
    world_.y = p.y + vy;
    world_.angle = p.angle + local_.angle;
    world_.hscale = p.hscale * local_.hscale;
    world_.vscale = p.vscale * local_.vscale;
    world_.color.r = p.color.r * local_.color.r;
    world_.color.g = p.color.g * local_.color.g;
    world_.color.b = p.color.b * local_.color.b;
    world_.color.a = p.color.a * local_.color.a;
    const float z = p.z + local_.z;
    // Compared before world_.z is overwritten, so the registry is marked only on a change. A NaN
    // depth never equals itself and marks it each time.
    if (!(z == world_.z) && registered_) SceneRegistry::Instance().MarkDirty();
    world_.z = z;
    // A hidden ancestor hides the whole branch. Changing visible_ shows in drawing only after the
    // next UpdateWorld.
    effective_visible_ = visible_ && (!parent_ || parent_->effective_visible_);
    if (!recursive) return;
    const size_t n = children_.size();
    for (size_t i = 0; i < n; ++i) {
        // Siblings lie apart on the heap: ask for the next ones early.
        if (i + 2 < n) PrefetchLines(children_[i + 2].get(), 3);
        children_[i]->UpdateWorld(true);
    }
}

// Keeps the sine and cosine of the last angle, so many children of one turned parent cost a single
// computation.
void Node::WorldAngleCosSin(float* c, float* s) {
    if (world_.angle != trig_angle_) {
        trig_angle_ = world_.angle;
        trig_cos_ = std::cos(trig_angle_);
        trig_sin_ = std::sin(trig_angle_);
    }
    *c = trig_cos_;
    *s = trig_sin_;
}

// Draws in tree order, parent before children, without the sorting that RenderNodeTree does.
void Node::Render(bool recursive) {
    if (!effective_visible_) return;
    OnRender();
    if (!recursive) return;
    for (size_t i = 0; i < children_.size(); ++i) {
        const NodePtr child = children_[i];
        child->Render(true);
    }
}

// Only marks the node. Its parent drops it at the parent's next Update, and descendants stay alive
// unless Die is used.
void Node::Kill() {
    alive_ = false;
    if (registered_) SceneRegistry::Instance().MarkRemovals();
}

void Node::Die() {
    Kill();
    for (size_t i = 0; i < children_.size(); ++i) {
        const NodePtr child = children_[i];
        child->Die();
    }
}

void Node::SetPosition(float x, float y, bool restart_fx) {
    local_.x = x;
    local_.y = y;
    // The FX must be told as well, or CopyFxIntoLocal would put the old position back on the next
    // Update.
    if (!fx_) return;
    if (restart_fx) {
        fx_->RestartAt(x, y);
    } else {
        fx_->Launch(x, y, kFxDescriptorCoord, kFxDescriptorCoord, 0);
    }
}

void Node::SetZ(float z) {
    if (registered_ && z != local_.z) SceneRegistry::Instance().MarkDirty();
    local_.z = z;
}

void Node::SetLayer(int layer, bool recursive) {
    if (registered_ && layer != layer_) SceneRegistry::Instance().MarkDirty();
    layer_ = layer;
    if (!recursive) return;
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->SetLayer(layer, true);
}

void Node::AddChild(const NodePtr& child, bool register_too) {
    if (!child) return;
    children_.push_back(child);
    child->SetParent(this);
    if (register_too && registered_) SceneRegistry::Instance().Add(child, true, true);
}

void Node::RemoveChild(const NodePtr& child, bool unregister) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        (*it)->SetParent(nullptr);
        children_.erase(it);
    }
    // Done even when the child was not in this node's list.
    if (unregister && child) SceneRegistry::Instance().Remove(child, true, true);
}

void Node::RemoveAllChildren(bool unregister) {
    // Taken out first: the registry sees a consistent tree while it marks.
    std::vector<NodePtr> old;
    old.swap(children_);
    for (const NodePtr& child : old) {
        child->SetParent(nullptr);
        if (unregister) SceneRegistry::Instance().Remove(child, true, true);
    }
}

NodePtr Node::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return NodePtr();
    return children_[static_cast<size_t>(index)];
}

// Adds all direct children before going deeper: with children A and B, and A1 under A, the order
// is A, B, A1. The node itself is not added.
void Node::CollectDescendants(std::vector<NodePtr>& out, bool recursive) const {
    out.insert(out.end(), children_.begin(), children_.end());
    if (!recursive) return;
    for (const NodePtr& child : children_) child->CollectDescendants(out, true);
}

void Node::StartFX(const std::string& name) {
    fx_ = std::make_shared<FX>(name, local_.x, local_.y, kFxDescriptorCoord, kFxDescriptorCoord);
}

NodePtr Node::CloneTree(bool recursive) const {
    NodePtr c = Clone();
    if (c->fx_) c->fx_ = std::make_shared<FX>(*c->fx_);
    // Not adopted yet: the source's parent is none of the clone's business,
    // and would dangle once that parent is gone.
    c->parent_ = nullptr;
    // Cleared before the children are added, so that they are not
    // registered along with a clone that is not registered itself.
    c->registered_ = false;
    c->pending_removal_ = false;
    c->children_.clear();
    if (recursive) {
        c->children_.reserve(children_.size());
        for (const NodePtr& child : children_) c->AddChild(child->CloneTree(true), true);
    }
    return c;
}

// Unlike CloneTree, which copies the FX in its current state, this has the FX loaded again from
// the position in local_ as it is now. OnCopiedAsLoaded runs before the children are attached,
// just as LoadProperties does in Load.
NodePtr Node::CopyAsLoaded() const {
    NodePtr c = Clone();
    c->parent_ = nullptr;
    c->registered_ = false;
    c->pending_removal_ = false;
    c->children_.clear();
    // Load makes the FX from node_data's position before anything else.
    if (fx_) c->fx_ = fx_->LoadAgain(local_.x, local_.y, fx_end_.x, fx_end_.y);
    c->OnCopiedAsLoaded();
    c->children_.reserve(children_.size());
    for (const NodePtr& child : children_) c->AddChild(child->CopyAsLoaded(), false);
    return c;
}

void RenderNodeTree(const NodePtr& root) {
    // Reused between calls, so drawing a tree allocates nothing once warm.
    // A tree drawn from inside another tree's drawing gets a list of its own.
    static std::vector<NodePtr> shared_list;
    static bool shared_in_use = false;
    std::vector<NodePtr> nested_list;
    // Remembers whether an outer call holds shared_list; only that outermost call clears the flag
    // at the end. The statics have no lock, so calls must come from one thread.
    const bool nested = shared_in_use;
    std::vector<NodePtr>& list = nested ? nested_list : shared_list;
    shared_in_use = true;

    list.clear();
    list.push_back(root);
    root->CollectDescendants(list, true);
    // Stable, so equals keep their tree order from frame to frame.
    if (!std::is_sorted(list.begin(), list.end(), NodeDrawsBefore)) {
        // Skipped when the list is already in order, because stable_sort may allocate a buffer.
        std::stable_sort(list.begin(), list.end(), NodeDrawsBefore);
    }
    for (const NodePtr& node : list) {
        if (node->IsEffectivelyVisible()) node->OnRender();
    }
    if (!nested) shared_in_use = false;
}

void UpdateAndRenderNode(const NodePtr& root) {
    // Update comes first so that this frame's FX values reach world_, and UpdateWorld precedes
    // drawing because it sets both the transforms and the visibility that drawing reads.
    root->Update(true);
    root->UpdateWorld(true);
    RenderNodeTree(root);
}

}  // namespace tern_engine
