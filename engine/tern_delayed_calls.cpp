#include "engine/tern_delayed_calls.h"

#include <algorithm>
#include <utility>

#include "engine/tern_core.h"

namespace tern_engine {

void DelayedCallQueue::Add(std::function<void()> call, int delay_ms) {
    calls_.push_back({static_cast<float>(delay_ms) * 0.001f, std::move(call)});
}

void DelayedCallQueue::Update(float dt) {
    if (updating_) return;  // a call updating its own queue would pull entries from under the walk
    if (dt < 0) dt = GetFrameDelta();
    struct Walk {
        DelayedCallQueue& q;
        explicit Walk(DelayedCallQueue& queue) : q(queue) { q.updating_ = true, q.dropped_ = 0; }
        ~Walk() {
            q.updating_ = false;
            q.calls_.erase(q.calls_.begin(), q.calls_.begin() + static_cast<std::ptrdiff_t>(q.dropped_));
            q.dropped_ = 0;
            q.calls_.erase(std::remove_if(q.calls_.begin(), q.calls_.end(),
                                          [](const DelayedCall& c) { return c.time_left <= 0; }),
                           q.calls_.end());
        }
    } walk(*this);
    // The size is read at every step: calls appended meanwhile are reached.
    for (size_t i = 0; i < calls_.size(); ++i) {
        if (i < dropped_) continue;
        DelayedCall& c = calls_[i];
        c.time_left -= dt;
        if (c.time_left <= 0 && c.call) c.call();
    }
}

void DelayedCallQueue::Clear() {
    if (updating_) {
        // The running call lives in the queue: drop the entries at the end of the walk.
        dropped_ = calls_.size();
        return;
    }
    calls_.clear();
}

}  // namespace tern_engine
