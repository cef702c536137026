// A per-frame bucket list that draws nodes in screen depth without sorting:
// one bucket per screen row, drawn from the top of the screen down, so what
// stands lower is drawn over what stands higher. Bucket 0 is drawn first,
// bucket 768 last. Nodes pushed here are updated by the flush itself.
#pragma once

#include <vector>

#include "engine/tern_node.h"

namespace game {

class DrawQueue {
public:
    static constexpr int kLayerCount = 769;
    static constexpr int kBottomLayer = 0;
    static constexpr int kTopLayer = 768;
    static constexpr int kLastRowLayer = 767;
    static constexpr int kLayerCapacity = 300;

    DrawQueue();

    void PushBottom(const tern_engine::NodePtr& node);
    void PushTop(const tern_engine::NodePtr& node);
    // Layers beyond either end are held at that end.
    void PushAtLayer(const tern_engine::NodePtr& node, int layer);
    // The layer of the node's local y, in whole rows; rows past the last
    // share layer 767, rows above the first share layer 0.
    void PushByY(const tern_engine::NodePtr& node);
    // Once a frame: updates and draws every pushed node, layer by layer in
    // the order of pushing, then empties the queue.
    void Flush();
    // What waits at a layer until the next flush.
    int CountAt(int layer) const { return layer >= 0 && layer < kLayerCount ? counts_[layer] : 0; }

private:
    void Push(const tern_engine::NodePtr& node, int layer);

    bool dirty_ = false;
    // Each layer's entries, grown as far as pushes have reached (at most
    // kLayerCapacity) rather than made for the worst case up front; entries
    // outlive a flush until they are overwritten.
    std::vector<tern_engine::NodePtr> buckets_[kLayerCount];
    int counts_[kLayerCount];
};

// The one queue the city map and its scenes draw through.
extern DrawQueue SceneDrawQueue;

}  // namespace game
