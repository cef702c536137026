#include "game/shell/frame_dispatch.h"

namespace game {

bool UpdateFrame() { return false; }

bool RenderFrame() { return false; }

}  // namespace game
