// The level's background: the animated scene behind the board, built from
// the background file of a kind name with a scenario number. The level
// loads one when it starts and unloads it when it ends; between the two the
// level screen calls its input, update and render once a frame each.
#pragma once

#include <string>

namespace game {

class BackgroundManager {
public:
    // Unloads what was there, then builds the kind's scene for the scenario.
    void Load(const std::string& kind, int scenario);
    void Unload();
    void Input();
    void Update();
    void Render();

    bool IsLoaded() const { return loaded_; }
    const std::string& Kind() const { return kind_; }
    int Scenario() const { return scenario_; }

private:
    std::string kind_;
    int scenario_ = 0;
    bool loaded_ = false;
};

// The one background of the level screen.
extern BackgroundManager LevelBackground;

}  // namespace game
