#include "game/shell/draw_queue.h"

#include <algorithm>

namespace game {

using tern_engine::NodePtr;

DrawQueue SceneDrawQueue;

DrawQueue::DrawQueue() : entries_(new NodePtr[kLayerCount * kLayerCapacity]) {
    std::fill(counts_, counts_ + kLayerCount, 0);
}

void DrawQueue::Push(const NodePtr& node, int layer) {
    if (!node) return;
    dirty_ = true;
    NodePtr* bucket = &entries_[static_cast<size_t>(layer) * kLayerCapacity];
    int& count = counts_[layer];
    // A full layer keeps its first 299 entries; the last push takes the 300th place.
    if (count == kLayerCapacity) {
        bucket[kLayerCapacity - 1] = node;
    } else {
        bucket[count++] = node;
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
        const NodePtr* bucket = &entries_[static_cast<size_t>(layer) * kLayerCapacity];
        for (int i = 0; i < counts_[layer]; ++i) {
            const NodePtr node = bucket[i];  // held: an update may push over its entry
            tern_engine::UpdateAndRenderNode(node);
        }
    }
    dirty_ = false;
    std::fill(counts_, counts_ + kLayerCount, 0);
}

}  // namespace game
