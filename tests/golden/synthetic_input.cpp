/*
 * Feeds made-up pointer moves, left-button changes and letter keys to the window of the current
 * OpenGL context. The pointer and button travel through the window system and come back as events,
 * while a letter goes straight into SDL's own queue. A press lands where SDL last saw the pointer,
 * so a caller moves first, lets SDL read its events, then presses.
 */
#include "tests/golden/synthetic_input.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cctype>
#include <cstring>

bool MoveMouse(int x, int y) {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window) return false;
    SDL_WarpMouseInWindow(window, x, y);
    return true;
}

// SDL keeps the button state from the X events it reads, and has no call
// to set it; an event sent to the window is read like any other.
bool SetLeftButton(bool down) {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window) return false;
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo reads this version to learn which layout of the struct the caller was
    // built with, so it has to be filled in before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    Display* display = info.info.x11.display;
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    XEvent e;
    std::memset(&e, 0, sizeof e);
    e.xbutton.type = down ? ButtonPress : ButtonRelease;
    e.xbutton.display = display;
    e.xbutton.window = info.info.x11.window;
    e.xbutton.root = DefaultRootWindow(display);
    e.xbutton.time = CurrentTime;
    e.xbutton.x = x;
    e.xbutton.y = y;
    // X reports the buttons as they were just before the event: a press carries none, a release
    // still carries button 1.
    e.xbutton.state = down ? 0 : Button1Mask;
    e.xbutton.button = Button1;
    e.xbutton.same_screen = True;
    const long mask = down ? ButtonPressMask : ButtonReleaseMask;
    if (!XSendEvent(display, info.info.x11.window, True, mask, &e)) return false;
    XFlush(display);
    return true;
}

bool TypeLetter(char c) {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!window || lower < 'a' || lower > 'z') return false;
    SDL_Event key;
    SDL_zero(key);
    key.type = SDL_KEYDOWN;
    key.key.windowID = SDL_GetWindowID(window);
    key.key.state = SDL_PRESSED;
    key.key.keysym.scancode = static_cast<SDL_Scancode>(SDL_SCANCODE_A + (lower - 'a'));
    key.key.keysym.sym = SDLK_a + (lower - 'a');
    key.key.keysym.mod = lower == c ? KMOD_NONE : KMOD_LSHIFT;
    SDL_Event text;
    SDL_zero(text);
    text.type = SDL_TEXTINPUT;
    text.text.windowID = key.key.windowID;
    text.text.text[0] = c;
    SDL_Event up = key;
    up.type = SDL_KEYUP;
    up.key.state = SDL_RELEASED;
    // SDL_PushEvent gives 1 only for an event that was queued, 0 for one a filter dropped; the
    // order is key down, text, key up.
    return SDL_PushEvent(&key) == 1 && SDL_PushEvent(&text) == 1 && SDL_PushEvent(&up) == 1;
}
