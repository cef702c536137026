/*
 * Each update calls UpdateTick and returns true; rendering only returns false.
 */
#include "game/shell/frame_dispatch.h"

#include "game/shell/tick.h"

namespace game {

bool UpdateFrame() {
    UpdateTick();
    return true;
}

bool RenderFrame() { return false; }

}  // namespace game
