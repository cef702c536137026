// Screen 29: the city scene drawn behind the main menu and the map screen.
// For now it draws the town's picture, keeps its interaction switch and the
// pending save point, and answers the look-ups the screens over it make.
#pragma once

#include <string>
#include <vector>

#include "engine/tern_node.h"
#include "game/shell/countdown.h"

namespace game {

class CityMapModule {
public:
    void Open();
    void Close();
    // Resets the city for a new state of the story.
    void Restart();
    // Loads the city map; the map loading calls it once.
    void Load();
    void Input();
    void Update();
    void Render();

    // The city's treasures, people and buildings take clicks only while on.
    void DisableInteraction() { interaction_ = false; }
    void EnableInteraction() { interaction_ = true; }
    bool IsInteractionOn() const { return interaction_; }

    // The building name without its "build_" prefix.
    static std::string GetBuildShortName(const std::string& name);
    // The builds of the current status split into restored and not restored
    // (at most four each). For now no status lists any.
    void ReadBuildsDone(std::vector<std::string>* done, std::vector<std::string>* not_done) const;

    // A save point applied when its countdown ends (the map screen's play
    // button applies it at once).
    bool pending_save_point = false;
    Countdown pending_save_point_wait;
    std::string pending_save_point_name;

private:
    bool interaction_ = true;
    tern_engine::NodePtr preview_;
};

extern CityMapModule CityMap;

// The city's guide: a game event handed to him (for now he does nothing).
void EdipOnEvent(const std::string& event, int value);
// The olive tree is ready to be visited.
void OliveSetReady();
extern bool OliveReady;
// Whether a city disaster is queued or runs (none yet).
bool IsAnyCrashActive();

}  // namespace game
