// Screen 30: the reel runner, the scripted action lists that stage
// tutorials on the map. For now no reel runs: starting one does nothing.
#pragma once

#include <string>

namespace game {

// A save point named a reel that starts when the map screen opens.
extern bool PendingReelSet;
extern std::string PendingReelName;

// For now only remembers the reel asked for.
void A30_Start(const std::string& reel);
extern std::string A30LastRequestedReel;
// Ends a reel action's wait for an event; for now there is none to end.
void A30_Continue();
void A30_Close();
void A30_Input();
void A30_Update();
void A30_Render();

}  // namespace game
