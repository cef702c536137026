/*
 * Defines the shared tip queue and resets its count.
 */
#include "game/screens/tip_queue.h"

namespace game {

TipQueueModule TipQueue;

void TipQueueModule::LoadSettings() { count = 0; }

}  // namespace game
