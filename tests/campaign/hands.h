// A player's hands on a game window, in the coordinates of its 1024 x 768
// picture: the campaign player acts only through these. The recording
// HGE's hands (fake_hands.h) play them frame by frame; the real window's
// (xdotool_hands.h) through xdotool.
#pragma once

#include <string>

namespace campaign {

class Hands {
public:
    virtual ~Hands() = default;
    // True while input given earlier is still being played.
    virtual bool Busy() const = 0;
    // Plays on; once before every step of the player.
    virtual void Step() = 0;
    virtual void Click(float x, float y) = 0;
    // A key (HGEK_ code) pressed and let go.
    virtual void Key(int key) = 0;
    // Holds Shift and `key`, then presses and lets go of `arrow`.
    virtual void Chord(int key, int arrow) = 0;
    // Types the text a key at a time; "\r" is Enter.
    virtual void Type(const std::string& text) = 0;
    // The window's close button.
    virtual void CloseWindow() = 0;
};

}  // namespace campaign
