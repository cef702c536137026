// The game's node type 100: a counter node plus attached nodes, each moved
// every frame to the offset its own list gives for the counter's current
// frame, so a picture shakes, pulses or jumps in step with an animation
// (a ticking bomb), entirely from data.
#pragma once

#include <memory>
#include <vector>

#include "engine/tern_counter.h"
#include "engine/tern_node.h"

namespace game {

const int kBombNodeType = 100;

class BombNode : public tern_engine::Node {
public:
    struct Attachment {
        tern_engine::NodePtr node;
        std::vector<tern_engine::hgeVector> displacements;  // one per counter frame
    };

    BombNode() = default;
    ~BombNode() override;

    // The factory knows it as 100; asked itself, it answers 0 like a plain node.
    // A copy of the whole node, with its own copies of the counter and the attachments.
    tern_engine::NodePtr Clone() const override;
    // "bomb_node": the NODES name of the counter node; "framedata": the attachments.
    void LoadProperties(const tern_engine::Lua::StackValue& descriptor) override;
    void OnUpdate() override;
    // The counter, then the attachments in order over it.
    void OnRender() override;

    const std::shared_ptr<tern_engine::CounterNode>& GetCounterNode() const { return counter_; }
    const std::vector<Attachment>& GetAttachments() const { return frames_; }

private:
    BombNode(const BombNode& other);

    // The counter hangs under this node and the attachments under the
    // counter, so their world transforms compose through both.
    void AdoptParts();

    std::shared_ptr<tern_engine::CounterNode> counter_;
    std::vector<Attachment> frames_;
};

// The node factory's creator for type 100.
tern_engine::NodePtr CreateBombNode();

}  // namespace game
