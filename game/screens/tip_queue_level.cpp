/*
 * The level's side of the queue: tips passed in are dropped, and nothing is ever reported pending.
 */
#include "game/screens/tip_queue.h"

namespace game {

void TipQueueModule::Clear() { count = 0; }
void TipQueueModule::Add(int tip, int context, int x, int y) { (void)tip; (void)context; (void)x; (void)y; }
void TipQueueModule::Update(int context) { (void)context; }
bool TipQueueModule::HasPendingFor(int context) const {
    (void)context;
    return false;
}

}  // namespace game
