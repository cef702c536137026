// The system pointers, chosen by the Windows IDC_* numbers the engine uses.
#pragma once

#include <SDL.h>

namespace platform {

// The SDL pointer for an IDC number; unknown numbers get the arrow. 0 (no
// pointer) is not a shape: the caller hides the pointer instead.
SDL_SystemCursor SystemCursorForIdc(int idc);

}  // namespace platform
