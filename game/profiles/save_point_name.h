// The names of the story's save points, as the player's file keeps them,
// and every name the game applies by itself: a data test checks the city's
// scripts against these, so that no save point there waits for a name the
// game never makes.
#pragma once

#include <string>
#include <vector>

namespace game {

struct PlayerProfile;

// The save point of the profile's current level; empty for an unknown
// level group.
std::string MakeSavePointName();
// The same for any record.
std::string SavePointNameOf(const PlayerProfile& profile);
// The same for a step of the story: the chapter (from 0), the level group
// ("level_basic", "level_reserve", "level_extra", "level_final") and the
// level's place in it (from 0). A later chapter's first step is named after
// the finish of the chapter before it.
std::string SavePointNameAt(long long chapter, const std::string& level_type, long long level_num);

// The save points applied by name rather than by the story's step.
extern const char kNewPlayerSavePoint[];         // a new player's first map
extern const char kNewGameSavePoint[];           // a new game or lap
extern const char kFirstHouseSavePoint[];        // the first house restored
extern const char kFirstHouseLaterSavePoint[];   // on to the second level after it
extern const char kGameFinalSavePoint[];         // the final comic
// The olive tree grown to `level`.
std::string OliveUpgradeSavePoint(int level);
// A picture of the picture game put together again.
std::string MiniGameSavePoint(const std::string& picture);

// Every save point the game makes by itself over the game script's story
// (its levels_levels), in no particular order: each step of each chapter,
// a chapter's final reached by restoring its buildings, and the names
// above for every olive level and every picture. What the data adds
// (a reel's run_point, a point's save_point to remember) is not listed.
std::vector<std::string> SavePointsTheGameMakes();

// A save point of m_event_main: a global table there with an events
// table. Other globals of the script ("_G", "string", ...) are none.
bool IsSavePoint(const std::string& name);

}  // namespace game
