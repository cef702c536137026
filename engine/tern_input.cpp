/*
 * Compares each tracked key with its state at the previous refresh to find presses and releases,
 * and collects the characters typed since then. The key and text queries read only these stored
 * results, so their answers hold until the next UpdateInput. GetMousePos differs: it asks HGE at
 * the moment of the call.
 */
#include "engine/tern_input.h"

#include "engine/tern_core.h"
#include "platform/hge.h"

namespace tern_engine {

namespace {

// Valid codes are 0 to 254. UpdateInput indexes the table with the tracked codes unchecked, so a
// code added to the list has to be below this.
const int kTableSize = 255;

// The codes HGE defines, in the order of its key list. Only these are polled;
// every other entry of the table stays false.
const int kTrackedKeys[] = {
    HGEK_LBUTTON, HGEK_RBUTTON, HGEK_MBUTTON,
    HGEK_ESCAPE, HGEK_BACKSPACE, HGEK_TAB, HGEK_ENTER, HGEK_SPACE,
    HGEK_SHIFT, HGEK_CTRL, HGEK_ALT, HGEK_LWIN, HGEK_RWIN, HGEK_APPS,
    HGEK_PAUSE, HGEK_CAPSLOCK, HGEK_NUMLOCK, HGEK_SCROLLLOCK,
    HGEK_PGUP, HGEK_PGDN, HGEK_HOME, HGEK_END, HGEK_INSERT, HGEK_DELETE,
    HGEK_LEFT, HGEK_UP, HGEK_RIGHT, HGEK_DOWN,
    HGEK_0, HGEK_1, HGEK_2, HGEK_3, HGEK_4, HGEK_5, HGEK_6, HGEK_7, HGEK_8, HGEK_9,
    HGEK_A, HGEK_B, HGEK_C, HGEK_D, HGEK_E, HGEK_F, HGEK_G, HGEK_H, HGEK_I, HGEK_J,
    HGEK_K, HGEK_L, HGEK_M, HGEK_N, HGEK_O, HGEK_P, HGEK_Q, HGEK_R, HGEK_S, HGEK_T,
    HGEK_U, HGEK_V, HGEK_W, HGEK_X, HGEK_Y, HGEK_Z,
    HGEK_GRAVE, HGEK_MINUS, HGEK_EQUALS, HGEK_BACKSLASH, HGEK_LBRACKET, HGEK_RBRACKET,
    HGEK_SEMICOLON, HGEK_APOSTROPHE, HGEK_COMMA, HGEK_PERIOD, HGEK_SLASH,
    HGEK_NUMPAD0, HGEK_NUMPAD1, HGEK_NUMPAD2, HGEK_NUMPAD3, HGEK_NUMPAD4,
    HGEK_NUMPAD5, HGEK_NUMPAD6, HGEK_NUMPAD7, HGEK_NUMPAD8, HGEK_NUMPAD9,
    HGEK_MULTIPLY, HGEK_DIVIDE, HGEK_ADD, HGEK_SUBTRACT, HGEK_DECIMAL,
    HGEK_F1, HGEK_F2, HGEK_F3, HGEK_F4, HGEK_F5, HGEK_F6,
    HGEK_F7, HGEK_F8, HGEK_F9, HGEK_F10, HGEK_F11, HGEK_F12,
};
// Stops the build when an edit of the list drops or adds an entry.
static_assert(sizeof(kTrackedKeys) / sizeof(kTrackedKeys[0]) == 102, "HGE defines 102 key codes");

KeyState g_keys[kTableSize];
std::u16string g_typed_chars;

// Null for a code outside the table, which the three queries turn into false.
const KeyState* Find(int key) { return key >= 0 && key < kTableSize ? &g_keys[key] : nullptr; }

}  // namespace

void UpdateInput() {
    HGE* hge = GetHge();
    // Without HGE the table and the typed characters stay as they were.
    if (!hge) return;
    for (int key : kTrackedKeys) {
        KeyState& k = g_keys[key];
        const bool now = hge->Input_GetKeyState(key);
        // Both edges need the old k.down, so it is overwritten last. A key read as up, down, down,
        // up is pressed at the second refresh and released at the fourth.
        k.pressed = now && !k.down;
        k.released = !now && k.down;
        k.down = now;
    }
    // The platform hands over each character already as a UTF-16 unit (on
    // Windows this is the low byte in the thread's code page).
    g_typed_chars.clear();
    hgeInputEvent event;
    // Emptied to the end, past events of other types too, so none is left over for the next frame.
    while (hge->Input_GetEvent(&event)) {
        if (event.type != INPUT_KEYDOWN) continue;
        // The upper bound keeps the value within one UTF-16 unit; the cast would cut off anything
        // larger.
        if (event.chr > 0 && event.chr <= 0xFFFF) g_typed_chars += static_cast<char16_t>(event.chr);
    }
}

bool IsKeyDown(int key) {
    const KeyState* k = Find(key);
    return k && k->down;
}

bool WasKeyPressed(int key) {
    const KeyState* k = Find(key);
    return k && k->pressed;
}

bool WasKeyReleased(int key) {
    const KeyState* k = Find(key);
    return k && k->released;
}

const std::u16string& GetTypedChars() { return g_typed_chars; }

hgeVector GetMousePos() {
    hgeVector pos;
    if (HGE* hge = GetHge()) hge->Input_GetMousePos(&pos.x, &pos.y);
    return pos;
}

// An empty set answers false. One key going down is enough, even while another key of the set is
// already held.
bool KeySet::WasPressed() const {
    for (int key : keys_) {
        if (WasKeyPressed(key)) return true;
    }
    return false;
}

bool KeySet::WasReleased() const {
    for (int key : keys_) {
        if (WasKeyReleased(key)) return true;
    }
    return false;
}

bool KeySet::IsDown() const {
    for (int key : keys_) {
        if (IsKeyDown(key)) return true;
    }
    return false;
}

bool KeySet::Has(int key) const {
    for (int k : keys_) {
        if (k == key) return true;
    }
    return false;
}

}  // namespace tern_engine
