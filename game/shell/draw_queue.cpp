#include "game/shell/draw_queue.h"

#include <algorithm>

namespace game {

using tern_engine::NodePtr;

DrawQueue SceneDrawQueue;

DrawQueue::DrawQueue() {
    std::fill(counts_, counts_ + kLayerCount, 0);
}

void DrawQueue::Push(const NodePtr& node, int layer) {
    if (!node) return;
    dirty_ = true;
    std::vector<NodePtr>& bucket = buckets_[layer];
    int& count = counts_[layer];
    // A full layer keeps its first 299 entries; the last push takes the 300th place.
    if (count == kLayerCapacity) {
        bucket[kLayerCapacity - 1] = node;
    } else if (count < static_cast<int>(bucket.size())) {
        bucket[count++] = node;
    } else {
        bucket.push_back(node);
        ++count;
    }
}

void DrawQueue::PushBottom(const NodePtr& node) { Push(node, kBottomLayer); }

void DrawQueue::PushTop(const NodePtr& node) { Push(node, kTopLayer); }

void DrawQueue::PushAtLayer(const NodePtr& node, int layer) {
    Push(node, std::min(std::max(layer, kBottomLayer), kTopLayer));
}

void DrawQueue::PushByY(const NodePtr& node) {
    if (!node) return;
    const float y = node->GetPosition().y;
    int layer = kBottomLayer;  // also for a y that is no number at all
    if (y >= static_cast<float>(kLastRowLayer)) {
        layer = kLastRowLayer;
    } else if (y > 0) {
        layer = static_cast<int>(y);
    }
    Push(node, layer);
}

void DrawQueue::Flush() {
    if (!dirty_) return;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        for (int i = 0; i < counts_[layer]; ++i) {
            // Held, and read anew each time: an update may push over its
            // entry or grow the bucket.
            const NodePtr node = buckets_[layer][i];
            tern_engine::UpdateAndRenderNode(node);
        }
    }
    dirty_ = false;
    std::fill(counts_, counts_ + kLayerCount, 0);
}

}  // namespace game
