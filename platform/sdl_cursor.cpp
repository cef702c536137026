/*
 * Turns the engine's pointer numbers into SDL's built-in shapes by a stateless lookup.
 */
#include "platform/sdl_cursor.h"

namespace platform {

// SdlHge::ApplyCursor indexes its cursors_ array with the result, so each case has to return a
// real shape, below SDL_NUM_SYSTEM_CURSORS.
SDL_SystemCursor SystemCursorForIdc(int idc) {
    switch (idc) {
    case 32513: return SDL_SYSTEM_CURSOR_IBEAM;
    case 32514: return SDL_SYSTEM_CURSOR_WAIT;
    case 32515: return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case 32642: return SDL_SYSTEM_CURSOR_SIZENWSE;
    case 32643: return SDL_SYSTEM_CURSOR_SIZENESW;
    case 32644: return SDL_SYSTEM_CURSOR_SIZEWE;
    case 32645: return SDL_SYSTEM_CURSOR_SIZENS;
    case 32646: return SDL_SYSTEM_CURSOR_SIZEALL;
    case 32648: return SDL_SYSTEM_CURSOR_NO;
    case 32649: return SDL_SYSTEM_CURSOR_HAND;
    case 32650: return SDL_SYSTEM_CURSOR_WAITARROW;
    default: return SDL_SYSTEM_CURSOR_ARROW;  // 32512, 32516 (up arrow), 32651 (help)
    }
}

}  // namespace platform
