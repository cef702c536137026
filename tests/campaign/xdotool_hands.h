// The hands on the real window: clicks, keys, typed text and the win
// chords given through xdotool to the display the game runs in, at the
// pace of a person's (the game reads a key on its release, so each is
// held a moment). Each call returns once xdotool has done it.
#pragma once

#include <string>
#include <vector>

#include "tests/campaign/hands.h"

namespace campaign {

class XdotoolHands : public Hands {
public:
    // Where the game's picture lies on the display, and its program's id
    // (for the close button: the window is asked to close through it).
    XdotoolHands(int window_x, int window_y, int game_pid) : x_(window_x), y_(window_y), pid_(game_pid) {}

    bool Busy() const override { return false; }
    void Step() override {}
    void Click(float x, float y) override;
    void Key(int key) override;
    void Chord(int key, int arrow) override;
    void Type(const std::string& text) override;
    void CloseWindow() override;

private:
    static void Run(const std::vector<std::string>& words);
    int x_, y_, pid_;
};

}  // namespace campaign
