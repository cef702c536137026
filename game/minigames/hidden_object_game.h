// The hidden-object game of "med" levels. For now only the hero of the
// running scene.
#pragma once

#include <string>

namespace game {

class HiddenObjectGameModule {
public:
    std::string hero_name;  // the hero the scene opens when won
    // A "med" level (hidden_object_level.cpp); for now it has no scene.
    void Load();
    void Input();
    void Update();
    void Render();
    void Leave();
    // The scene's menu panel slides out while the in-game menu is up, and
    // back in after it (no panel yet).
    void HideMenu() {}
    void ShowMenu() {}
};

extern HiddenObjectGameModule HiddenObjectGame;

}  // namespace game
