/*
 * Draws a counter with attached nodes that change place in step with the counter's frame.
 * LoadProperties builds the parts from a descriptor and AdoptParts sets their parent links, which
 * has to be done again whenever the parts are replaced, as the copy constructor does. OnUpdate
 * advances the counter before it places the attachments, so they use the frame just reached, and
 * OnRender draws in the same order.
 */
#include "game/shell/bomb_node.h"

#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"

namespace game {

using namespace tern_engine;

// Copying frames_ shares the other node's attachments at first. The loop swaps each pointer for a
// clone before AdoptParts runs, so the original's nodes keep their parent.
BombNode::BombNode(const BombNode& other) : Node(other), frames_(other.frames_) {
    if (other.counter_) counter_ = std::static_pointer_cast<CounterNode>(other.counter_->CloneTree(true));
    for (Attachment& a : frames_) a.node = a.node->CloneTree(true);
    AdoptParts();
}

BombNode::~BombNode() {
    // The parts may outlive this node in other hands: no pointers back.
    for (const Attachment& a : frames_) {
        // Only a link that still leads to this counter is cleared; a part that has since been
        // given another parent keeps it.
        if (a.node->GetParent() == counter_.get()) a.node->SetParent(nullptr);
    }
    if (counter_ && counter_->GetParent() == this) counter_->SetParent(nullptr);
}

NodePtr BombNode::Clone() const { return NodePtr(new BombNode(*this)); }

void BombNode::LoadProperties(const Lua::StackValue& d) {
    counter_ = tern_engine::GetCounterNode(d["bomb_node"].ToString());
    frames_.clear();
    Lua::StackValue framedata = d["framedata"];
    const int n = framedata.IsTable() ? framedata.Length() : 0;
    frames_.resize(static_cast<size_t>(n > 0 ? n : 0));
    for (int i = 0; i < n; ++i) {
        Lua::StackValue entry = framedata[i + 1];
        Attachment& a = frames_[static_cast<size_t>(i)];
        a.node = NodeFactory::Instance().CreateNode(entry["node"].ToString());
        Lua::StackValue list = entry["displacement"];
        const int m = list.IsTable() ? list.Length() : 0;
        a.displacements.resize(static_cast<size_t>(m > 0 ? m : 0));
        for (int k = 0; k < m; ++k) Lua::ReadVector(a.displacements[static_cast<size_t>(k)], list[k + 1]);
    }
    AdoptParts();
}

void BombNode::AdoptParts() {
    if (counter_) counter_->SetParent(this);
    for (const Attachment& a : frames_) a.node->SetParent(counter_.get());
}

void BombNode::OnUpdate() {
    int frame = 0;
    if (counter_) {
        counter_->Update(true);
        frame = counter_->GetCounter().GetFrame();
    }
    for (const Attachment& a : frames_) a.node->Update(true);
    for (const Attachment& a : frames_) {
        const int m = static_cast<int>(a.displacements.size());
        hgeVector at;
        if (m > 0) {
            // Counters running backward off their first frame go negative.
            int k = frame % m;
            // With 3 displacements and frame -1, the remainder is -1 and adding 3 gives index 2,
            // the last entry.
            if (k < 0) k += m;
            at = a.displacements[static_cast<size_t>(k)];
        }
        a.node->SetPosition(at.x, at.y, true);
    }
}

void BombNode::OnRender() {
    if (counter_) {
        // The counter's world transform is brought up to date first, because the attachments hang
        // under it.
        counter_->UpdateWorld(true);
        counter_->Render(true);
    }
    for (const Attachment& a : frames_) {
        a.node->UpdateWorld(true);
        a.node->Render(true);
    }
}

NodePtr CreateBombNode() { return std::make_shared<BombNode>(); }

}  // namespace game
