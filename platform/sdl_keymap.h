// Translation of SDL keys to the Windows virtual-key codes the engine uses.
#pragma once

#include <SDL.h>

namespace platform {

// The key code for an SDL key, 0 when the key has none. Letters follow the
// keyboard layout (the key that types "a" is A, as Windows does); every
// other key, punctuation included, goes by its position on a US keyboard.
// Left and right modifiers share one code, both Enter keys are 13.
int VirtualKeyFromSdl(SDL_Scancode scancode, SDL_Keycode keycode);

// The character Windows sends with the control keys (Backspace 8, Tab 9,
// Enter 13, Escape 27); 0 for every other key code.
int ControlCharForKey(int virtual_key);

}  // namespace platform
