/*
 * Turns an SDL key event into the engine's key code in two stages: the layout's keycode decides
 * for the letters a to z, and the physical scancode decides for the rest through range arithmetic
 * and a switch. A second, separate lookup takes the resulting key code, not an SDL value, and
 * gives the character for the few keys that have one here. Both are stateless, and both use 0 for
 * "none".
 */
#include "platform/sdl_keymap.h"

#include "platform/hge.h"

namespace platform {
namespace {

// Runs that are consecutive on both sides are mapped by offset, so each test must cover only codes
// whose order matches; the rest are listed singly.
int VirtualKeyFromScancode(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return HGEK_A + (sc - SDL_SCANCODE_A);
    // SDL orders the digit row 1..9, 0.
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return HGEK_1 + (sc - SDL_SCANCODE_1);
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return HGEK_F1 + (sc - SDL_SCANCODE_F1);
    // SDL numbers F13 to F24 apart from F1 to F12, so they need their own range, counted on from
    // HGEK_F12: F15 gives HGEK_F12 + 1 + 2.
    if (sc >= SDL_SCANCODE_F13 && sc <= SDL_SCANCODE_F24) return HGEK_F12 + 1 + (sc - SDL_SCANCODE_F13);
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) {
        return HGEK_NUMPAD1 + (sc - SDL_SCANCODE_KP_1);
    }
    // The zeros are here because SDL puts them after 9, while the key codes put them before 1.
    switch (sc) {
    case SDL_SCANCODE_0: return HGEK_0;
    case SDL_SCANCODE_KP_0: return HGEK_NUMPAD0;
    case SDL_SCANCODE_RETURN: case SDL_SCANCODE_RETURN2: case SDL_SCANCODE_KP_ENTER: return HGEK_ENTER;
    case SDL_SCANCODE_ESCAPE: return HGEK_ESCAPE;
    case SDL_SCANCODE_BACKSPACE: return HGEK_BACKSPACE;
    case SDL_SCANCODE_TAB: return HGEK_TAB;
    case SDL_SCANCODE_SPACE: return HGEK_SPACE;
    case SDL_SCANCODE_MINUS: return HGEK_MINUS;
    case SDL_SCANCODE_EQUALS: return HGEK_EQUALS;
    case SDL_SCANCODE_LEFTBRACKET: return HGEK_LBRACKET;
    case SDL_SCANCODE_RIGHTBRACKET: return HGEK_RBRACKET;
    case SDL_SCANCODE_BACKSLASH: case SDL_SCANCODE_NONUSHASH: return HGEK_BACKSLASH;
    case SDL_SCANCODE_SEMICOLON: return HGEK_SEMICOLON;
    case SDL_SCANCODE_APOSTROPHE: return HGEK_APOSTROPHE;
    case SDL_SCANCODE_GRAVE: return HGEK_GRAVE;
    case SDL_SCANCODE_COMMA: return HGEK_COMMA;
    case SDL_SCANCODE_PERIOD: return HGEK_PERIOD;
    case SDL_SCANCODE_SLASH: return HGEK_SLASH;
    case SDL_SCANCODE_NONUSBACKSLASH: return 0xE2;  // the extra key of ISO keyboards
    case SDL_SCANCODE_CAPSLOCK: return HGEK_CAPSLOCK;
    case SDL_SCANCODE_PRINTSCREEN: return 0x2C;
    case SDL_SCANCODE_SCROLLLOCK: return HGEK_SCROLLLOCK;
    case SDL_SCANCODE_PAUSE: return HGEK_PAUSE;
    case SDL_SCANCODE_INSERT: return HGEK_INSERT;
    case SDL_SCANCODE_HOME: return HGEK_HOME;
    case SDL_SCANCODE_PAGEUP: return HGEK_PGUP;
    case SDL_SCANCODE_DELETE: return HGEK_DELETE;
    case SDL_SCANCODE_END: return HGEK_END;
    case SDL_SCANCODE_PAGEDOWN: return HGEK_PGDN;
    case SDL_SCANCODE_RIGHT: return HGEK_RIGHT;
    case SDL_SCANCODE_LEFT: return HGEK_LEFT;
    case SDL_SCANCODE_DOWN: return HGEK_DOWN;
    case SDL_SCANCODE_UP: return HGEK_UP;
    case SDL_SCANCODE_NUMLOCKCLEAR: return HGEK_NUMLOCK;
    case SDL_SCANCODE_KP_DIVIDE: return HGEK_DIVIDE;
    case SDL_SCANCODE_KP_MULTIPLY: return HGEK_MULTIPLY;
    case SDL_SCANCODE_KP_MINUS: return HGEK_SUBTRACT;
    case SDL_SCANCODE_KP_PLUS: return HGEK_ADD;
    case SDL_SCANCODE_KP_PERIOD: case SDL_SCANCODE_KP_COMMA: return HGEK_DECIMAL;
    case SDL_SCANCODE_APPLICATION: case SDL_SCANCODE_MENU: return HGEK_APPS;
    case SDL_SCANCODE_LCTRL: case SDL_SCANCODE_RCTRL: return HGEK_CTRL;
    case SDL_SCANCODE_LSHIFT: case SDL_SCANCODE_RSHIFT: return HGEK_SHIFT;
    case SDL_SCANCODE_LALT: case SDL_SCANCODE_RALT: return HGEK_ALT;
    case SDL_SCANCODE_LGUI: return HGEK_LWIN;
    case SDL_SCANCODE_RGUI: return HGEK_RWIN;
    default: return 0;
    }
}

}  // namespace

// The keycode must be tested first: on AZERTY the key at the US Q position has keycode SDLK_a and
// gives HGEK_A, where its scancode would give HGEK_Q.
int VirtualKeyFromSdl(SDL_Scancode scancode, SDL_Keycode keycode) {
    // A layout that moves letters (AZERTY, QWERTZ) moves their codes too.
    if (keycode >= SDLK_a && keycode <= SDLK_z) return HGEK_A + (keycode - SDLK_a);
    // Letters of a non-Latin layout, such as Cyrillic, also end up here and get the code of their
    // US position.
    return VirtualKeyFromScancode(scancode);
}

// Keypad Enter needs no case, as it already shares HGEK_ENTER.
int ControlCharForKey(int virtual_key) {
    switch (virtual_key) {
    case HGEK_BACKSPACE: return 8;
    case HGEK_TAB: return 9;
    case HGEK_ENTER: return 13;
    case HGEK_ESCAPE: return 27;
    default: return 0;
    }
}

}  // namespace platform
