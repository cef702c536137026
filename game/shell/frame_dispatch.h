// The game's per-frame update and render functions.
#pragma once

namespace game {
bool UpdateFrame();
bool RenderFrame();
}  // namespace game
