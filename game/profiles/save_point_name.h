// The names of the story's save points, as the player's file keeps them.
#pragma once

#include <string>

namespace game {

struct PlayerProfile;

// The save point of the profile's current level; empty for an unknown
// level group.
std::string MakeSavePointName();
// The same for any record.
std::string SavePointNameOf(const PlayerProfile& profile);

// A save point of m_event_main: a global table there with an events
// table. Other globals of the script ("_G", "string", ...) are none.
bool IsSavePoint(const std::string& name);

}  // namespace game
