// Screen 29: the city scene drawn behind the map screen. For now it only
// switches its screen on and off and answers the per-frame calls.
#pragma once

namespace game {

class CityMapModule {
public:
    void Open();
    void Close();
    // Resets the city for a new state of the story.
    void Restart();
    void Input();
    void Update();
    void Render();
};

extern CityMapModule CityMap;

}  // namespace game
