// Screen 32: the picture-reassembly mini-game. For now it only switches its
// screen on and off and answers the per-frame calls.
#pragma once

#include <string>

namespace game {

class PictureGameModule {
public:
    // `variant`: which picture, the player's pending mini-game.
    void Open(const std::string& variant);
    void Close();
    void Input();
    void Update();
    void Render();
};

extern PictureGameModule PictureGame;

// Set while the question whether to leave the mini-game covers it.
extern bool MiniGameCovered;

}  // namespace game
