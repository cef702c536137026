/*
 * Gives the global key sets their keys and tests chords built from them. The sets are default-made
 * until BindKeys runs, so start-up has to call it before anything tests a key.
 */
#include "game/shell/key_sets.h"

#include <initializer_list>

#include "platform/hge.h"

namespace game {

KeySet KeyClick, KeyRightClick, KeySkip, KeyScreenshot, KeyEscape, KeyEnter, KeyGoOn, KeyMenuClick;
KeySet KeyShift;
KeySet KeyA, KeyF, KeyG, KeyH, KeyR, KeyS, KeyT, KeyZ;
KeySet Key1, Key2, Key3, Key4;
KeySet KeyLeft, KeyRight;

namespace {
void Bind(KeySet& set, std::initializer_list<int> keys) {
    // Starting from an empty set means a second BindKeys call replaces the keys instead of piling
    // them up.
    set = KeySet();
    for (int key : keys) set.Add(key);
}
}  // namespace

void BindKeys() {
    Bind(KeyClick, {HGEK_LBUTTON});
    Bind(KeyRightClick, {HGEK_RBUTTON});
    Bind(KeySkip, {HGEK_LBUTTON, HGEK_RBUTTON, HGEK_ESCAPE, HGEK_ENTER, HGEK_SPACE});
    Bind(KeyScreenshot, {HGEK_F2});
    Bind(KeyEscape, {HGEK_ESCAPE});
    Bind(KeyEnter, {HGEK_ENTER});
    Bind(KeyGoOn, {HGEK_LBUTTON, HGEK_ENTER});
    Bind(KeyMenuClick, {HGEK_LBUTTON});

    Bind(KeyShift, {HGEK_SHIFT});
    Bind(KeyA, {HGEK_A});
    Bind(KeyF, {HGEK_F});
    Bind(KeyG, {HGEK_G});
    Bind(KeyH, {HGEK_H});
    Bind(KeyR, {HGEK_R});
    Bind(KeyS, {HGEK_S});
    Bind(KeyT, {HGEK_T});
    Bind(KeyZ, {HGEK_Z});
    Bind(Key1, {HGEK_1});
    Bind(Key2, {HGEK_2});
    Bind(Key3, {HGEK_3});
    Bind(Key4, {HGEK_4});
    Bind(KeyLeft, {HGEK_LEFT});
    Bind(KeyRight, {HGEK_RIGHT});
}

// Shift and the key are tested as held and the arrow by its release, so letting go of Shift first
// gives no chord.
bool ChordReleased(const KeySet& key, const KeySet& arrow) {
    return KeyShift.IsDown() && key.IsDown() && arrow.WasReleased();
}

}  // namespace game
